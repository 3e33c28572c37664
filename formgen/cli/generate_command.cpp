#include "formgen/cli/generate_command.hpp"

#include "formgen/cli/json_text.hpp"
#include "formgen/cli/project_defaults.hpp"
#include "formgen/codegen/regenerate_project.hpp"
#include "formgen/codegen/script_files.hpp"
#include "formgen/file_system/file_system.hpp"

#include <set>

namespace formgen::cli {
namespace {

struct generate_options {
    std::string folder;
    std::string script;
    std::string templates;
    bool quiet = false;
};

// FOLDER [--script FILE.rc] [--templates DIR] [--quiet], options before or after the folder;
// an option's value follows it or is joined to it with "=".
bool parse_options(const std::vector<std::string>& arguments, generate_options& options, std::ostream& err) {
    std::vector<std::string> folders;
    bool options_ended = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options_ended || argument.size() < 2 || argument[0] != '-') {
            folders.push_back(argument);
            continue;
        }
        if (argument == "--") {
            options_ended = true;
            continue;
        }
        if (argument == "--quiet" || argument == "-q") {
            options.quiet = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::string* value = name == "--script" ? &options.script : name == "--templates" ? &options.templates : nullptr;
        if (!value) {
            err << "formgen-cli: error: unknown option \"" << argument << "\"\n";
            return false;
        }
        if (equals != std::string::npos) {
            *value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            *value = arguments[++i];
        } else {
            value->clear();
        }
        if (value->empty()) {
            err << "formgen-cli: error: " << name << " needs a value\n";
            return false;
        }
    }
    if (folders.empty()) {
        err << "formgen-cli: error: no project FOLDER given\n";
        return false;
    }
    if (folders.size() > 1) {
        err << "formgen-cli: error: one project FOLDER only, not \"" << folders[1] << "\" as well\n";
        return false;
    }
    options.folder = folders[0];
    return true;
}

const char* action_word(form_file_action action, generation_mode mode) {
    switch (action) {
    case form_file_action::written: return mode == generation_mode::check_only ? "stale" : "written";
    case form_file_action::unchanged: return "unchanged";
    case form_file_action::skipped: break;
    }
    return "skipped";
}

void error(std::ostream& err, const std::string& file, const std::string& text) {
    err << file << ": error: " << text << '\n';
}

// The project's one resource script, or an error that says why there is none to take.
bool default_script(const std::string& folder, std::string& script, std::ostream& err) {
    const project_scripts found = find_project_scripts(folder);
    if (found.scripts.size() == 1) {
        script = found.scripts[0];
        return true;
    }
    if (found.scripts.size() > 1) {
        // A script that another one includes (dialogs/pages.rc pulled in by app.rc) is part of
        // that one, not a choice of its own.
        std::set<std::string> included;
        for (const std::string& path : found.scripts) {
            loaded_script loaded;
            if (load_script(path, loaded)) included.insert(loaded.files.begin(), loaded.files.end());
        }
        std::vector<std::string> main_scripts;
        for (const std::string& path : found.scripts)
            if (included.count(path) == 0) main_scripts.push_back(path);
        if (main_scripts.size() == 1) {
            script = main_scripts[0];
            return true;
        }
        std::string list;
        for (const std::string& path : main_scripts.empty() ? found.scripts : main_scripts)
            list += (list.empty() ? "" : ", ") + path;
        error(err, folder, "the project has several resource scripts (" + list + "); name one with --script");
        return false;
    }
    std::string text = "no .rc file in the project";
    if (!found.subprojects.empty()) {
        text += "; the folders with project files of their own below it are projects of their own:";
        for (const std::string& path : found.subprojects) text += " " + path;
    }
    error(err, folder, text);
    return false;
}

int run(const std::vector<std::string>& arguments, generation_mode mode, std::ostream& out, std::ostream& err) {
    generate_options options;
    if (!parse_options(arguments, options, err)) return exit_usage;

    monitor_slot slot;
    slot.project_folder = generic_absolute(options.folder);
    if (!fs::is_folder(slot.project_folder)) {
        error(err, options.folder, "is not a folder");
        return exit_failure;
    }
    if (options.script.empty()) {
        if (!default_script(slot.project_folder, slot.resource_script, err)) return exit_failure;
    } else {
        slot.resource_script = generic_absolute(options.script);
        // Asked for by name, it must be there, forms or none.
        if (!fs::readable(slot.resource_script)) {
            error(err, options.script, fs::exists(slot.resource_script) ? "cannot read the resource script"
                                                                         : "cannot read the resource script: no such file");
            return exit_failure;
        }
    }
    if (!options.templates.empty() && !fs::is_folder(generic_absolute(options.templates))) {
        error(err, options.templates, "cannot read the templates: no such folder");
        return exit_failure;
    }
    if (!options.quiet) err << "formgen-cli: resource script " << slot.resource_script << '\n';
    slot.template_folder = options.templates.empty() ? locate_template_folder(program_folder())
                                                     : generic_absolute(options.templates);
    slot.active = true;

    const generation_report report = regenerate_project(slot, mode);
    int changed = 0, unchanged = 0, failed = 0;
    // The lines go out in large blocks (under Wine, msvcrt writes to a character device such
    // as the null device one character at a time); before an error, so that both streams
    // still show the files in order.
    buffered_output lines(out);
    for (const form_file_outcome& file : report.files) {
        if (!options.quiet) {
            lines.text(action_word(file.action, mode));
            lines.text(" ");
            lines.text(file.path);
            if (!file.reason.empty()) {
                lines.text(": ");
                lines.text(file.reason);
            }
            lines.text("\n");
        }
        switch (file.action) {
        case form_file_action::written:
            ++changed;
            if (!file.reason.empty()) {
                lines.flush();
                error(err, file.path, file.reason);
            }
            break;
        case form_file_action::unchanged: ++unchanged; break;
        case form_file_action::skipped:
            ++failed;
            // One error per failure: a form's two files skipped for one reason are one
            // failure, and a file left alone because its partner failed is told by the
            // partner's error.
            if (file.reason.rfind("not written, as ", 0) == 0) break;
            if (&file != &report.files.front() && (&file - 1)->action == form_file_action::skipped &&
                (&file - 1)->reason == file.reason && (&file - 1)->path + ".hpp" == file.path)
                break;
            lines.flush();
            error(err, file.path, file.reason);
            break;
        }
    }
    lines.flush();
    out.flush();
    const bool done = report.status == generation_status::done && failed == 0;
    // A failure of the whole generation (the script, a template): no form was looked at.
    const bool whole_failed = !done && failed == 0;
    if (whole_failed) error(err, report.message_file.empty() ? slot.project_folder : report.message_file,
                            report.message.empty() ? "the generation failed" : report.message);
    const bool written = static_cast<bool>(out);
    if (!written) err << "formgen-cli: error: cannot write the list of files to standard output\n";
    if (!options.quiet) {
        err << changed << (mode == generation_mode::check_only ? " stale, " : " written, ") << unchanged
            << " unchanged, " << failed << " failed";
        if (whole_failed) err << ", nothing generated";
        if (!written) err << ", the list of files not written";
        err << '\n';
    }
    if (!done) return exit_failure;
    if (mode == generation_mode::check_only && changed > 0) return exit_failure;
    return written ? exit_success : exit_failure;
}

}  // namespace

int run_generate(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return run(arguments, generation_mode::write, out, err);
}

int run_check(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return run(arguments, generation_mode::check_only, out, err);
}

}  // namespace formgen::cli
