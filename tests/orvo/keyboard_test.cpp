// The keyboard in a modeless form that the library's loop (run_until) runs: Tab and Shift+Tab
// move the focus, Return clicks the default button, Alt with a mnemonic clicks its button and
// Esc closes the form. Real key presses through the X server, after a real click on the edit
// where the focus starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "form_fixture.hpp"
#include "real_input.hpp"
#include "test_deadline.hpp"

using namespace orvo;

namespace {

// run_until on the form until the condition holds (checked every 20 ms by a thread timer,
// which then posts the awaited message) or 5 s have passed.
const UINT loop_done = WM_APP + 17;
const std::function<bool()>* loop_condition = nullptr;
HWND loop_form = nullptr;
DWORD loop_start = 0;

void CALLBACK check_loop_condition(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!(*loop_condition)() && GetTickCount() - loop_start < test_deadline::ms(5000)) return;
  KillTimer(nullptr, timer);
  PostMessageA(loop_form, loop_done, 0, 0);
}

bool run_library_loop_until(const wnd<window_top>& form, const std::function<bool()>& condition) {
  loop_condition = &condition;
  loop_form = form.handle();
  loop_start = GetTickCount();
  SetTimer(nullptr, 0, 20, &check_loop_condition);
  ev::base awaited;
  awaited.msg = loop_done;
  run_until(form, awaited);
  return condition();
}

int focused_control() { return GetFocus() != nullptr ? GetDlgCtrlID(GetFocus()) : 0; }

}  // namespace

TEST(orvo_keyboard, dialog_keys_work_in_a_modeless_form_run_by_the_library_loop) {
  struct clicks {
    int ok = 0;
    int second = 0;
  };
  struct key_case {
    const char* keys;
    int focus_at_start;
    std::function<bool(HWND form, const clicks&)> done;
  };
  const key_case cases[] = {
      {"Tab", IDC_EDIT, [](HWND, const clicks&) { return focused_control() == IDC_SECOND_EDIT; }},
      {"shift+Tab", IDC_SECOND_EDIT, [](HWND, const clicks&) { return focused_control() == IDC_EDIT; }},
      {"Return", IDC_EDIT, [](HWND, const clicks& c) { return c.ok == 1 && c.second == 0; }},
      {"alt+s", IDC_EDIT, [](HWND, const clicks& c) { return c.second == 1 && c.ok == 0; }},
      {"Escape", IDC_EDIT, [](HWND form, const clicks&) { return !IsWindow(form); }},
  };
  for (const key_case& c : cases) {
    SCOPED_TRACE(c.keys);
    wnd<window_top> form = new_<orvo_test::keyboard_form>();
    ASSERT_TRUE(form.alive());
    const HWND dialog = form.handle();
    orvo_test::place_on_top(dialog, 40, 700);
    orvo_test::pump_messages();
    clicks seen;
    add_handler<ctrl::button::ev::clicked>(child_by_id(form, IDC_DEFAULT_BUTTON),
                                          [&seen](const ctrl::button::ev::clicked&) { ++seen.ok; });
    add_handler<ctrl::button::ev::clicked>(child_by_id(form, IDC_SECOND_BUTTON),
                                          [&seen](const ctrl::button::ev::clicked&) { ++seen.second; });
    ASSERT_TRUE(orvo_test::click_at(GetDlgItem(dialog, c.focus_at_start), 10, 8));
    ASSERT_TRUE(orvo_test::pump_until([&] { return focused_control() == c.focus_at_start; }));
    ASSERT_TRUE(orvo_test::press(c.keys));
    EXPECT_TRUE(run_library_loop_until(form, [&] { return c.done(dialog, seen); }));
    if (IsWindow(dialog)) DestroyWindow(dialog);
    orvo_test::pump_messages();
  }
}
