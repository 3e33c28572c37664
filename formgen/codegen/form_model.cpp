#include "formgen/codegen/form_model.hpp"

#include "formgen/project/path_lookup.hpp"

#include <algorithm>

#include "formgen/file_system/file_system.hpp"
#include "formgen/rc_script/text_helpers.hpp"

#include <cctype>
#include <set>

namespace formgen {
namespace {

// Digits alone count: "101" is a number, while "-1" and "0x65" are not and go through the symbol
// lookup like a name.
bool is_number(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void add_controls(form_model& model, std::vector<control_entry> entries) {
    // The set makes control_classes distinct and ascending: edit, button, button becomes button,
    // edit.
    std::set<std::string> classes;
    model.controls.reserve(entries.size());
    for (control_entry& entry : entries) {
        // An entry without a member is dropped before its class is noted, so a class that only
        // such entries use gets no include.
        if (entry.member.empty()) continue;
        // The class must be copied before the entry is moved from on the next line.
        classes.insert(entry.control_class);
        model.controls.push_back(std::move(entry));
    }
    model.control_classes.assign(classes.begin(), classes.end());
}

// The headers the form includes, in the script's order: its own as paths from the form's
// folder (the script's "resource.h", or the name alone, when it names none), those it names in
// angle brackets as "<name>".
std::vector<std::string> resource_includes(const loaded_script& script, const std::string& form_file) {
    const std::string form_folder = folder_of(form_file);
    std::vector<std::string> includes;
    bool own = false;
    for (const script_header& header : script.headers) {
        if (header.angled) {
            includes.push_back("<" + header.written + ">");
            continue;
        }
        own = true;
        includes.push_back(header.path.empty() ? header.written : relative_path(form_folder, header.spelled));
    }
    if (!own) {
        const std::string fallback = folder_of(script.path) + "/resource.h";
        includes.insert(includes.begin(), !find_ignoring_case(fallback).empty() ? relative_path(form_folder, fallback)
                                                                                : std::string("resource.h"));
    }
    return includes;
}

// The dialog templates of the common dialogs, which the platform's dlgs.h numbers: a script
// that includes it names a custom open or print dialog by them (FILEOPENORD DIALOG ...).
bool is_common_dialog_template(const std::string& name) {
    static const char* const names[] = {
        "FILEOPENORD",    "MULTIFILEOPENORD", "PRINTDLGORD",     "PRNSETUPDLGORD",       "FINDDLGORD",
        "REPLACEDLGORD",  "FONTDLGORD",       "FORMATDLGORD31",  "FORMATDLGORD30",       "RUNDLGORD",
        "PAGESETUPDLGORD", "NEWFILEOPENORD",  "PRINTDLGEXORD",   "PAGESETUPDLGORDMOTIF", "COLORMGMTDLGORD",
        "NEWFILEOPENV2ORD"};
    for (const char* known : names)
        if (name == known) return true;
    return false;
}

// The platform header the script includes that defines the dialog identifier, as the script
// writes it; empty when none does.
std::string platform_header_of_dialog(const loaded_script& script, const std::string& dialog_id) {
    if (!is_common_dialog_template(dialog_id)) return std::string();
    for (const std::string& written : script.platform_includes) {
        const std::string name = to_lower(written.substr(written.find_last_of('/') + 1));
        if (name == "dlgs.h") return written;
    }
    return std::string();
}

}  // namespace

std::string form_name_of(const std::string& form_file) {
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is the
    // name: "src/about_form_resource.h" and "about_form_resource.h" both give "about".
    std::string name = form_file.substr(form_file.find_last_of('/') + 1);
    replace_all(name, "_form_resource.h", "");
    return name;
}

std::string form_class_of(const form_model& model) {
    // The fallback is made without a script, so it does not steer clear of header macros as
    // form_class_for does.
    return model.form_class.empty() ? form_class_name(form_name_of(model.form_file)) : model.form_class;
}

std::string form_class_for(const std::string& form_file, const loaded_script& script) {
    return form_class_name(form_name_of(form_file),
                           [&script](const std::string& name) { return is_header_macro(script, name); });
}

bool has_dialog(const resource_index& index, const std::string& dialog_id) {
    return index.count(resource_key{dialog_id, "dialog"}) != 0;
}

form_model build_form_model(const form_source& source, const resource_index& index) {
    form_model model;
    model.form_file = source.form_file;
    model.impl_file = source.impl_file;
    model.dialog_id = source.dialog_id;
    model.form_class = form_class_name(form_name_of(source.form_file));
    const auto dialog = index.find(resource_key{source.dialog_id, "dialog"});
    if (dialog == index.end()) return model;
    add_controls(model, name_dialog_controls(dialog->second, model.form_class));
    return model;
}

bool build_form_model(const form_source& source, const loaded_script& script, const resource_index& index,
                      const event_table& events, form_model& model, std::string& problem) {
    model = form_model();
    model.form_file = source.form_file;
    model.impl_file = source.impl_file;
    model.dialog_id = source.dialog_id;
    model.form_class = form_class_for(source.form_file, script);
    model.form_name_is_macro = is_header_macro(script, form_name_of(source.form_file));
    model.resource_includes = resource_includes(script, source.form_file);

    if (!is_number(source.dialog_id)) {
        switch (place_of(script, source.dialog_id)) {
        case symbol_place::header: break;
        case symbol_place::script_only:
            problem = "the dialog identifier " + source.dialog_id +
                      " is defined in the resource script, which the generated code cannot include: "
                      "define it in a header the script includes";
            return false;
        case symbol_place::nowhere: {
            // A platform header the script includes defines it (dlgs.h, the common dialogs'
            // templates): a number, and the generated header includes that header as the
            // script writes it.
            const std::string platform_header = platform_header_of_dialog(script, source.dialog_id);
            if (!platform_header.empty()) {
                model.resource_includes.push_back(platform_header);
                break;
            }
            // No definition in any file the script reads: the resource compiler stores the
            // dialog under its name. (A header that was not found may define it: then it
            // stays a number, as written.)
            model.dialog_named_by_string = script.headers_complete;
            break;
        }
        }
    }

    const auto dialog = index.find(resource_key{source.dialog_id, "dialog"});
    if (dialog == index.end()) return true;
    std::vector<control_entry> entries;
    if (!name_form_controls(model.form_class, script, dialog->second, events, entries, problem)) return false;
    add_controls(model, std::move(entries));
    return true;
}

bool name_form_controls(const std::string& form_class, const loaded_script& script,
                        const std::vector<resource_key>& statements, const event_table& events,
                        std::vector<control_entry>& entries, std::string& problem) {
    naming_context context;
    context.form_class = form_class;
    // A member can be named like a handler (on_clicked) only from an identifier that holds
    // "on_" in some case; the handler names are gathered only for a dialog that has one.
    const auto may_name_a_handler = [](const std::string& identifier) {
        for (std::size_t i = 0; i + 3 <= identifier.size(); ++i)
            if ((identifier[i] | 0x20) == 'o' && (identifier[i + 1] | 0x20) == 'n' && identifier[i + 2] == '_')
                return true;
        return false;
    };
    if (std::any_of(statements.begin(), statements.end(),
                    [&](const resource_key& statement) { return may_name_a_handler(statement.name); }))
        for (const auto& entry : events)
            for (const std::string& event : entry.second) context.reserved.insert("on_" + event);
    // One lookup per identifier gives its value and where it is defined. A member of an
    // identifier defined in the script only, whose value is unknown, cannot compile.
    context.facts.resize(statements.size());
    std::vector<bool> unusable(statements.size(), false);
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const std::string& identifier = statements[i].name;
        if (identifier.empty()) continue;
        if (is_platform_id(identifier)) {
            unusable[i] = place_of(script, identifier) == symbol_place::script_only;
            continue;
        }
        long long value = 0;
        symbol_place place = symbol_place::nowhere;
        bool too_deep = false;
        const bool known = integer_value(script, identifier, value, place, too_deep);
        if (too_deep) {
            problem = "the value of the control identifier " + identifier +
                      " nests parentheses or operators more than 256 levels deep";
            return false;
        }
        if (!known && place == symbol_place::nowhere && !script.headers_complete && !script.missing.empty()) {
            // A header that is not there may define it (and, say, as -1, which gives no member).
            problem = "the value of the control identifier " + identifier + " is unknown, as " +
                      script.missing.front() + ", which the resource script includes, is missing";
            return false;
        }
        statement_facts& facts = context.facts[i];
        facts.static_id = known && (value == -1 || value == 0xFFFF);
        if (place == symbol_place::script_only) {
            if (known) {
                facts.has_value = true;
                facts.value = std::to_string(value);
            } else {
                unusable[i] = true;
            }
        }
    }
    entries = name_dialog_controls(statements, context);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (unusable[i] && !entries[i].member.empty()) {
            problem = "the control identifier " + statements[i].name +
                      " is defined in the resource script, which the generated code cannot include, "
                      "and its value is not a number: define it in a header the script includes";
            return false;
        }
    }
    return true;
}

}  // namespace formgen
