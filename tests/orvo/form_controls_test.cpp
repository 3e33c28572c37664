// The tab, tree, date and time, calendar and remaining controls of a form made with new_ from
// a dialog resource: the controls the dialog manager created answer their properties through
// the form's children, as generated form code reaches them.

#include <gtest/gtest.h>

#include "form_fixture.hpp"

using namespace orvo;
using orvo_test::all_controls_form;
using orvo_test::form_fixture;

class form_controls : public form_fixture<all_controls_form> {};

TEST_F(form_controls, dialog_controls_answer_their_properties) {
  auto tab = control<ctrl::tab>(IDC_TAB);
  EXPECT_EQ(tab->item_count, 0);
  auto tab_form = control<ctrl::tab_form>(IDC_TAB_FORM);
  EXPECT_EQ(tab_form->selection, -1);

  auto combo = control<ctrl::combo_box>(IDC_COMBO_BOX);
  SendMessageA(combo.handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("entry"));
  EXPECT_EQ(combo->count, 1);
  EXPECT_EQ(combo->item_text[0], "entry");

  auto list = control<ctrl::list_box>(IDC_LIST_BOX);
  SendMessageA(list.handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("line"));
  list->selection = 0;
  EXPECT_EQ(list->selection, 0);

  auto progress = control<ctrl::progress_bar>(IDC_PROGRESS);
  progress->position = 30;
  EXPECT_EQ(progress->position, 30);

  auto slider = control<ctrl::slider>(IDC_SLIDER);
  slider->maximum = 40;
  EXPECT_EQ(slider->maximum, 40);

  auto spin = control<ctrl::spin_button>(IDC_SPIN);
  spin->minimum = 0;
  spin->maximum = 10;
  spin->position = 7;
  EXPECT_EQ(spin->position, 7);

  auto scroll = control<ctrl::scroll_bar>(IDC_SCROLL_BAR);
  scroll->info = types::scroll_info{0, 50, 5, 20, 0};
  EXPECT_EQ(scroll->info.get().pos, 20);

  auto picker = control<ctrl::date_time>(IDC_DATE_TIME);
  picker->time = 1768478400;
  EXPECT_EQ(picker->time, 1768478400);

  auto calendar = control<ctrl::month_cal>(IDC_MONTH_CAL);
  calendar->month_delta = 2;
  EXPECT_EQ(calendar->month_delta, 2);

  // The tree, status bar, toolbar and rebar of the template, as the dialog made them: an
  // empty tree, a status bar of one part, no buttons, no bands; each takes what is written.
  auto tree = control<ctrl::tree>(IDC_TREE);
  EXPECT_EQ(tree->count, 0);
  tree->insert(nullptr, "item");
  EXPECT_EQ(tree->count, 1);
  auto status = control<ctrl::status_bar>(IDC_STATUS_BAR);
  EXPECT_EQ(status->part_count, 1);
  status->part_text[0] = "ready";
  EXPECT_EQ(status->part_text.get(0), "ready");
  EXPECT_EQ(control<ctrl::toolbar>(IDC_TOOLBAR)->button_count, 0);
  EXPECT_EQ(control<ctrl::rebar>(IDC_REBAR)->band_count, 0);
}
