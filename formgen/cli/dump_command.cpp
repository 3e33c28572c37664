#include "formgen/cli/dump_command.hpp"

#include "formgen/cli/json_text.hpp"
#include "formgen/codegen/identifier_naming.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/rc_script/script_dialogs.hpp"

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
    const script_dialogs script(std::move(text));
    buffered_output lines(out);
    // The naming takes the statements as resource keys; one list, reused for every dialog,
    // keeps its strings' room from one dialog to the next.
    std::vector<resource_key> items;
    for (const script_dialog& dialog : script.dialogs()) {
        items.resize(dialog.size());
        for (std::size_t i = 0; i < dialog.size(); ++i) {
            const dialog_statement statement = dialog[i];
            items[i].name.assign(statement.identifier.data(), statement.identifier.size());
            items[i].type.assign(statement.kind.data(), statement.kind.size());
        }
        // The names the generator gives the dialog's controls; empty for a statement without member.
        const std::vector<control_entry> controls = name_dialog_controls(items);
        for (std::size_t i = 0; i < dialog.size(); ++i) {
            const dialog_statement statement = dialog[i];
            lines.text(R"({"dialog": )");
            lines.json_string(dialog.name());
            lines.text(R"(, "identifier": )");
            lines.json_string(statement.identifier);
            lines.text(R"(, "kind": )");
            lines.json_string(statement.kind);
            lines.text(R"(, "class": )");
            lines.json_string(controls[i].control_class);
            lines.text(R"(, "member": )");
            lines.json_string(controls[i].member);
            lines.text(R"(, "id_expression": )");
            lines.json_string(controls[i].id_expression);
            lines.text("}\n");
        }
    }
    lines.flush();
    out.flush();
    return out ? exit_success : exit_failure;
}

}  // namespace formgen::cli
