// What the library's window and dialog procedures answer: direct results against
// DWLP_MSGRESULT, detached objects, the close check, exceptions from handlers, and run_until.
#include <gtest/gtest.h>

#include <stdexcept>

#include "form_fixture.hpp"
#include "orvo/core/window_proc.hpp"

using namespace orvo;
using orvo_test::form_fixture;
using orvo_test::pump_messages;
using orvo_test::small_form;
using W = handle_events::window_top;

namespace {

// Dialog whose answer to the close check is set by the test and which counts how often it is
// asked. It refuses at first, so a case that wants the window gone has to set allow_close before
// it sends SC_CLOSE.
struct closing_form : small_form {
  bool can_close() override {
    ++close_checks;
    return allow_close;
  }
  bool allow_close = false;
  int close_checks = 0;
};

}  // namespace

class orvo_window_proc : public form_fixture<closing_form> {};

// A dialog procedure hands back an ordinary result by storing it in DWLP_MSGRESULT and returning
// TRUE, but for WM_CTLCOLORSTATIC the return value itself is the result. 55 is a marker: it
// survives the call that returns 1234, and WM_SIZE then replaces it with 77.
TEST_F(orvo_window_proc, a_direct_result_message_returns_the_value_and_leaves_dwl_msgresult) {
  SetWindowLongPtrA(form.handle(), DWLP_MSGRESULT, 55);
  EXPECT_EQ(dialog_result(1234, WM_CTLCOLORSTATIC, form.handle(), true), 1234);
  EXPECT_EQ(GetWindowLongPtrA(form.handle(), DWLP_MSGRESULT), 55);
  EXPECT_EQ(dialog_result(77, WM_SIZE, form.handle(), true), TRUE);
  EXPECT_EQ(GetWindowLongPtrA(form.handle(), DWLP_MSGRESULT), 77);
  EXPECT_EQ(dialog_result(78, WM_SIZE, form.handle(), false), FALSE);
  EXPECT_EQ(GetWindowLongPtrA(form.handle(), DWLP_MSGRESULT), 78);
}

TEST_F(orvo_window_proc, a_handled_wm_size_puts_the_result_into_dwl_msgresult) {
  add_handler<W::ev::size>(form, [](const W::ev::size& e) {
    // The handler gets the event as const, so this cast is how its answer goes back: call_default
    // = false claims the message and result is the value for the sender.
    auto& size = const_cast<W::ev::size&>(e);
    size.call_default = false;
    size.result = 5;
  });
  // Called directly, because SendMessageA would go through the system's dialog window procedure,
  // which hands back DWLP_MSGRESULT in place of the TRUE tested here.
  EXPECT_EQ(dlg_proc(form.handle(), WM_SIZE, 0, MAKELPARAM(10, 10)), TRUE);
  EXPECT_EQ(GetWindowLongPtrA(form.handle(), DWLP_MSGRESULT), 5);
}

TEST_F(orvo_window_proc, a_handled_wm_ctlcolorstatic_is_returned_directly) {
  // Both extra handlers get the same event, so the 0x1234 written by the first is still there when
  // the second claims the message.
  form->extra_handlers.push_back([](ev::base& e) {
    if (e.msg == WM_CTLCOLORSTATIC) e.result = 0x1234;
  });
  // A plain event keeps call_default; the pre-event handler claims it.
  form->extra_handlers.push_back([](ev::base& e) {
    if (e.msg == WM_CTLCOLORSTATIC) e.call_default = false;
  });
  SetWindowLongPtrA(form.handle(), DWLP_MSGRESULT, 55);
  EXPECT_EQ(dlg_proc(form.handle(), WM_CTLCOLORSTATIC, 0, 0), 0x1234);
  EXPECT_EQ(GetWindowLongPtrA(form.handle(), DWLP_MSGRESULT), 55);
}

TEST_F(orvo_window_proc, a_detached_dialog_answers_0_with_dwl_msgresult_0) {
  const HWND dialog = form.handle();
  {
    // alive is changed under the object's lock, and the block ends before dlg_proc is called, so
    // this guard does not hold the lock during the dispatch.
    std::lock_guard<detail::critical_section> g(*form.object()->lock);
    form.object()->alive = false;
  }
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 55);
  EXPECT_EQ(dlg_proc(dialog, WM_SIZE, 0, 0), 0);
  EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_MSGRESULT), 0);
  {
    std::lock_guard<detail::critical_section> g(*form.object()->lock);
    form.object()->alive = true;
  }
}

TEST_F(orvo_window_proc, the_close_check_keeps_the_window_when_can_close_refuses) {
  SendMessageA(form.handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(object().close_checks, 1);
  EXPECT_TRUE(IsWindow(form.handle()));
  // With one of the four low bits set the check does not fire.
  SendMessageA(form.handle(), WM_SYSCOMMAND, SC_CLOSE | 0x2, 0);
  EXPECT_EQ(object().close_checks, 1);
  EXPECT_TRUE(IsWindow(form.handle()));
}

TEST_F(orvo_window_proc, the_close_check_destroys_the_window_when_can_close_allows) {
  const HWND dialog = form.handle();
  closing_form& f = object();
  f.allow_close = true;
  int closes = 0;
  add_handler<W::ev::close>(form, [&closes](const W::ev::close&) { ++closes; });
  SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(closes, 0);  // destroyed without a WM_CLOSE first
  EXPECT_FALSE(form.alive());
}

TEST_F(orvo_window_proc, an_exception_from_a_handler_answers_0_and_the_next_message_goes_on) {
  int moves = 0;
  // The first call throws the library's own type and the second a standard one, so both are tried.
  // Neither may leave the window procedure, since the frames above it can belong to the system.
  add_handler<W::ev::move>(form, [&moves](const W::ev::move&) {
    if (++moves == 1) throw orvo::exception("from a handler");
    throw std::logic_error("not an orvo exception");
  });
  int sizes = 0;
  add_handler<W::ev::size>(form, [&sizes](const W::ev::size&) { ++sizes; });
  EXPECT_EQ(dlg_proc(form.handle(), WM_MOVE, 0, 0), 0);
  EXPECT_EQ(dlg_proc(form.handle(), WM_MOVE, 0, 0), 0);
  SendMessageA(form.handle(), WM_SIZE, 0, 0);
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(sizes, 1);
  // A paint handler that throws: the window procedure answers and the program goes on.
  add_handler<W::ev::paint>(form, [](const W::ev::paint&) { throw orvo::exception("paint"); });
  // InvalidateRect just marks the area; UpdateWindow sends WM_PAINT at once, past the queue, if
  // there is something to paint, so the handler throws before IsWindow is asked.
  InvalidateRect(form.handle(), nullptr, TRUE);
  UpdateWindow(form.handle());
  EXPECT_TRUE(IsWindow(form.handle()));
}

TEST_F(orvo_window_proc, extra_handlers_run_between_pre_event_and_post_event) {
  std::vector<std::string> order;
  // The handlers filter on the message number because other messages can reach them too. The whole
  // vector is compared, so a handler run twice or out of order fails the case.
  form->extra_handlers.push_back([&order](ev::base& e) {
    if (e.msg == WM_USER + 3) order.push_back("extra 1");
  });
  form->extra_handlers.push_back([&order](ev::base& e) {
    if (e.msg == WM_USER + 3) order.push_back("extra 2");
  });
  SendMessageA(form.handle(), WM_USER + 3, 0, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"extra 1", "extra 2"}));
}

namespace {

// A plain window of its own class, made by the library.
LRESULT CALLBACK answering_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER + 9) return 4711;
  return DefWindowProcA(window, message, wparam, lparam);
}

const char* answering_class() {
  // The static's initialiser runs once, so the class is registered a single time however often the
  // name is asked for; registering the same name again would fail.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &answering_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "orvo_test_answering";
    RegisterClassA(&wc);
    return "orvo_test_answering";
  }();
  return name;
}

}  // namespace

TEST(orvo_window_proc_plain, a_plain_window_is_subclassed_and_keeps_its_answers) {
  wnd<window_top> w = new_window<window_base>(answering_class(), wnd_init());
  ASSERT_TRUE(w.alive());
  EXPECT_EQ(GetWindowLongPtrA(w.handle(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&wnd_proc));
  EXPECT_EQ(SendMessageA(w.handle(), WM_USER + 9, 0, 0), 4711);  // through the old procedure
  // A typed event claimed by a handler answers with its result.
  add_handler<W::ev::timer>(w, [](const W::ev::timer& e) {
    auto& t = const_cast<W::ev::timer&>(e);
    EXPECT_EQ(t.timer_id, 31);
    t.call_default = false;
    t.result = 8;
  });
  // No timer is running: WM_TIMER carries its id in wparam, so the handler sees timer_id 31, and
  // its result 8 comes back to the sender.
  EXPECT_EQ(SendMessageA(w.handle(), WM_TIMER, 31, 0), 8);
  // Copied beforehand, since a wnd gives a null handle once its window is destroyed and the lookup
  // below needs the old value.
  const HWND handle = w.handle();
  DestroyWindow(handle);
  EXPECT_TRUE(find_window(handle).empty());
}

TEST(orvo_window_proc_plain, create_plain_window_without_rect_is_100_by_100_at_0_0) {
  wnd<window_top> parent = new_window<window_base>("STATIC", wnd_init());
  wnd_init init;
  init.parent = parent.handle();
  init.style = WS_CHILD;
  // init gives no rect, which brings in the default of 100 by 100. The position of a WS_CHILD
  // window counts from the parent's client area, hence 0, 0.
  wnd<window_top> child = new_window<window_base>("STATIC", init);
  EXPECT_EQ(child->rect.get(), (types::rectangle{0, 0, 100, 100}));
  EXPECT_EQ(child->parent.get(), parent);
  DestroyWindow(parent.handle());
}

// ---- run_until ----

namespace {

// A thread timer: destroys the window in `to_destroy` from inside the loop under test.
// (Not found by title: other test programs show forms of the same title meanwhile.)
HWND to_destroy = nullptr;
void CALLBACK destroy_small_form(HWND, UINT, UINT_PTR id, DWORD) {
  // A timer set without a window is delivered by its thread's message loop, so DestroyWindow runs
  // on the thread that made the window, as it must. The timer would repeat; killing it first makes
  // it fire once.
  KillTimer(nullptr, id);
  if (to_destroy != nullptr) DestroyWindow(to_destroy);
}

}  // namespace

class orvo_run_until : public form_fixture<small_form> {};

TEST_F(orvo_run_until, returns_when_the_window_is_destroyed_and_a_posted_quit_does_not_end_it) {
  const HWND dialog = form.handle();
  to_destroy = dialog;
  // WM_QUIT makes GetMessage return 0, the usual end of a message loop. If run_until stopped
  // there, the window would still exist and the last check would fail.
  PostQuitMessage(0);
  // Destroyed from a timer, so the quit message is retrieved first.
  SetTimer(nullptr, 0, 30, &destroy_small_form);
  run_until(form, ev::destroy());
  EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(orvo_run_until, a_wait_on_a_child_ends_when_its_ancestor_is_destroyed) {
  wnd<window_top> edit = child_by_id(form, IDC_EDIT);
  // The form is destroyed, not the edit control waited on; since the awaited message does not
  // come, the loss of the window has to end the wait.
  to_destroy = form.handle();
  ev::base awaited;
  awaited.msg = WM_USER + 20;  // never sent
  SetTimer(nullptr, 0, 30, &destroy_small_form);
  run_until(edit, awaited);
  EXPECT_FALSE(IsWindow(edit.object()->handle));
}

TEST_F(orvo_run_until, ends_when_the_awaited_message_arrives) {
  ev::base awaited;
  awaited.msg = WM_USER + 21;
  PostMessageA(form.handle(), WM_USER + 21, 0, 0);
  run_until(form, awaited);
  EXPECT_TRUE(IsWindow(form.handle()));
  EXPECT_FALSE(form->waiting);
}

TEST_F(orvo_run_until, a_nested_wait_in_a_handler_returns_without_ending_the_outer_loop) {
  const HWND dialog = form.handle();
  bool inner_returned = false;
  add_handler<W::ev::timer>(form, [&](const W::ev::timer& t) {
    if (t.timer_id != 5) return;
    KillTimer(dialog, 5);
    // Inside a handler of the outer loop: wait for the form's next timer event.
    SetTimer(dialog, 6, 20, nullptr);
    run_until(form, W::ev::timer());
    KillTimer(dialog, 6);
    inner_returned = true;
    to_destroy = dialog;
    SetTimer(nullptr, 0, 50, &destroy_small_form);
  });
  SetTimer(dialog, 5, 20, nullptr);
  run_until(form, ev::destroy());
  EXPECT_TRUE(inner_returned);
  EXPECT_FALSE(IsWindow(dialog)) << "the outer loop ended while the form was still open";
}

// A typed event made by its default constructor names no message; the wait is for its class,
// whichever of its messages makes it. Each case posts one message to the form and waits for
// the event; a thread timer destroys the form after 10 s, so a wait that does not end shows
// as a failure instead of a hang.
namespace {

template <class E>
bool wait_for_event_of(const wnd<window_top>& form, UINT message, WPARAM wparam, UINT deadline_ms = 10000) {
  to_destroy = form.handle();
  const UINT_PTR deadline = SetTimer(nullptr, 0, deadline_ms, &destroy_small_form);
  PostMessageA(form.handle(), message, wparam, 0);
  run_until(form, E());
  KillTimer(nullptr, deadline);
  return IsWindow(form.object()->handle) != FALSE;
}

}  // namespace

TEST_F(orvo_run_until, a_typed_event_ends_the_wait_by_any_of_its_messages) {
  EXPECT_TRUE(wait_for_event_of<W::ev::key_press>(form, WM_KEYUP, VK_F2)) << "WM_KEYUP (key_press)";
  EXPECT_TRUE(wait_for_event_of<W::ev::key_press>(form, WM_SYSKEYDOWN, VK_F3)) << "WM_SYSKEYDOWN (key_press)";
  EXPECT_TRUE(wait_for_event_of<W::ev::char_>(form, WM_CHAR, 'x')) << "WM_CHAR (char_)";
  EXPECT_TRUE(wait_for_event_of<W::ev::mouse_move>(form, WM_MOUSEMOVE, 0)) << "WM_MOUSEMOVE (mouse_move)";
  EXPECT_TRUE(wait_for_event_of<W::ev::timer>(form, WM_TIMER, 77)) << "WM_TIMER (timer)";
  // A message of another class to the same window does not end it: the wait then ends only
  // through the deadline (here half a second), with the form destroyed.
  EXPECT_FALSE(wait_for_event_of<W::ev::close>(form, WM_CHAR, 'y', 500)) << "WM_CHAR for a close wait";
}
