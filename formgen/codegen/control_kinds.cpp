#include "formgen/codegen/control_kinds.hpp"

#include "formgen/codegen/name_table.hpp"

#include <iterator>
#include <cstddef>
#include <set>
#include <string_view>

namespace formgen {
namespace {

struct kind_entry {
    const char* key;    // statement keyword, or "control/" + lower-cased window class
    const char* name;   // generator class; empty: no member
};

// Keys are compared with the first word of the kind text. "control/button" and
// "control/edit" are not here: their class depends on the styles (styled_kinds below).
constexpr kind_entry kind_table[] = {
    {"auto3state", "check_box"},
    {"autocheckbox", "check_box"},
    {"autoradiobutton", "radio_button"},
    {"checkbox", "check_box"},
    {"combobox", "combo_box"},
    {"control", ""},   // a CONTROL whose class was not quoted
    {"ctext", "label"},
    {"defpushbutton", "button"},
    {"edittext", "edit"},
    {"groupbox", "group_box"},
    {"icon", "label"},
    {"listbox", "list_box"},
    {"ltext", "label"},
    // A push box (BS_PUSHBOX) is a push button without a frame: the library wraps it as a
    // button, so a check_box member would fail its cast when the form is made.
    {"pushbox", "button"},
    {"pushbutton", "button"},
    {"radiobutton", "radio_button"},
    {"rtext", "label"},
    {"scrollbar", "scroll_bar"},
    {"state3", "check_box"},
    {"control/static", "label"},
    {"control/sysdatetimepick32", "date_time"},
    {"control/sysmonthcal32", "month_cal"},
    {"control/sysanimate32", "animate_ctrl"},
    {"control/msctls_progress32", "progress_bar"},
    {"control/msctls_trackbar32", "slider"},
    {"control/msctls_updown32", "spin_button"},
    {"control/scrollbar", "scroll_bar"},
    {"control/systabcontrol32", "tab"},
    {"control/combobox", "combo_box"},
    {"control/listbox", "list_box"},
    {"control/systreeview32", "tree_ctrl"},
    {"control/sysheader32", "header_ctrl"},
    {"control/rebarwindow32", "rebar"},
    {"control/toolbarwindow32", "toolbar"},
    {"control/msctls_statusbar32", "status_bar"},
    {"control/syslistview32", "list_ctrl"},
};

struct style_rule {
    const char* fragment;   // searched anywhere in the whole kind text
    const char* name;
};

// Button and edit windows: the first rule whose fragment occurs wins; the last rule has an
// empty fragment and always applies. "checkbox" covers BS_CHECKBOX and BS_AUTOCHECKBOX,
// "radiobutton" BS_RADIOBUTTON and BS_AUTORADIOBUTTON; the three-state styles match neither.
constexpr style_rule button_rules[] = {
    {"checkbox", "check_box"},
    {"radiobutton", "radio_button"},
    {"", "button"},
};
constexpr style_rule edit_rules[] = {
    {"es_multiline", "multi_edit"},
    {"", "edit"},
};

struct styled_kind {
    const char* key;
    const style_rule* rules;
    std::size_t rule_count;
};

constexpr styled_kind styled_kinds[] = {
    {"control/button", button_rules, std::size(button_rules)},
    {"control/edit", edit_rules, std::size(edit_rules)},
};

const char* by_style(const styled_kind& kind, std::string_view kind_text) {
    for (std::size_t i = 0; i < kind.rule_count; ++i)
        if (kind_text.find(kind.rules[i].fragment) != std::string_view::npos) return kind.rules[i].name;
    return "";
}

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view first_word(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && is_blank(text[begin])) ++begin;
    std::size_t end = begin;
    while (end < text.size() && !is_blank(text[end])) ++end;
    return text.substr(begin, end - begin);
}

// Index of every key: into styled_kinds for the first ones, then into kind_table.
const detail::name_table& kind_keys() {
    static const detail::name_table keys = [] {
        detail::name_table table(std::size(styled_kinds) + std::size(kind_table));
        int index = 0;
        for (const styled_kind& kind : styled_kinds) table.insert(kind.key, index++);
        for (const kind_entry& entry : kind_table) table.insert(entry.key, index++);
        return table;
    }();
    return keys;
}

}  // namespace

const char* control_class_name(std::string_view kind_text) {
    const int index = kind_keys().find(first_word(kind_text));
    if (index == detail::name_table::absent) return "";
    const std::size_t at = static_cast<std::size_t>(index);
    if (at < std::size(styled_kinds)) return by_style(styled_kinds[at], kind_text);
    return kind_table[at - std::size(styled_kinds)].name;
}

std::string control_class_for(const std::string& kind_text) { return control_class_name(kind_text); }

const std::vector<std::string>& generator_class_names() {
    static const std::vector<std::string> names = [] {
        std::set<std::string> all;
        for (const kind_entry& entry : kind_table)
            if (*entry.name) all.insert(entry.name);
        for (const styled_kind& kind : styled_kinds)
            for (std::size_t i = 0; i < kind.rule_count; ++i) all.insert(kind.rules[i].name);
        return std::vector<std::string>(all.begin(), all.end());
    }();
    return names;
}

}  // namespace formgen
