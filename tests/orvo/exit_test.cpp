// A program ends while windows are still at work: another thread runs a form, creating and
// destroying windows and handling messages, when the main thread returns from main. Returning
// from main destroys the program's static objects (exit) while that thread goes on, until the
// system ends the process; the library's process-wide state must stay usable meanwhile, so the
// program ends with status 0 and no crash (the test runner fails a program that crashes on its
// way out after its tests passed). The test itself only gets that thread going.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "form_fixture.hpp"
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

}  // namespace

TEST(orvo_exit, the_program_ends_cleanly_while_another_thread_still_runs_a_form) {
  std::thread(&run_busy_form).detach();
  // Well under way before the main thread returns.
  EXPECT_TRUE(orvo_test::pump_until([] { return pings.load() >= 200; }, 20000));
}
