// Forms made with new_ from this program's dialog resources: creation, wrapping of the
// children, modality, the order in which a click is seen, and the generated-code
// notification table.
#include <gtest/gtest.h>

#include "form_fixture.hpp"

using namespace orvo;
using orvo_test::all_controls_form;
using orvo_test::form_fixture;
using orvo_test::small_form;

namespace {

const int all_control_ids[] = {
    IDC_BUTTON,   IDC_CHECK_BOX,  IDC_RADIO_BUTTON, IDC_GROUP_BOX,  IDC_EDIT,     IDC_MULTI_EDIT,
    IDC_LABEL,    IDC_LIST,       IDC_LIST_BOX,     IDC_COMBO_BOX,  IDC_HEADER,   IDC_TAB,
    IDC_TAB_FORM, IDC_TREE,       IDC_PROGRESS,     IDC_SLIDER,     IDC_SPIN,     IDC_SCROLL_BAR,
    IDC_DATE_TIME, IDC_MONTH_CAL, IDC_ANIMATE,      IDC_STATUS_BAR, IDC_TOOLBAR,  IDC_REBAR,
    IDC_AUTO_CHECK_BOX, IDC_AUTO_RADIO_BUTTON};

}  // namespace

class orvo_form_all_controls : public form_fixture<all_controls_form> {};

TEST_F(orvo_form_all_controls, new_makes_a_visible_registered_modeless_form) {
  EXPECT_TRUE(IsWindowVisible(form.handle()));
  EXPECT_TRUE(window_registry::instance().is_registered(form.handle()));
  EXPECT_EQ(window_registry::class_name(form.handle()), "#32770");
  // Modeless: new_ returned while the dialog lives, and it has no owner.
  EXPECT_EQ(GetParent(form.handle()), nullptr);
  EXPECT_NE(dynamic_cast<all_controls_form*>(form.typed()), nullptr);
}

TEST_F(orvo_form_all_controls, every_child_has_an_object_inside_on_init) {
  all_controls_form& f = object();
  EXPECT_GT(f.children_total, 20);
  EXPECT_EQ(f.children_with_objects, f.children_total);
  EXPECT_TRUE(f.list_cast_in_on_init);
  for (int id : all_control_ids) {
    SCOPED_TRACE(id);
    wnd<window_top> c = child_by_id(form, id);
    EXPECT_TRUE(c.alive());
    EXPECT_NE(dynamic_cast<ctrl::control_base*>(c.typed()), nullptr);
  }
}

TEST_F(orvo_form_all_controls, children_get_the_classes_of_the_control_factory) {
  EXPECT_NO_THROW(control<ctrl::button>(IDC_BUTTON));
  EXPECT_NO_THROW(control<ctrl::check_box>(IDC_CHECK_BOX));
  EXPECT_NO_THROW(control<ctrl::check_box>(IDC_AUTO_CHECK_BOX));
  EXPECT_NO_THROW(control<ctrl::radio_button>(IDC_RADIO_BUTTON));
  EXPECT_NO_THROW(control<ctrl::radio_button>(IDC_AUTO_RADIO_BUTTON));
  EXPECT_NO_THROW(control<ctrl::group_box>(IDC_GROUP_BOX));
  EXPECT_NO_THROW(control<ctrl::edit>(IDC_EDIT));
  EXPECT_NO_THROW(control<ctrl::multi_edit>(IDC_MULTI_EDIT));
  EXPECT_NO_THROW(control<ctrl::edit>(IDC_MULTI_EDIT));  // a multi_edit is an edit
  EXPECT_NO_THROW(control<ctrl::label>(IDC_LABEL));
  EXPECT_NO_THROW(control<ctrl::list_ctrl>(IDC_LIST));
  EXPECT_NO_THROW(control<ctrl::list_box>(IDC_LIST_BOX));
  EXPECT_NO_THROW(control<ctrl::combo_box>(IDC_COMBO_BOX));
  EXPECT_NO_THROW(control<ctrl::header_ctrl>(IDC_HEADER));
  EXPECT_NO_THROW(control<ctrl::tab>(IDC_TAB));
  EXPECT_NO_THROW(control<ctrl::tab_form>(IDC_TAB_FORM));
  EXPECT_THROW(control<ctrl::tab_form>(IDC_TAB), orvo::exception);
  EXPECT_NO_THROW(control<ctrl::tree_ctrl>(IDC_TREE));
  EXPECT_NO_THROW(control<ctrl::progress_bar>(IDC_PROGRESS));
  EXPECT_NO_THROW(control<ctrl::slider>(IDC_SLIDER));
  EXPECT_NO_THROW(control<ctrl::spin_button>(IDC_SPIN));
  EXPECT_NO_THROW(control<ctrl::scroll_bar>(IDC_SCROLL_BAR));
  EXPECT_NO_THROW(control<ctrl::date_time>(IDC_DATE_TIME));
  EXPECT_NO_THROW(control<ctrl::month_cal>(IDC_MONTH_CAL));
  EXPECT_NO_THROW(control<ctrl::animate_ctrl>(IDC_ANIMATE));
  EXPECT_NO_THROW(control<ctrl::status_bar>(IDC_STATUS_BAR));
  EXPECT_NO_THROW(control<ctrl::toolbar>(IDC_TOOLBAR));
  EXPECT_NO_THROW(control<ctrl::rebar>(IDC_REBAR));
}

class orvo_form_small : public form_fixture<small_form> {};

// BM_CLICK: the button's clicked list, then the form's on_event, then on_form_event.
TEST_F(orvo_form_small, a_click_reaches_the_button_list_then_on_event_then_on_form_event) {
  small_form& f = object();
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  add_handler<ctrl::button::ev::clicked>(ok, [&f](const ctrl::button::ev::clicked& e) {
    f.record.push_back("clicked list");
    EXPECT_EQ(e.msg, static_cast<std::uint32_t>(WM_COMMAND));
  });
  f.record.clear();
  SendMessageA(ok.handle(), BM_CLICK, 0, 0);
  std::vector<std::string> clicks;
  for (const std::string& r : f.record)
    if (r.find("clicked") != std::string::npos) clicks.push_back(r);
  const std::vector<std::string> expected = {"clicked list", "on_event clicked", "on_form_event clicked"};
  EXPECT_EQ(clicks, expected);
}
