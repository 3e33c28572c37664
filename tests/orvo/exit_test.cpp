// A program ends while windows are still at work: another thread runs a form, creating and
// destroying windows and handling messages, when the main thread returns from main. Returning
// from main destroys the program's static objects (exit) while that thread goes on, until the
// system ends the process; the library's process-wide state must stay usable meanwhile, so the
// program ends with status 0 and no crash (the test runner fails a program that crashes on its
// way out after its tests passed). The tests themselves only get that thread going.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "form_fixture.hpp"
#include "orvo/core/layout.hpp"
#include "real_input.hpp"

using namespace orvo;

namespace {

const UINT ping = WM_APP + 9;
std::atomic<int> pings(0);

// The busy thread: a form that answers every ping with a child window made and destroyed
// (the creation hooks, the registry, the object's handlers) and the next ping.
void run_busy_form() {
  wnd<window_top> f = new_<orvo_test::small_form>();
  const HWND form = f.handle();
  add_handler<ev::base>(f, [form](const ev::base& e) {
    if (e.msg != ping) return;
    const HWND child = CreateWindowExA(0, "STATIC", "busy", WS_CHILD, 0, 0, 10, 10, form, nullptr, nullptr, nullptr);
    if (child != nullptr) DestroyWindow(child);
    ++pings;
    PostMessageA(form, ping, 0, 0);
  });
  PostMessageA(form, ping, 0, 0);
  run_until(f, ev::destroy());
}

// The busy thread of the layouts: every message of a window routed by the library reads the
// layout records (its size, its minimum size, its end), so a form that is resized with an
// anchored child and a minimum size, and answers every ping with a child that gets a minimum
// size of its own and is destroyed, reads, adds and erases records all the time.
void run_resized_form() {
  wnd<window_top> f = new_<orvo_test::small_form>();
  const HWND form = f.handle();
  set_minimum_size(f, types::size{100, 80});
  anchor_to_parent(child_by_id(f, IDC_EDIT), anchor::left | anchor::right | anchor::top);
  add_handler<ev::base>(f, [form](const ev::base& e) {
    if (e.msg != ping) return;
    const HWND child = CreateWindowExA(0, "STATIC", "busy", WS_CHILD, 0, 0, 10, 10, form, nullptr, nullptr, nullptr);
    if (child != nullptr) {
      set_minimum_size(window_from_handle(child), types::size{5, 5});
      DestroyWindow(child);
    }
    const int width = 300 + (pings.load() % 2) * 40;
    SetWindowPos(form, nullptr, 0, 0, width, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ++pings;
    PostMessageA(form, ping, 0, 0);
  });
  PostMessageA(form, ping, 0, 0);
  run_until(f, ev::destroy());
}

}  // namespace

TEST(orvo_exit, the_program_ends_cleanly_while_another_thread_resizes_a_form_with_a_layout) {
  std::thread(&run_resized_form).detach();
  EXPECT_TRUE(orvo_test::pump_until([] { return pings.load() >= 200; }, 20000));
}

TEST(orvo_exit, the_program_ends_cleanly_while_another_thread_still_runs_a_form) {
  std::thread(&run_busy_form).detach();
  // Well under way before the main thread returns.
  EXPECT_TRUE(orvo_test::pump_until([] { return pings.load() >= 200; }, 20000));
}
