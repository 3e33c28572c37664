#pragma once
// Rewrites a project's form files from its resource scripts and the templates.
#include "formgen/monitor/monitor_slot.hpp"
#include "formgen/project/script_files.hpp"

#include <string>
#include <vector>

namespace formgen {

enum class form_file_action { written, unchanged, skipped };

struct form_file_outcome {
    std::string path;            // the form file or its companion
    form_file_action action = form_file_action::unchanged;
    std::string reason;          // why it was skipped, or what went wrong although it was
                                 // written; empty otherwise
    std::string script;          // the script the form was generated from; empty when none
};

enum class generation_status {
    done,                // every declared form is up to date
    script_unreadable,   // the resource script could not be read: nothing written
    failed               // a template unusable or an included file unreadable (nothing written),
                         // or some forms skipped (see files)
};

// What kept a generation from bringing every form up to date, so that a caller can try again
// once it has gone: a file that could not be read, a file that could not be replaced, or a
// file whose content was unusable (it has to change first).
enum class blocked_need { readable, replaceable, changed };
struct blocked_file {
    std::string path;
    blocked_need need = blocked_need::readable;
};

struct generation_report {
    generation_status status = generation_status::done;
    std::string message_file;            // the file the first failure is about
    std::string message;                 // what failed first, for the command-line tool
    std::vector<form_file_outcome> files;
    std::vector<blocked_file> blocked;
    // Every file the scripts pull in besides themselves (included resource files and
    // headers): a change of any of them may change the generated code.
    std::vector<std::string> script_files;
    // Files the script includes that were not there: their coming may change the code.
    std::vector<std::string> missing_files;
    // The scripts read, in the project's order.
    std::vector<std::string> scripts;
    // Quoted includes of the scripts whose files are not there (not a failure: the resource
    // compiler may find them on its own include path).
    std::vector<unresolved_include> unresolved;
    // Declared forms left alone because none of the scripts named holds their dialog (only
    // with generation_request::forms_of_named_scripts_only).
    std::vector<std::string> left_alone;
};

// What to generate: the project's scripts (find_project_scripts) and, unless `forms` names
// them, the forms it declares (find_project_forms).
struct generation_request {
    std::string project_folder;
    std::string project_file;                 // empty: a folder without one
    std::vector<std::string> scripts;         // generic absolute paths
    std::vector<std::string> forms;           // the form files to write; empty: the declared ones
    // The scripts were named by the user, not found for the project: a declared form whose
    // dialog none of them holds belongs to another script and is left alone, not failed.
    bool forms_of_named_scripts_only = false;
    std::string template_folder;
};

enum class generation_mode { write, check_only };

// The two files of a form are replaced together or not at all: a form whose files cannot both
// be replaced keeps both as they were (should the first, once replaced, fail to get its old
// file back, that old file is kept beside it and named in the outcome and the report).
// Nothing is written from a template that is empty or that would not keep the dialog
// identifier as the form header's second word (the form file would stop declaring its form). Never throws: every failure ends up in the report.
generation_report regenerate_project(const generation_request& request,
                                     generation_mode mode = generation_mode::write);

// The slot's project: its scripts (resource_scripts; resource_script alone when that is empty).
generation_report regenerate_project(const monitor_slot& slot,
                                     generation_mode mode = generation_mode::write);

}  // namespace formgen
