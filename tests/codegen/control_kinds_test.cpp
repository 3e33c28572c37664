/*
 * Pins down how the kind text of a dialog control becomes the name of a generator class, and which
 * class names there are. The first word of the text picks the class, and for push-type buttons and
 * edits given through CONTROL the styles after it choose between candidates. An empty result means
 * that no class stands for the control. The 23 names expected from generator_class_names are the
 * same ones the rows of the mapping test reach, so a new class changes the list and wants a row
 * too.
 */
#include "formgen/codegen/control_kinds.hpp"

#include <gtest/gtest.h>

namespace formgen {
namespace {

// One row of the mapping table; an empty expected text stands for a kind that gets no class.
struct kind_case {
    const char* kind_text;
    const char* expected;
};

TEST(control_class_for, maps_statement_kinds_to_generator_classes) {
    // A CONTROL row carries its window class after the slash and its styles after a blank. So
    // "control/edit es_multiline es_autovscroll" gives multi_edit, while the same class without
    // es_multiline gives edit. The "control/buttonx" row shows that a window class has to match as
    // a whole, not by its beginning.
    const kind_case cases[] = {
        // statement keywords
        {"auto3state", "check_box"},
        {"autocheckbox", "check_box"},
        {"autoradiobutton", "radio_button"},
        {"checkbox", "check_box"},
        {"combobox", "combo_box"},
        {"ctext", "label"},
        {"defpushbutton", "button"},
        {"edittext", "edit"},
        {"groupbox", "group_box"},
        {"icon", "label"},
        {"listbox", "list_box"},
        {"ltext", "label"},
        {"pushbox", "button"},
        {"pushbutton", "button"},
        {"radiobutton", "radio_button"},
        {"rtext", "label"},
        {"scrollbar", "scroll_bar"},
        {"state3", "check_box"},
        // CONTROL statements with a quoted class
        {"control/static ss_left", "label"},
        {"control/sysdatetimepick32 dts_rightalign", "date_time"},
        {"control/sysmonthcal32 mcs_notodaycircle", "month_cal"},
        {"control/sysanimate32 acs_center", "animate_ctrl"},
        {"control/msctls_progress32 ws_border", "progress_bar"},
        {"control/msctls_trackbar32 tbs_both", "slider"},
        {"control/msctls_updown32 uds_arrowkeys", "spin_button"},
        {"control/scrollbar sbs_vert", "scroll_bar"},
        {"control/systabcontrol32 0x0", "tab"},
        {"control/combobox cbs_dropdown", "combo_box"},
        {"control/listbox lbs_sort", "list_box"},
        {"control/systreeview32 tvs_hasbuttons", "tree_ctrl"},
        {"control/sysheader32 hds_buttons", "header_ctrl"},
        {"control/rebarwindow32 0x0", "rebar"},
        {"control/toolbarwindow32 0x0", "toolbar"},
        {"control/msctls_statusbar32 0x0", "status_bar"},
        {"control/syslistview32 lvs_report ws_border", "list_ctrl"},
        // buttons and edits by their styles
        {"control/button bs_autocheckbox ws_tabstop", "check_box"},
        {"control/button bs_checkbox", "check_box"},
        {"control/button bs_autoradiobutton", "radio_button"},
        {"control/button bs_radiobutton", "radio_button"},
        {"control/button bs_pushbutton ws_tabstop", "button"},
        {"control/button bs_auto3state", "button"},
        {"control/button bs_3state", "button"},
        {"control/edit es_multiline es_autovscroll", "multi_edit"},
        {"control/edit es_autohscroll", "edit"},
        {"control/edit", "edit"},
        // no member
        {"control", ""},
        {"idc_x control", ""},
        {"control/richedit20a es_multiline", ""},
        {"control/mycustomclass", ""},
        {"menuitem", ""},
        {"popup", ""},
        {"", ""},
        {"LTEXT", ""},   // the parser lower-cases keywords; the table compares bytes
        {"control/buttonx bs_checkbox", ""},
    };
    // EXPECT lets the loop go on after a mismatch, and the printed kind text tells which row
    // failed, since the rows share one source line.
    for (const kind_case& c : cases)
        EXPECT_EQ(control_class_for(c.kind_text), c.expected) << "kind text: " << c.kind_text;
}

TEST(control_class_for, looks_at_the_first_word_only_except_for_styles) {
    // An EDITTEXT's styles are not part of its kind text, but a stray one would not matter.
    EXPECT_EQ(control_class_for("edittext es_multiline"), "edit");
    // Button styles count only for the button class, so a static stays a label even with
    // bs_checkbox.
    EXPECT_EQ(control_class_for("control/static bs_checkbox"), "label");
}

TEST(generator_class_names, lists_every_class_once_in_byte_order) {
    // multi_edit is listed although no statement keyword leads to it; only the es_multiline style
    // does. Byte order puts list_box before list_ctrl.
    const std::vector<std::string> expected = {
        "animate_ctrl", "button",    "check_box",   "combo_box",  "date_time",    "edit",
        "group_box",    "header_ctrl", "label",     "list_box",   "list_ctrl",    "month_cal",
        "multi_edit",   "progress_bar", "radio_button", "rebar",  "scroll_bar",   "slider",
        "spin_button",  "status_bar", "tab",        "toolbar",    "tree_ctrl"};
    EXPECT_EQ(generator_class_names(), expected);
}

}  // namespace
}  // namespace formgen
