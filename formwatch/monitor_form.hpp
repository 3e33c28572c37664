#pragma once
// The ".rc Monitor" form: an edit box for a project folder, "Add", the list of the folders
// handed to formgen, and "Close".
#include "formwatch/monitor_ids.hpp"

#include "orvo/core/form.hpp"

#include <string>

namespace formwatch {

struct monitor : orvo::form {
    // The dialog resource the library builds the form from (formwatch/monitor.rc).
    static constexpr int dialog_id = IDD_MONITOR;

    // Adds the list's column and hands the current folder's project, if any, to formgen.
    void on_init() override;
    // "Add" hands the typed folder's project to formgen; "Close" closes the form.
    void on_event(const orvo::ev::base& event) override;

    // Hands the project file to formgen and puts the folder text at the top of the list.
    void add_to_monitoring(const std::string& folder, const std::string& project_file);
};

}  // namespace formwatch
