#pragma once
// The ".rc Monitor" form: an edit box for a project folder, "Add", the list of the folders
// handed to formgen, and "Close".
#include "formwatch/handed_projects.hpp"
#include "formwatch/monitor_ids.hpp"

#include "formgen/monitor/exports.hpp"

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

    // Hands the project file to formgen and puts the folder text at the top of the list; when
    // formgen has no slot left for the project, says so in a message box instead and lists
    // nothing.
    void add_to_monitoring(const std::string& folder, const std::string& project_file);

private:
    handed_projects handed_{formgen_most_projects};
};

}  // namespace formwatch
