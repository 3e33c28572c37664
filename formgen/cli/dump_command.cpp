#include "formgen/cli/dump_command.hpp"

#include "formgen/cli/json_text.hpp"
#include "formgen/cli/project_defaults.hpp"
#include "formgen/codegen/form_model.hpp"
#include "formgen/project/form_sources.hpp"
#include "formgen/codegen/identifier_naming.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/rc_script/parser.hpp"
#include "formgen/rc_script/script_dialogs.hpp"

#include <algorithm>

namespace formgen::cli {
namespace {

void write_line(buffered_output& lines, const std::string* form, const std::string& dialog, const resource_key& item,
                const control_entry& control) {
    lines.text(R"({"dialog": )");
    lines.json_string(dialog);
    if (form) {
        lines.text(R"(, "form": )");
        lines.json_string(*form);
    }
    lines.text(R"(, "identifier": )");
    lines.json_string(item.name);
    lines.text(R"(, "kind": )");
    lines.json_string(item.type);
    lines.text(R"(, "class": )");
    lines.json_string(control.control_class);
    lines.text(R"(, "member": )");
    lines.json_string(control.member);
    lines.text(R"(, "id_expression": )");
    lines.json_string(control.id_expression);
    lines.text("}\n");
}

// Why a file could not be read, as far as the file system tells.
std::string why_unreadable(const std::string& path) {
    const std::string absolute = generic_absolute(path);
    if (!fs::exists(absolute)) return "cannot read the file: no such file";
    if (fs::is_folder(absolute)) return "cannot read the file: it is a folder";
    return "cannot read the file: it is held by another program or not readable";
}

// The names the code generated for the forms of `folder` holds: the script read with the files
// it includes and the values its headers give, each dialog once per form that declares it
// (with the form's class name), a dialog no form declares once with the form "".
int dump_as_generated(const std::string& script_path, const std::string& folder, std::ostream& out,
                      std::ostream& err) {
    const bool is_folder = fs::is_folder(folder);
    // The headers are found as generation finds them: beside their includer, then in the folder.
    loaded_script script;
    if (!load_script(generic_absolute(script_path), script,
                     is_folder ? std::vector<std::string>{generic_absolute(folder)} : std::vector<std::string>())) {
        err << script_path << ": error: " << why_unreadable(script_path) << '\n';
        return exit_failure;
    }
    if (!is_folder) {
        err << folder << ": error: " << (fs::exists(folder) ? "not a folder" : "no such folder") << '\n';
        return exit_failure;
    }
    const std::vector<form_source> sources = find_form_sources(generic_absolute(folder));
    const event_table events = read_event_table(locate_template_folder(program_folder()) + "/events.orvo.hpp");
    const resource_index index = parse_resource_text(script.text);
    buffered_output lines(out);
    for (const auto& [resource, items] : index) {
        if (resource.type != "dialog") continue;
        std::vector<std::string> form_classes;
        for (const form_source& source : sources)
            if (source.dialog_id == resource.name) form_classes.push_back(form_class_for(source.form_file, script));
        // In name order: listing orders differ between file systems.
        std::sort(form_classes.begin(), form_classes.end());
        if (form_classes.empty()) form_classes.emplace_back();
        for (const std::string& form_class : form_classes) {
            std::vector<control_entry> controls;
            std::string problem;   // a generation problem; the names are shown all the same
            name_form_controls(form_class, script, items, events, controls, problem);
            for (std::size_t i = 0; i < items.size(); ++i) write_line(lines, &form_class, resource.name, items[i], controls[i]);
        }
    }
    lines.flush();
    out.flush();
    return out ? exit_success : exit_failure;
}

}  // namespace

int run_dump(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::string forms_folder;
    bool with_forms = false;
    bool options_ended = false;
    for (std::size_t a = 0; a < arguments.size(); ++a) {
        const std::string& argument = arguments[a];
        if (!options_ended && argument == "--") {
            options_ended = true;
        } else if (!options_ended && argument == "--forms") {
            if (a + 1 == arguments.size()) {
                err << "formgen-cli: error: --forms needs a value\n";
                return exit_usage;
            }
            with_forms = true;
            forms_folder = arguments[++a];
        } else if (!options_ended && argument.size() > 1 && argument[0] == '-') {
            err << "formgen-cli: error: unknown option \"" << argument << "\"\n";
            return exit_usage;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 1) {
        err << "formgen-cli: error: " << (files.empty() ? "no FILE.rc given" : "one FILE.rc only") << '\n';
        return exit_usage;
    }
    if (with_forms) return dump_as_generated(files[0], forms_folder, out, err);

    // Read first, so that an unreadable file is told apart from an empty script.
    std::string text;
    if (!fs::read_text(files[0], text)) {
        err << files[0] << ": error: " << why_unreadable(files[0]) << '\n';
        return exit_failure;
    }
    const script_dialogs script(std::move(text));
    buffered_output lines(out);
    // The names the generator gives each dialog's controls (empty for a statement without
    // member), named straight from the reader's views into one list reused for every dialog.
    std::vector<control_entry> controls;
    for (const script_dialog& dialog : script.dialogs()) {
        name_dialog_controls(dialog, controls);
        const std::string_view dialog_name = dialog.name();
        std::size_t i = 0;
        for (const dialog_statement statement : dialog) {
            const control_entry& control = controls[i++];
            lines.text(R"({"dialog": )");
            lines.json_string(dialog_name);
            lines.text(R"(, "identifier": )");
            lines.json_string(statement.identifier);
            lines.text(R"(, "kind": )");
            lines.json_string(statement.kind);
            lines.text(R"(, "class": )");
            lines.json_string(control.control_class);
            lines.text(R"(, "member": )");
            lines.json_string(control.member);
            lines.text(R"(, "id_expression": )");
            lines.json_string(control.id_expression);
            lines.text("}\n");
        }
    }
    lines.flush();
    out.flush();
    return out ? exit_success : exit_failure;
}

}  // namespace formgen::cli
