#include "formgen/codegen/control_kinds.hpp"

#include <iterator>
#include <cstddef>
#include <set>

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

std::string by_style(const styled_kind& kind, const std::string& kind_text) {
    for (std::size_t i = 0; i < kind.rule_count; ++i)
        if (kind_text.find(kind.rules[i].fragment) != std::string::npos) return kind.rules[i].name;
    return {};
}

std::string first_word(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos) return {};
    std::size_t end = text.find_first_of(blanks, begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace

std::string control_class_for(const std::string& kind_text) {
    const std::string key = first_word(kind_text);
    for (const styled_kind& kind : styled_kinds)
        if (key == kind.key) return by_style(kind, kind_text);
    for (const kind_entry& entry : kind_table)
        if (key == entry.key) return entry.name;
    return {};
}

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
