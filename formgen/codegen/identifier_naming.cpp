#include "formgen/codegen/identifier_naming.hpp"

#include "formgen/codegen/control_kinds.hpp"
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

// Names a member cannot take as they are.
const std::set<std::string>& reserved_names() {
    static const std::set<std::string> names = [] {
        std::set<std::string> all = {
            // C++ keywords (up to C++20) and alternative tokens
            "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool",
            "break", "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class",
            "compl", "concept", "const", "consteval", "constexpr", "constinit", "const_cast",
            "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
            "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern",
            "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
            "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator",
            "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
            "requires", "return", "short", "signed", "sizeof", "static", "static_assert",
            "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
            "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
            "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
            // Names the generated code uses inside the form class: a member of the same name
            // would hide them there (wnd_cast<button> would read the member), or clash with
            // the dialog constant the library reads from every form class.
            "wnd", "wnd_cast", "child_by_id", "m_notifications", "type_to_event_coll",
            "form_func_ptr", "notif", "dialog_id",
            // Lower-case object-like macros of <windows.h> that do not expand to a name.
            "near", "far", "pascal", "cdecl", "interface", "hyper", "errno", "environ",
            "stdin", "stdout", "stderr",
        };
        for (const std::string& name : generator_class_names()) all.insert(name);
        return all;
    }();
    return names;
}

// <dlgs.h> defines chx1, edt1, lst1, psh1, stc1, ... as numbers.
bool is_dialog_template_macro(const std::string& name) {
    static const char* const prefixes[] = {"chx", "cmb", "ctl", "edt", "frm", "grp", "ico",
                                           "lst", "psh", "rad", "rct", "scr", "stc"};
    if (name.size() < 4) return false;
    for (const char* prefix : prefixes) {
        if (name.compare(0, 3, prefix) != 0) continue;
        for (std::size_t i = 3; i < name.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
        return true;
    }
    return false;
}

bool is_reserved(const std::string& name) {
    return reserved_names().count(name) != 0 || is_dialog_template_macro(name);
}

// Which statements of a dialog get a member at all.
bool gets_member(const resource_key& statement) {
    const std::string& identifier = statement.name;
    if (identifier == "IDC_STATIC") return false;
    if (statement.type.empty() || identifier.empty()) return false;
    if (std::isdigit(static_cast<unsigned char>(identifier[0]))) return false;
    return !control_class_for(statement.type).empty();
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
    if (is_reserved(name)) name += '_';
    return name;
}

std::string id_expression_for(const std::string& identifier) {
    for (const id_value& entry : platform_ids)
        if (identifier == entry.identifier) return entry.expression;
    return identifier;
}

std::vector<control_entry> name_dialog_controls(const std::vector<resource_key>& statements,
                                                const std::string& form_name) {
    std::vector<control_entry> entries(statements.size());
    // Every name declared in the form class so far: members and their tag types.
    std::set<std::string> taken;
    if (!form_name.empty()) taken.insert(form_name);
    const auto is_free = [&taken](const std::string& name) {
        return taken.count(name) == 0 && taken.count(name + "_") == 0;
    };
    std::map<std::string, int> next_suffix;   // per base name: the first suffix not yet tried
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const resource_key& statement = statements[i];
        if (!gets_member(statement)) continue;
        const std::string base = member_name_for(statement.name);
        if (base.empty()) continue;
        std::string name = base;
        if (!is_free(name)) {
            // Start after the suffixes this base has used already: many statements with one
            // identifier would otherwise try every earlier suffix again (quadratic).
            int& suffix = next_suffix.emplace(base, 2).first->second;
            do name = base + "_" + std::to_string(suffix++);
            while (!is_free(name));
        }
        taken.insert(name);
        taken.insert(name + "_");
        entries[i] = {name, control_class_for(statement.type), id_expression_for(statement.name)};
    }
    return entries;
}

}  // namespace formgen
