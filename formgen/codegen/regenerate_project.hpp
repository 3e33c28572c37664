#pragma once
// Rewrites a monitored project's form files from its resource script and the templates.
#include "formgen/monitor/monitor_slot.hpp"

#include <string>
#include <vector>

namespace formgen {

enum class form_file_action { written, unchanged, skipped };

struct form_file_outcome {
    std::string path;            // the form file or its companion
    form_file_action action = form_file_action::unchanged;
    std::string reason;          // why it was skipped; empty otherwise
};

enum class generation_status {
    done,                // every form handled (some may be skipped, see files)
    script_unreadable,   // the resource script could not be read: nothing written, retry later
    failed               // anything else (a template unreadable, ...): nothing or part written
};

struct generation_report {
    generation_status status = generation_status::done;
    std::string message;                 // what failed, for the command-line tool
    std::vector<form_file_outcome> files;
    // Every file the script pulls in besides itself (included resource files and headers):
    // a change of any of them may change the generated code.
    std::vector<std::string> script_files;
};

enum class generation_mode { write, check_only };

// Never throws: every failure ends up in the report.
generation_report regenerate_project(const monitor_slot& slot,
                                     generation_mode mode = generation_mode::write);

}  // namespace formgen
