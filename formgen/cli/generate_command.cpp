#include "formgen/cli/generate_command.hpp"

#include "formgen/cli/project_defaults.hpp"
#include "formgen/codegen/regenerate_project.hpp"
#include "formgen/file_system/file_system.hpp"

namespace formgen::cli {
namespace {

struct generate_options {
    std::string folder;
    std::string script;
    std::string templates;
};

// FOLDER [--script FILE.rc] [--templates DIR], options before or after the folder.
bool parse_options(const std::vector<std::string>& arguments, generate_options& options, std::ostream& err) {
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string* value = argument == "--script" ? &options.script
                             : argument == "--templates" ? &options.templates
                                                         : nullptr;
        if (value) {
            if (i + 1 == arguments.size()) {
                err << "formgen-cli: " << argument << " needs a value\n";
                return false;
            }
            *value = arguments[++i];
        } else if (argument.size() > 1 && argument[0] == '-') {
            err << "formgen-cli: unknown option \"" << argument << "\"\n";
            return false;
        } else {
            folders.push_back(argument);
        }
    }
    if (folders.size() != 1) return false;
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

int run(const std::vector<std::string>& arguments, generation_mode mode, std::ostream& out, std::ostream& err) {
    generate_options options;
    if (!parse_options(arguments, options, err)) return exit_usage;

    monitor_slot slot;
    slot.project_folder = generic_absolute(options.folder);
    if (!fs::is_folder(slot.project_folder)) {
        err << "formgen-cli: \"" << options.folder << "\" is not a folder\n";
        return exit_failure;
    }
    slot.resource_script = options.script.empty() ? first_resource_script(slot.project_folder)
                                                  : generic_absolute(options.script);
    if (slot.resource_script.empty()) {
        err << "formgen-cli: no .rc file in \"" << options.folder << "\"\n";
        return exit_failure;
    }
    slot.template_folder = options.templates.empty() ? locate_template_folder(program_folder())
                                                     : generic_absolute(options.templates);
    slot.active = true;

    const generation_report report = regenerate_project(slot, mode);
    bool stale = false;
    for (const form_file_outcome& file : report.files) {
        out << action_word(file.action, mode) << ' ' << file.path;
        if (!file.reason.empty()) out << ": " << file.reason;
        out << '\n';
        stale = stale || file.action == form_file_action::written;
    }
    out.flush();
    if (report.status != generation_status::done) {
        err << "formgen-cli: " << (report.message.empty() ? "the generation failed" : report.message) << '\n';
        return exit_failure;
    }
    if (mode == generation_mode::check_only && stale) return exit_failure;
    return out ? exit_success : exit_failure;
}

}  // namespace

int run_generate(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return run(arguments, generation_mode::write, out, err);
}

int run_check(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return run(arguments, generation_mode::check_only, out, err);
}

}  // namespace formgen::cli
