// The forms generated for the real-shaped project (real_shaped/: dialogs in included .rc, .rc2
// and .dlg files, forms in subfolders, dialogs named by a string (one in a file whose header
// lies in the project's folder, not beside it), identifiers of a library header the script
// includes in angle brackets from outside the project, identifiers worth -1 and
// 0xFFFF, members named like handlers and Windows macros, form files named like control
// classes, like a macro of the script's header or not as identifiers, 96 controls, braces, NOT
// styles, every statement kind) are made from the dialogs windres compiled, under Wine: every
// member the generated constructor binds holds the child window of its identifier, of the
// window class of its control class.
#include "real_shaped_probes.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace real_shaped {
namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The window class each control class of the generated code wraps.
std::string window_class_of(const std::string& control_class) {
  static const std::map<std::string, std::string> classes = {
      {"button", "button"},           {"check_box", "button"},           {"radio_button", "button"},
      {"group_box", "button"},        {"edit", "edit"},                  {"multi_edit", "edit"},
      {"label", "static"},            {"list_box", "listbox"},           {"combo_box", "combobox"},
      {"scroll_bar", "scrollbar"},    {"list_ctrl", "syslistview32"},    {"tree_ctrl", "systreeview32"},
      {"header_ctrl", "sysheader32"}, {"tab", "systabcontrol32"},        {"date_time", "sysdatetimepick32"},
      {"month_cal", "sysmonthcal32"}, {"animate_ctrl", "sysanimate32"},  {"progress_bar", "msctls_progress32"},
      {"slider", "msctls_trackbar32"}, {"spin_button", "msctls_updown32"}, {"rebar", "rebarwindow32"},
      {"toolbar", "toolbarwindow32"}, {"status_bar", "msctls_statusbar32"},
  };
  const auto found = classes.find(control_class);
  return found == classes.end() ? "?" + control_class : found->second;
}

// The classes the dialogs use that get no member but must exist for the dialogs to be made.
void register_foreign_classes() {
  static const bool done = [] {
    LoadLibraryA("riched20.dll");
    WNDCLASSA custom{};
    custom.lpfnWndProc = DefWindowProcA;
    custom.hInstance = GetModuleHandleA(nullptr);
    custom.lpszClassName = "RealShapedCustom";
    RegisterClassA(&custom);
    return true;
  }();
  (void)done;
}

// Members per form, as the fixture's dialogs give them.
const std::map<std::string, std::size_t> expected_members = {
    {"about", 3},     {"empty", 0},   {"edit_form", 4}, {"button_form", 5}, {"new_form", 2},
    {"form_2nd", 1},  {"statics", 2}, {"handlers", 6},  {"big", 96},        {"blocks", 38},
    {"page1", 2},     {"page2", 1},   {"extra", 1},       {"edit2", 4},     {"icon", 1},
    {"IDD_ABOUTBOX_form", 2},  {"options", 2},
};

class real_shaped_form : public testing::TestWithParam<form_probe> {};

TEST_P(real_shaped_form, binds_every_member_to_the_child_window_of_its_identifier_and_class) {
  register_foreign_classes();
  const form_probe& probe = GetParam();
  const form_run run = probe.run();
  ASSERT_NE(run.form, nullptr) << "no dialog window";
  EXPECT_TRUE(run.has_object) << "the dialog has no form object: its constructor failed";
  const auto expected = expected_members.find(probe.form_class);
  ASSERT_NE(expected, expected_members.end());
  EXPECT_EQ(run.members.size(), expected->second);
  for (const member_probe& member : run.members) {
    SCOPED_TRACE(member.member);
    ASSERT_NE(member.window, nullptr);
    EXPECT_EQ(GetParent(member.window), run.form);
    EXPECT_EQ(GetDlgItem(run.form, member.id), member.window);
    EXPECT_NE(GetDlgCtrlID(member.window), 0xFFFF);
    char window_class[64] = {};
    GetClassNameA(member.window, window_class, sizeof window_class);
    EXPECT_EQ(lower(window_class), window_class_of(member.control_class)) << member.control_class;
  }
  DestroyWindow(run.form);
}

// Every form; the icon one where the program has the icon its dialog loads (the build makes it
// with imagemagick).
std::vector<form_probe> forms_to_run() {
  std::vector<form_probe> forms;
  for (const form_probe& form : all_forms())
#ifndef REAL_SHAPED_HAS_ICON
    if (std::string(form.form_class) != "icon")
#endif
      forms.push_back(form);
  return forms;
}

INSTANTIATE_TEST_SUITE_P(forms, real_shaped_form, testing::ValuesIn(forms_to_run()),
                         [](const testing::TestParamInfo<form_probe>& info) { return std::string(info.param.form_class); });

}  // namespace
}  // namespace real_shaped
