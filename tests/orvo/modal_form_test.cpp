// A modal form made from a template with OK and Cancel buttons, run by show_modal: its
// buttons end it with IDOK and IDCANCEL as a dialog box's do, unless a handler takes the
// click; validate() and can_close() can refuse; the keys of its accelerator table work in the
// dialog box's own loop. A person's clicks and keys through the X server, given by a script
// that the form runs from its first timer event, once it is on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "form_fixture.hpp"
#include "orvo/core/menus.hpp"
#include "real_input.hpp"
#include "test_deadline.hpp"

using namespace orvo;
using W = handle_events::window_top;

namespace {

// The form's timers: the one that starts the script, and its safety.
const UINT_PTR start_timer = 1;
const UINT_PTR safety_timer = 2;
// A form still open this long after its script started (on an idle machine) is ended with
// -1, which no button gives, and the test fails: a key or click that never came.
const unsigned long safety_ms = 10000;

// What a form that ends itself once it has seen its menu events ends with.
const INT_PTR ended_by_commands = 4242;

// The X window that Wine's X11 driver made for the window's top-level window (0: none yet).
std::uintptr_t x_window_of(HWND window) {
  return reinterpret_cast<std::uintptr_t>(GetPropA(GetAncestor(window, GA_ROOT), "__wine_x11_whole_window"));
}

// True when the X server sends the keys xdotool presses to that X window: it has the keyboard
// focus, or the focus is the root window (or PointerRoot) and the pointer is over it. Wine
// sets the X focus only as the Windows focus changes (these top-level windows are unmanaged,
// and there is no window manager on Xvfb); a focus set while the X window was not mapped yet
// is lost, and the X focus stays where it was: on the root window once an earlier form has
// gone, or on another window of the program, where the keys then go.
bool x_keys_go_to(std::uintptr_t x_window) {
  if (x_window == 0) return false;
  const std::string target = std::to_string(x_window);
  return orvo_test::run_shell(
      "(focus=$(/usr/bin/xdotool getwindowfocus -f 2>/dev/null) || focus=pointer_root; [ \"$focus\" = " + target +
      " ] && exit 0; root=$(/usr/bin/xwininfo -root | sed -n 's/.*Window id: \\(0x[0-9a-fA-F]*\\).*/\\1/p'); "
      "[ \"$focus\" = pointer_root ] || [ \"$focus\" = 1 ] || [ \"$focus\" = $((root)) ] || exit 1; "
      "[ \"$(/usr/bin/xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')\" = " + target + " ])");
}

// Which window the keys would reach now, as Windows and the X server see it: for the failure
// messages.
std::string keyboard_state(HWND form, HWND control) {
  std::ostringstream text;
  text << "form " << form << " (visible " << IsWindowVisible(form) << ", X window " << x_window_of(form)
       << "), control " << control << "; foreground " << GetForegroundWindow() << ", focus " << GetFocus()
       << ", X keys go to the form " << x_keys_go_to(x_window_of(form));
  return text.str();
}

struct editor;
using script = std::function<void(editor&)>;

// What the test learns from one run of the form.
struct run_record {
  std::string name;             // the text validate() let through
  int validations = 0;
  int close_checks = 0;
  int refused_closes = 0;       // can_close() answers false this many times first
  std::vector<int> commands;    // menu events
  std::vector<bool> from_keys;  // per menu event: an accelerator sent it
  std::size_t end_after_commands = 0;  // the form ends itself after this many (0: never)
};

struct editor : form {
  enum { dialog_id = IDD_EDITOR };
  editor(run_record& r, script s) : record(r), steps(std::move(s)) {}

  void on_init() override { SetTimer(handle, start_timer, 10, nullptr); }
  void on_timer(const W::ev::timer& t) override {
    if (t.timer_id == static_cast<int>(safety_timer)) {
      KillTimer(handle, safety_timer);
      ADD_FAILURE() << "the form was still open " << test_deadline::ms(safety_ms)
                    << " ms after its script started, and is ended with -1; " << keyboard_state(handle, GetFocus());
      EndDialog(handle, -1);
      return;
    }
    // Once: the script's own waits pump messages, which must not start it again inside itself.
    if (t.timer_id != static_cast<int>(start_timer) || started) return;
    started = true;
    KillTimer(handle, start_timer);
    SetTimer(handle, safety_timer, test_deadline::ms(safety_ms), nullptr);
    orvo_test::place_on_top(handle, 60, 640);
    steps(*this);
  }
  void on_menu(const W::ev::menu& e) override {
    record.commands.push_back(e.command);
    record.from_keys.push_back(e.accelerator);
    if (record.commands.size() == record.end_after_commands) end_modal(ended_by_commands);
  }
  bool validate() override {
    ++record.validations;
    const std::string text = child_by_id(IDC_NAME)->text;
    if (text.empty()) return false;
    record.name = text;
    return true;
  }
  bool can_close() override {
    ++record.close_checks;
    return record.close_checks > record.refused_closes;
  }

  HWND item(int id) const { return GetDlgItem(handle, id); }
  // True once a person's keys reach the control: the form is the foreground window, the
  // control has the focus, and the X server sends keys to the form's X window.
  bool keys_reach(HWND control) const {
    return GetForegroundWindow() == handle && GetFocus() == control && x_keys_go_to(x_window_of(handle));
  }
  // A real click on the edit, then a wait until the keys go there. Where the X focus stays on
  // another window, the form's X window is given it, as a window manager gives a clicked
  // window the focus.
  void focus_edit() const {
    const HWND edit = item(IDC_NAME);
    ASSERT_TRUE(orvo_test::click_at(edit, 10, 8));
    if (orvo_test::pump_until([this, edit] { return keys_reach(edit); }, 2000)) return;
    ASSERT_TRUE(orvo_test::run_xdotool("windowfocus --sync " + std::to_string(x_window_of(handle))));
    ASSERT_TRUE(orvo_test::pump_until([this, edit] { return keys_reach(edit); }, 5000))
        << "a real click on the edit, and keys would still not reach it: " << keyboard_state(handle, edit);
  }

  run_record& record;
  script steps;
  bool started = false;
};

INT_PTR run_editor(run_record& record, script steps, wnd_init init = wnd_init()) {
  return show_modal<editor>(init, std::ref(record), std::move(steps));
}

}  // namespace

TEST(orvo_modal_form, return_on_the_ok_button_ends_with_idok_once_validation_allows_it) {
  run_record record;
  const INT_PTR result = run_editor(record, [](editor& e) {
    e.focus_edit();
    // Return with the edit empty: validate() refuses and the form stays; then with a name.
    ASSERT_TRUE(orvo_test::press("Return"));
    ASSERT_TRUE(orvo_test::type_text("Ada"));
    ASSERT_TRUE(orvo_test::press("Return"));
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(record.validations, 2);
  EXPECT_EQ(record.name, "Ada");
  EXPECT_EQ(record.close_checks, 1);
}

TEST(orvo_modal_form, the_cancel_button_ends_with_idcancel_when_can_close_allows_it) {
  run_record record;
  record.refused_closes = 1;
  const INT_PTR result = run_editor(record, [](editor& e) {
    ASSERT_TRUE(orvo_test::click(e.item(IDCANCEL)));  // refused by can_close
    ASSERT_TRUE(orvo_test::click(e.item(IDCANCEL)));
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(record.close_checks, 2);
  EXPECT_EQ(record.validations, 0);
}

TEST(orvo_modal_form, can_close_refuses_ok_too) {
  run_record record;
  record.refused_closes = 1;
  const INT_PTR result = run_editor(record, [](editor& e) {
    e.focus_edit();
    ASSERT_TRUE(orvo_test::type_text("Bo"));
    ASSERT_TRUE(orvo_test::click(e.item(IDOK)));  // valid, but can_close refuses
    ASSERT_TRUE(orvo_test::click(e.item(IDOK)));
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(record.validations, 2);
  EXPECT_EQ(record.close_checks, 2);
}

TEST(orvo_modal_form, a_handler_that_takes_the_ok_click_keeps_the_form_open) {
  run_record record;
  int taken = 0;
  const INT_PTR result = run_editor(record, [&taken](editor& e) {
    add_handler<ctrl::button::ev::clicked>(e.child_by_id(IDOK), [&taken](ctrl::button::ev::clicked& click) {
      ++taken;
      click.state = 1;  // taken: the form does not end
    });
    ASSERT_TRUE(orvo_test::click(e.item(IDOK)));
    e.focus_edit();
    ASSERT_TRUE(orvo_test::press("Escape"));
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(record.validations, 0);
}

// The dialog box's loop is the system's own: the library's message filter hook translates the
// form's table there. The owner has a table with the same keys, but it is disabled while the
// form runs and the keys are the form's: the owner gets none of the commands.
TEST(orvo_modal_form, its_accelerator_keys_are_menu_events_in_the_dialog_box_loop_and_not_its_owners) {
  wnd<window_top> owner = new_<orvo_test::small_form>();
  ASSERT_TRUE(owner.alive());
  orvo_test::place_on_top(owner.handle(), 60, 360);  // on the screen, as a program's main window
  orvo_test::pump_messages();
  use_accelerators(owner, IDR_EDITOR_KEYS);
  std::vector<int> owner_commands;
  add_handler<W::ev::menu>(owner, [&owner_commands](const W::ev::menu& e) { owner_commands.push_back(e.command); });
  run_record record;
  record.end_after_commands = 2;
  wnd_init init;
  init.parent = owner.handle();
  const INT_PTR result = run_editor(
      record,
      [](editor& e) {
        use_accelerators(wnd_of(&e), IDR_EDITOR_KEYS);
        e.focus_edit();
        ASSERT_TRUE(orvo_test::press("ctrl+s F5"));
      },
      init);
  EXPECT_EQ(result, ended_by_commands);
  EXPECT_EQ(record.commands, (std::vector<int>{ID_SAVE, ID_REFRESH}));
  EXPECT_EQ(record.from_keys, (std::vector<bool>{true, true}));
  EXPECT_TRUE(owner_commands.empty());
  DestroyWindow(owner.handle());
}
