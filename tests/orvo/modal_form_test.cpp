// A modal form made from a template with OK and Cancel buttons, run by show_modal: its
// buttons end it with IDOK and IDCANCEL as a dialog box's do, unless a handler takes the
// click; validate() and can_close() can refuse. A person's clicks and keys through the X server, given by a script that the form
// runs from its first timer event, once it is on the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form_fixture.hpp"
#include "orvo/core/menus.hpp"
#include "real_input.hpp"

using namespace orvo;
using W = handle_events::window_top;

namespace {

HWND deadline_dialog = nullptr;
// Ends a modal form that is still open after 10 s with -1, which no button gives.
void CALLBACK end_at_deadline(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (deadline_dialog != nullptr && IsWindow(deadline_dialog)) EndDialog(deadline_dialog, -1);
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
};

struct editor : form {
  enum { dialog_id = IDD_EDITOR };
  editor(run_record& r, script s) : record(r), steps(std::move(s)) {}

  void on_init() override { SetTimer(handle, 1, 10, nullptr); }
  void on_timer(const W::ev::timer& t) override {
    if (t.timer_id != 1) return;
    KillTimer(handle, 1);
    deadline_dialog = handle;
    SetTimer(nullptr, 0, 10000, &end_at_deadline);
    orvo_test::place_on_top(handle, 60, 640);
    steps(*this);
  }
  void on_menu(const W::ev::menu& e) override { record.commands.push_back(e.command); }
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

INT_PTR run_editor(run_record& record, script steps) {
  return show_modal<editor>(wnd_init(), std::ref(record), std::move(steps));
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
