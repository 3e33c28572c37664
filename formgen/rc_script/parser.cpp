// The resource index is built from the dialogs of the one-pass reader (script_dialogs.hpp).
#include "formgen/rc_script/parser.hpp"

#include "formgen/file_system/file_system.hpp"
#include "formgen/rc_script/script_dialogs.hpp"

namespace formgen {

resource_index parse_resource_text(std::string text) {
    const script_dialogs dialogs(std::move(text));
    resource_index index;
    for (const script_dialog& dialog : dialogs.dialogs()) {
        std::vector<resource_key> items;
        items.reserve(dialog.size());
        for (const dialog_statement statement : dialog)
            items.push_back({std::string(statement.identifier), std::string(statement.kind)});
        // The dialogs come in key order: each goes in at the end.
        index.emplace_hint(index.end(), resource_key{std::string(dialog.name()), "dialog"}, std::move(items));
    }
    return index;
}

resource_index parse_resource_script(const std::string& path) {
    std::string text;
    if (!fs::read_text(path, text)) return resource_index();
    return parse_resource_text(std::move(text));
}

}  // namespace formgen
