// Windows on two threads: one thread making forms while another's handlers read control
// properties, handlers added from a second thread while the window dispatches, and a handler
// reading a property of a window of another thread that runs the library's loop. Each case
// must finish; a case that hangs ends the test program with a failure after 30 s.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "form_fixture.hpp"

using namespace orvo;
using orvo_test::pump_messages;
using W = handle_events::window_top;

namespace {

// Runs the body on a thread of its own and waits for it; a deadlock cannot be undone, so
// after 30 s the test program ends, failing.
void expect_finishes(const char* what, const std::function<void()>& body) {
  const HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread runner([&] {
    body();
    SetEvent(done);
  });
  if (WaitForSingleObject(done, 30000) != WAIT_OBJECT_0) {
    std::fprintf(stderr, "FAILED: %s did not finish within 30 s (deadlock)\n", what);
    std::fflush(stderr);
    std::_Exit(1);
  }
  runner.join();
  CloseHandle(done);
}

}  // namespace

TEST(orvo_threads, a_thread_making_forms_and_one_reading_properties_in_handlers_both_finish) {
  expect_finishes("making forms beside handlers that read item_count", [] {
    std::atomic<bool> reader_ready{false}, maker_done{false};
    int reads = 0;
    std::thread reader([&] {
      wnd<window_top> form = new_<orvo_test::all_controls_form>();
      wnd<ctrl::list> list = wnd_cast<ctrl::list>(child_by_id(form, IDC_LIST));
      add_handler<W::ev::timer>(form, [&reads, list](const W::ev::timer&) {
        if (list->item_count >= 0) ++reads;
      });
      reader_ready = true;
      while (!maker_done) SendMessageA(form.handle(), WM_TIMER, 1, 0);
      DestroyWindow(form.handle());
      pump_messages();
    });
    while (!reader_ready) Sleep(1);
    for (int i = 0; i < 30; ++i) {
      wnd<window_top> made = new_<orvo_test::all_controls_form>();
      DestroyWindow(made.handle());
      pump_messages();
    }
    maker_done = true;
    reader.join();
    EXPECT_GT(reads, 0);
  });
}

TEST(orvo_threads, handlers_added_from_another_thread_while_the_window_dispatches) {
  // Enough handlers that the list's storage is moved to a new block many times, the last
  // moves being long ones, while the window's thread runs the list over and over.
  static constexpr int handlers = 100000;
  expect_finishes("adding handlers while dispatching", [] {
    wnd<window_top> form = new_<orvo_test::small_form>();
    std::atomic<int> added{0};
    std::atomic<long> calls{0};
    std::thread adder([&] {
      for (int i = 0; i < handlers; ++i) {
        add_handler<W::ev::timer>(form, [&calls](const W::ev::timer&) { ++calls; });
        ++added;
      }
    });
    int dispatches = 0;
    while (added < handlers) {
      SendMessageA(form.handle(), WM_TIMER, 1, 0);
      ++dispatches;
    }
    adder.join();
    calls = 0;
    SendMessageA(form.handle(), WM_TIMER, 1, 0);
    EXPECT_EQ(calls, handlers);  // every handler added is on the list once
    EXPECT_GT(dispatches, 1) << "the list was never run while handlers were added";
    DestroyWindow(form.handle());
    pump_messages();
  });
}

TEST(orvo_threads, a_handler_reads_a_property_of_a_window_whose_thread_runs_the_library_loop) {
  expect_finishes("a handler reading another thread's window", [] {
    std::atomic<HWND> other{nullptr};
    wnd<window_top> other_form;
    std::thread owner([&] {
      other_form = new_<orvo_test::small_form>();
      other = other_form.handle();
      run_until(other_form, ev::destroy());
    });
    while (other == nullptr) Sleep(1);
    wnd<window_top> form = new_<orvo_test::small_form>();
    std::string read;
    add_handler<W::ev::timer>(form, [&](const W::ev::timer&) { read = other_form->text.get(); });
    SendMessageA(form.handle(), WM_TIMER, 1, 0);
    EXPECT_EQ(read, "orvo small form");
    PostMessageA(other, WM_SYSCOMMAND, SC_CLOSE, 0);  // its own thread closes it
    owner.join();
    DestroyWindow(form.handle());
    pump_messages();
  });
}
