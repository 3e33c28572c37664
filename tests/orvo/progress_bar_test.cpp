// ctrl::progress_bar on real progress bars under Wine.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "control_test_window.hpp"
#include "orvo/controls/progress_bar.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::progress_bar;
using orvo::types::color;

// Every test makes its own bar and compares what the properties read with what the control does or
// reports when sent raw progress-bar messages.
class progress_bar_control : public ::testing::Test {
 protected:
  wnd<progress_bar> make_bar() {
    return window.add_control<progress_bar>(PROGRESS_CLASSA, 0, "", RECT{10, 10, 310, 30});
  }
  // The colour the bar has now, by the exchange a test can make itself.
  static DWORD current(HWND bar, UINT set_message) {
    // The set message returns the colour it replaces, so sending 0 fetches the present one. The
    // second message must follow to put it back, or the bar would be left black.
    const DWORD previous = static_cast<DWORD>(SendMessageA(bar, set_message, 0, 0));
    SendMessageA(bar, set_message, 0, previous);
    return previous;
  }

  orvo_test::control_test_window window;
};

TEST_F(progress_bar_control, range_writes_keep_the_other_limit) {
  auto bar = make_bar();
  EXPECT_EQ(bar->minimum, 0);
  EXPECT_EQ(bar->maximum, 100);
  bar->minimum = 10;
  EXPECT_EQ(bar->minimum, 10);
  EXPECT_EQ(bar->maximum, 100);
  // A range packed into two 16-bit halves could hold at most 65535, so this value passes only if
  // full 32-bit limits are sent.
  bar->maximum = 70000;  // past 16 bits
  EXPECT_EQ(bar->minimum, 10);
  EXPECT_EQ(bar->maximum, 70000);
}

TEST_F(progress_bar_control, position_and_step) {
  auto bar = make_bar();
  bar->position = 40;
  EXPECT_EQ(bar->position, 40);
  bar->step = 15;
  SendMessageA(bar.handle(), PBM_STEPIT, 0, 0);
  // One step moves the bar from 40 by 15 to 55.
  EXPECT_EQ(bar->position, 55);
}

TEST_F(progress_bar_control, color_reads_leave_the_color_unchanged) {
  auto bar = make_bar();
  EXPECT_EQ(bar->bar_color, color::none) << "the system's colour at first";
  EXPECT_EQ(current(bar.handle(), PBM_SETBARCOLOR), CLR_DEFAULT) << "still the default";

  bar->bar_color = color::rgb(0x11, 0x22, 0x33);
  bar->background_color = color::rgb(0x44, 0x55, 0x66);
  // Read twice, because a read that left another colour behind would be seen only by the next one.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(bar->bar_color, color::rgb(0x11, 0x22, 0x33));
    EXPECT_EQ(bar->background_color, color::rgb(0x44, 0x55, 0x66));
  }
  // A COLORREF has red in its lowest byte, so rgb(0x11, 0x22, 0x33) is 0x332211.
  EXPECT_EQ(current(bar.handle(), PBM_SETBARCOLOR), 0x332211u);
  EXPECT_EQ(current(bar.handle(), PBM_SETBKCOLOR), 0x665544u);

  bar->bar_color = color::none;
  EXPECT_EQ(current(bar.handle(), PBM_SETBARCOLOR), CLR_DEFAULT);
}

}  // namespace
