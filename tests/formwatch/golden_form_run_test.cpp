// The golden project's generated form with every control class, run under Wine: the form is
// made with new_ from the golden dialog, the generated constructor binds every member, and
// every control answers its properties through its member.
#include "every_control_form_resource.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// The dialog also holds a rich edit and a control of a class of its own, which get no member
// but must exist for the dialog to be made.
void register_foreign_classes() {
  LoadLibraryA("riched20.dll");
  WNDCLASSA custom{};
  custom.lpfnWndProc = DefWindowProcA;
  custom.hInstance = GetModuleHandleA(nullptr);
  custom.lpszClassName = "MyCustomClass";
  RegisterClassA(&custom);
}

struct every_control_probe : every_control {
  void read_every_control() {
    EXPECT_FALSE(check->checked);
    check->checked = true;
    EXPECT_TRUE(check->checked);
    EXPECT_EQ(edit_->limit.get() > 0, true);
    EXPECT_EQ(multi->line_count, 1);
    EXPECT_EQ(single->text.get(), "");
    EXPECT_EQ(listview->column_count, 0);
    EXPECT_EQ(header->item_count, 0);

    SendMessageA(combo.handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("entry"));
    EXPECT_EQ(combo->count, 1);
    EXPECT_EQ(combo->item_text[0], "entry");
    combo_control->selection = -1;
    EXPECT_EQ(combo_control->selection, -1);
    SendMessageA(list.handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("line"));
    list->selection = 0;
    EXPECT_EQ(list->selection, 0);
    EXPECT_EQ(list_control->count, 0);

    scroll->info = orvo::types::scroll_info{0, 40, 4, 10, 0};
    EXPECT_EQ(scroll->info.get().pos, 10);
    vscroll->arrows_enabled = true;

    date->time = 1768478400;
    EXPECT_EQ(date->time, 1768478400);
    month->month_delta = 2;
    EXPECT_EQ(month->month_delta, 2);
    progress->position = 25;
    EXPECT_EQ(progress->position, 25);
    slider_->maximum = 30;
    EXPECT_EQ(slider_->maximum, 30);
    spin->minimum = 0;
    spin->maximum = 9;
    spin->position = 4;
    EXPECT_EQ(spin->position, 4);

    TCITEMA page{};
    page.mask = TCIF_TEXT;
    page.pszText = const_cast<char*>("page");
    SendMessageA(tab_.handle(), TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&page));
    EXPECT_EQ(tab_->item_count, 1);
    EXPECT_EQ(tab_->item.get(0).text, "page");

    // The tree, rebar, toolbar and status bar as the dialog made them (empty, one part).
    EXPECT_EQ(tree->count, 0);
    EXPECT_EQ(rebar_->band_count, 0);
    EXPECT_EQ(toolbar_->button_count, 0);
    EXPECT_EQ(status->part_count, 1);
    EXPECT_TRUE(animate.alive());
  }
};

}  // namespace

TEST(golden_form, every_control_form_runs_and_its_controls_answer_their_properties) {
  register_foreign_classes();
  orvo::wnd<orvo::window_top> form = orvo::new_<every_control_probe>(orvo::wnd_init());
  ASSERT_TRUE(form.alive());
  orvo::wnd_cast<every_control_probe>(form)->read_every_control();
  DestroyWindow(form.handle());
}
