// A real mouse click on a button of a form, through the X server: xdotool moves the pointer
// to the button and clicks, and the click must reach the button's clicked list, then the
// form's on_event and on_form_event, in that order. A click on a toolbar button reaches the
// form as a menu command.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "form_fixture.hpp"
#include "real_input.hpp"
#include "test_deadline.hpp"

using namespace orvo;

namespace {


std::vector<std::string> clicks_of(const std::vector<std::string>& record) {
  std::vector<std::string> result;
  for (const auto& r : record)
    if (r.find("clicked") != std::string::npos) result.push_back(r);
  return result;
}

}  // namespace

class orvo_real_click : public orvo_test::form_fixture<orvo_test::small_form> {};

TEST_F(orvo_real_click, an_xdotool_click_reaches_the_button_then_on_event_then_on_form_event) {
  // Away from where other test programs put their windows, and above them.
  SetWindowPos(form.handle(), HWND_TOPMOST, 980, 820, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  orvo_test::pump_messages();
  orvo_test::small_form& f = object();
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  add_handler<ctrl::button::ev::clicked>(ok, [&f](const ctrl::button::ev::clicked&) { f.record.push_back("clicked list"); });
  f.record.clear();
  ASSERT_TRUE(orvo_test::click(ok.handle()));
  const DWORD start = GetTickCount();
  while (clicks_of(f.record).size() < 3 && GetTickCount() - start < test_deadline::ms(5000)) {
    orvo_test::pump_messages();
    Sleep(5);
  }
  EXPECT_EQ(clicks_of(f.record),
            (std::vector<std::string>{"clicked list", "on_event clicked", "on_form_event clicked"}));
}

namespace {
HWND form_to_destroy = nullptr;
void CALLBACK destroy_form(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (form_to_destroy != nullptr) DestroyWindow(form_to_destroy);
}
}  // namespace

// The loop waits for a click of a person: run_until with the button's clicked event, on the
// form and on the button itself. A thread timer destroys the form after 10 s, which ends a
// wait that the click did not end.
TEST_F(orvo_real_click, run_until_a_clicked_event_returns_when_the_button_is_clicked) {
  SetWindowPos(form.handle(), HWND_TOPMOST, 980, 820, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  orvo_test::pump_messages();
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  int clicks = 0;
  add_handler<ctrl::button::ev::clicked>(ok, [&clicks](const ctrl::button::ev::clicked&) { ++clicks; });
  form_to_destroy = form.handle();
  for (const bool on_button : {false, true}) {
    const UINT_PTR deadline = SetTimer(nullptr, 0, 10000, &destroy_form);
    ASSERT_TRUE(orvo_test::click(ok.handle()));
    if (on_button)
      run_until(ok, ctrl::button::ev::clicked());
    else
      run_until(form, ctrl::button::ev::clicked());
    KillTimer(nullptr, deadline);
    ASSERT_TRUE(IsWindow(form.object()->handle)) << (on_button ? "waiting on the button" : "waiting on the form");
    EXPECT_EQ(clicks, on_button ? 2 : 1);
  }
}

// A real click on a toolbar button sends WM_COMMAND with its command id to the toolbar's
// parent, as a menu item does: the parent's menu event carries that id, not from a key.
TEST_F(orvo_real_click, a_toolbar_button_click_arrives_as_the_menu_event_with_its_command_id) {
  SetWindowPos(form.handle(), HWND_TOPMOST, 980, 820, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST, 0, 0, 0, 0,
                             form.handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(bar, nullptr);
  // Above the form's own controls at the top edge, so that the click is the toolbar's.
  SetWindowPos(bar, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  orvo_test::pump_messages();
  wnd<ctrl::toolbar> toolbar = wnd_cast<ctrl::toolbar>(window_from_handle(bar));
  ASSERT_TRUE(toolbar.alive());
  constexpr int command = 40123;
  types::toolbar_button go;
  go.command = command;
  go.text = "Go";
  go.style = BTNS_AUTOSIZE | BTNS_SHOWTEXT;
  ASSERT_EQ(toolbar->add_button(go), 0);
  SendMessageA(bar, TB_AUTOSIZE, 0, 0);
  std::vector<std::pair<int, bool>> menus;
  add_handler<handle_events::window_top::ev::menu>(form, [&menus](const handle_events::window_top::ev::menu& e) {
    menus.emplace_back(e.command, e.accelerator);
  });
  orvo_test::pump_messages();
  const types::rectangle place = toolbar->button_rect.get(command);
  ASSERT_GT(place.width, 0);
  ASSERT_TRUE(orvo_test::click_at(bar, place.x + place.width / 2, place.y + place.height / 2));
  EXPECT_TRUE(orvo_test::pump_until([&menus] { return !menus.empty(); }));
  EXPECT_EQ(menus, (std::vector<std::pair<int, bool>>{{command, false}}));
}
