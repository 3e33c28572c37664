// A modal form made from a template with OK and Cancel buttons, run by show_modal: its
// buttons end it with IDOK and IDCANCEL as a dialog box's do, unless a handler takes the
// click; validate() and can_close() can refuse; the keys of its accelerator table work in the
// dialog box's own loop. A person's clicks and keys through the X server, given by a script
// that the form runs from its first timer event, once it is on the screen.
#include <gtest/gtest.h>

#include <functional>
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

HWND deadline_dialog = nullptr;
UINT_PTR deadline_timer = 0;
// Ends a modal form that is still open after 10 s (on an idle machine) with -1, which no
// button gives: a key or click never seen fails the test instead of hanging it.
void CALLBACK end_at_deadline(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  deadline_timer = 0;
  if (deadline_dialog != nullptr && IsWindow(deadline_dialog)) EndDialog(deadline_dialog, -1);
}

// What a form that ends itself once it has seen its menu events ends with.
const INT_PTR ended_by_commands = 4242;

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

  void on_init() override { SetTimer(handle, 1, 10, nullptr); }
  void on_timer(const W::ev::timer& t) override {
    if (t.timer_id != 1) return;
    KillTimer(handle, 1);
    deadline_dialog = handle;
    deadline_timer = SetTimer(nullptr, 0, test_deadline::ms(10000), &end_at_deadline);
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
  // A real click on the edit, where the keys then go.
  void focus_edit() const {
    ASSERT_TRUE(orvo_test::click_at(item(IDC_NAME), 10, 8));
    ASSERT_TRUE(orvo_test::pump_until([this] { return GetFocus() == item(IDC_NAME); }));
  }

  run_record& record;
  script steps;
};

INT_PTR run_editor(run_record& record, script steps, wnd_init init = wnd_init()) {
  const INT_PTR result = show_modal<editor>(init, std::ref(record), std::move(steps));
  // The safety deadline must not end a later test's form.
  if (deadline_timer != 0) KillTimer(nullptr, deadline_timer);
  deadline_timer = 0;
  deadline_dialog = nullptr;
  return result;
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
