#include "formgen/codegen/identifier_naming.hpp"

#include "formgen/codegen/control_kinds.hpp"
#include "formgen/codegen/reserved_names.hpp"
#include "formgen/rc_script/text_helpers.hpp"

#include <cctype>
#include <map>
#include <set>

namespace formgen {
namespace {

struct id_value {
    const char* identifier;
    const char* expression;
};

// Dialog command identifiers of <winuser.h>; a project's resource header does not define them.
constexpr id_value platform_ids[] = {
    {"IDOK", "1"},       {"IDCANCEL", "2"},    {"IDABORT", "3"},     {"IDRETRY", "4"},
    {"IDIGNORE", "5"},   {"IDYES", "6"},       {"IDNO", "7"},        {"IDCLOSE", "8"},
    {"IDHELP", "9"},     {"IDTRYAGAIN", "10"}, {"IDCONTINUE", "11"}, {"IDTIMEOUT", "32000"},
};

// The class of a statement's member, or empty for a statement that gets no member at all.
std::string member_class(const resource_key& statement) {
    const std::string& identifier = statement.name;
    if (identifier == "IDC_STATIC") return {};
    if (statement.type.empty() || identifier.empty()) return {};
    if (std::isdigit(static_cast<unsigned char>(identifier[0]))) return {};
    return control_class_for(statement.type);
}

// The entry of platform_ids for the identifier, or null. Names of the IDC_ and IDD_ kind, most
// of a dialog's, are none of them.
const id_value* platform_id(const std::string& identifier) {
    if (identifier.size() < 4 || identifier[0] != 'I' || identifier[1] != 'D' || identifier[3] == '_') return nullptr;
    for (const id_value& entry : platform_ids)
        if (identifier == entry.identifier) return &entry;
    return nullptr;
}

}  // namespace

bool is_cpp_identifier(const std::string& text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80 || !(std::isalnum(u) || c == '_')) return false;
    }
    return true;
}

std::string member_name_for(const std::string& identifier) {
    if (!is_cpp_identifier(identifier)) return {};
    std::string name = identifier;
    if (name.size() > 2 && name.compare(0, 2, "ID") == 0) {
        // IDC_LIST1, IDD_ABOUT: drop the four-character prefix; IDOK, ID_FILE_EXIT: drop "ID".
        if (std::isupper(static_cast<unsigned char>(name[2])) && name.size() > 3 && name[3] == '_')
            name.erase(0, 4);
        else
            name.erase(0, 2);
    }
    name = to_lower(name);
    if (name.empty()) return {};
    if (std::isdigit(static_cast<unsigned char>(name[0]))) name.insert(0, "_");
    if (is_reserved_name(name)) name += '_';
    return name;
}

std::string id_expression_for(const std::string& identifier) {
    const id_value* entry = platform_id(identifier);
    return entry ? entry->expression : identifier;
}

bool is_platform_id(const std::string& identifier) { return platform_id(identifier) != nullptr; }

std::string form_class_name(const std::string& form_name, const std::function<bool(const std::string&)>& is_macro) {
    const auto taken = [&is_macro](const std::string& name) {
        return is_reserved_form_class(name) || (is_macro && is_macro(name));
    };
    if (is_cpp_identifier(form_name) && !taken(form_name)) return form_name;
    // Every byte that cannot be part of an identifier becomes an underscore, runs of them one.
    std::string name;
    for (char c : form_name) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool keep = u < 0x80 && (std::isalnum(u) || c == '_');
        if (keep)
            name += c;
        else if (name.empty() || name.back() != '_')
            name += '_';
    }
    // A name that would begin with a digit or an underscore (reserved at namespace scope, where
    // the class is brought out) gets a word in front; a taken one a word behind, until it is
    // free (a header may define IDD_X and IDD_X_form alike).
    if (name.empty() || name[0] == '_' || std::isdigit(static_cast<unsigned char>(name[0])))
        name.insert(0, name.empty() || name[0] == '_' ? "form" : "form_");
    while (taken(name)) name += "_form";
    return name;
}

bool is_reserved_form_class(const std::string& name) {
    // The namespaces and the base class the generated code names, besides the member names.
    static const char* const library_names[] = {"orvo", "ctrl", "ev", "form", "form_func", "types",
                                                "detail", "handle_events"};
    for (const char* library_name : library_names)
        if (name == library_name) return true;
    return is_reserved_name(name) || is_platform_function_macro(name);
}

std::vector<control_entry> name_dialog_controls(const std::vector<resource_key>& statements,
                                                const std::string& form_name) {
    naming_context context;
    context.form_class = form_name;
    return name_dialog_controls(statements, context);
}

std::vector<control_entry> name_dialog_controls(const std::vector<resource_key>& statements,
                                                const naming_context& context) {
    std::vector<control_entry> entries(statements.size());
    // Every name declared in the form class so far: members and their tag types.
    std::set<std::string> taken;
    if (!context.form_class.empty()) taken.insert(context.form_class);
    std::string tag;   // name + "_", in one buffer
    const auto is_free = [&taken, &tag](const std::string& name) {
        if (taken.count(name) != 0) return false;
        tag.assign(name).push_back('_');
        return taken.count(tag) == 0;
    };
    std::map<std::string, int> next_suffix;   // per base name: the first suffix not yet tried
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const resource_key& statement = statements[i];
        std::string control_class = member_class(statement);
        if (control_class.empty()) continue;
        // An identifier whose value is that of IDC_STATIC names no one control.
        if (context.static_ids.count(statement.name) != 0) continue;
        std::string base = member_name_for(statement.name);
        if (base.empty()) continue;
        if (context.reserved.count(base) != 0) base += '_';
        std::string name = base;
        if (!is_free(name)) {
            // Start after the suffixes this base has used already: many statements with one
            // identifier would otherwise try every earlier suffix again (quadratic).
            int& suffix = next_suffix.emplace(base, 2).first->second;
            do name = base + "_" + std::to_string(suffix++);
            while (!is_free(name));
        }
        taken.insert(name);
        tag.assign(name).push_back('_');
        taken.insert(tag);
        const auto value = context.id_values.find(statement.name);
        entries[i] = {std::move(name), std::move(control_class),
                      value != context.id_values.end() ? value->second : id_expression_for(statement.name)};
    }
    return entries;
}

}  // namespace formgen
