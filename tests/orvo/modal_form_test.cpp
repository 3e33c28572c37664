// A modal form made from a template with OK and Cancel buttons, run by show_modal: its
// buttons end it with IDOK and IDCANCEL as a dialog box's do, unless a handler takes the
// click; validate() and can_close() can refuse; the keys of its accelerator table work in the
// dialog box's own loop. A person's clicks and keys through the X server, given by a script
// that the form runs from its first timer event, once it is on the screen.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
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

// The message by which the safety below ends a form, which answers it with end_modal(-1).
const UINT give_up = WM_APP + 77;

// The safety of one run of a form: a key or click never seen fails the test instead of hanging
// it. A thread of its own, so that it works however the form's thread waits: a form still open
// after 20 s (on an idle machine) is sent give_up and ends with -1, which no button gives; a
// thread that takes not even that message within another 10 s ends the program, failed.
class safety {
 public:
  safety() : watcher_([this] { watch(); }) {}
  ~safety() {
    {
      std::lock_guard<std::mutex> g(lock_);
      done_ = true;
    }
    ended_.notify_all();
    watcher_.join();
  }
  std::atomic<HWND> form{nullptr};

 private:
  bool wait(unsigned long milliseconds) {
    std::unique_lock<std::mutex> g(lock_);
    return ended_.wait_for(g, std::chrono::milliseconds(test_deadline::ms(milliseconds)), [this] { return done_; });
  }
  void watch() {
    if (wait(20000)) return;
    const HWND open = form.load();
    if (open != nullptr) PostMessageA(open, give_up, 0, 0);
    if (wait(10000)) return;
    std::fprintf(stderr, "the modal form's thread took no message for 30 s: the program ends, failed\n");
    std::fflush(stderr);
    ExitProcess(3);
  }

  std::mutex lock_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread watcher_;
};
safety* current_safety = nullptr;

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

  void on_init() override {
    if (current_safety != nullptr) current_safety->form = handle;
    add_handler<ev::base>(wnd_of(this), [this](const ev::base& e) {
      if (e.msg == give_up) end_modal(-1);
    });
    SetTimer(handle, 1, 10, nullptr);
  }
  void on_timer(const W::ev::timer& t) override {
    // Once: the script's own waits pump messages, which must not start it again.
    if (t.timer_id != 1 || started) return;
    started = true;
    KillTimer(handle, 1);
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
  bool started = false;
};

INT_PTR run_editor(run_record& record, script steps, wnd_init init = wnd_init()) {
  safety watch;
  current_safety = &watch;
  const INT_PTR result = show_modal<editor>(init, std::ref(record), std::move(steps));
  current_safety = nullptr;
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
