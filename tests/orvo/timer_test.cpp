// orvo::timer on a real form: its ticks arrive on the form's thread while the thread pumps
// messages, and none after it is stopped or destroyed.
#include <gtest/gtest.h>

#include "form_fixture.hpp"
#include "orvo/core/timer.hpp"
#include "real_input.hpp"

using namespace orvo;

class orvo_timer : public orvo_test::form_fixture<orvo_test::small_form> {};

TEST_F(orvo_timer, ticks_until_stopped) {
  int ticks = 0;
  const DWORD thread = GetCurrentThreadId();
  bool on_thread = true;
  orvo::timer t(form, 20, [&] {
    ++ticks;
    on_thread = on_thread && GetCurrentThreadId() == thread;
  });
  EXPECT_TRUE(t.running());
  EXPECT_TRUE(orvo_test::pump_until([&] { return ticks >= 3; }));
  EXPECT_TRUE(on_thread);
  t.stop();
  EXPECT_FALSE(t.running());
  const int stopped_at = ticks;

  // A second timer as the clock: five of its ticks, and none of the stopped one's.
  int clock = 0;
  orvo::timer second(form, 20, [&] { ++clock; });
  EXPECT_NE(second.id(), t.id());
  EXPECT_TRUE(orvo_test::pump_until([&] { return clock >= 5; }));
  EXPECT_EQ(ticks, stopped_at);
}

TEST_F(orvo_timer, a_destroyed_timer_stops_and_a_moved_one_goes_on) {
  int ticks = 0;
  orvo::timer moved;
  {
    orvo::timer first(form, 20, [&] { ++ticks; });
    moved = std::move(first);
  }
  EXPECT_TRUE(moved.running());
  EXPECT_TRUE(orvo_test::pump_until([&] { return ticks >= 2; }));

  int other = 0;
  {
    orvo::timer gone(form, 20, [&] { ++other; });
  }
  moved.stop();
  int clock = 0;
  orvo::timer second(form, 20, [&] { ++clock; });
  EXPECT_TRUE(orvo_test::pump_until([&] { return clock >= 5; }));
  EXPECT_EQ(other, 0);
}

TEST(orvo_timer_without_window, throws_for_an_empty_window) {
  EXPECT_THROW(orvo::timer(wnd<window_top>(), 10, [] {}), orvo::exception);
}
