#include "formgen/cli/dump_command.hpp"

#include "formgen/cli/json_text.hpp"
#include "formgen/codegen/identifier_naming.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/rc_script/parser.hpp"

namespace formgen::cli {

int run_dump(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    bool options_ended = false;
    for (const auto& argument : arguments) {
        if (!options_ended && argument == "--") {
            options_ended = true;
        } else if (!options_ended && argument.size() > 1 && argument[0] == '-') {
            err << "formgen-cli: unknown option \"" << argument << "\"\n";
            return exit_usage;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 1) return exit_usage;

    // Read first, so that an unreadable file is told apart from an empty script.
    std::string text;
    if (!fs::read_text(files[0], text)) {
        err << "formgen-cli: cannot read \"" << files[0] << "\"\n";
        return exit_failure;
    }
    const resource_index index = parse_resource_text(std::move(text));
    std::string lines;
    for (const auto& [resource, items] : index) {
        if (resource.type != "dialog") continue;
        // The names the generator gives the dialog's controls; empty for a statement without member.
        const std::vector<control_entry> controls = name_dialog_controls(items);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const resource_key& item = items[i];
            lines += "{\"dialog\": ";
            append_json_string(lines, resource.name);
            lines += ", \"identifier\": ";
            append_json_string(lines, item.name);
            lines += ", \"kind\": ";
            append_json_string(lines, item.type);
            lines += ", \"class\": ";
            append_json_string(lines, controls[i].control_class);
            lines += ", \"member\": ";
            append_json_string(lines, controls[i].member);
            lines += ", \"id_expression\": ";
            append_json_string(lines, controls[i].id_expression);
            lines += "}\n";
        }
    }
    out << lines;
    out.flush();
    return out ? exit_success : exit_failure;
}

}  // namespace formgen::cli
