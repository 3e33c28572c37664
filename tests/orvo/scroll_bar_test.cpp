// ctrl::scroll_bar on real scroll bar controls under Wine.

#include <gtest/gtest.h>

#include <windows.h>

#include "control_test_window.hpp"
#include "orvo/controls/scroll_bar.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::scroll_bar;

class scroll_bar_control : public ::testing::Test {
 protected:
  wnd<scroll_bar> make_bar() {
    return window.add_control<scroll_bar>("SCROLLBAR", SBS_HORZ, "", RECT{10, 10, 310, 30});
  }
  // Whether the arrows at both ends are unavailable (rgstate 1 and 5 of SCROLLBARINFO).
  static bool arrows_disabled(HWND bar) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(bar, OBJID_CLIENT, &info);
    return (info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) && (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE);
  }

  orvo_test::control_test_window window;
};

TEST_F(scroll_bar_control, info_of_the_control_itself) {
  auto bar = make_bar();
  orvo::types::scroll_info written;
  written.min = 0;
  written.max = 200;
  written.page = 20;
  written.pos = 75;
  bar->info = written;
  const orvo::types::scroll_info read = bar->info;
  EXPECT_EQ(read.min, 0);
  EXPECT_EQ(read.max, 200);
  EXPECT_EQ(read.page, 20);
  EXPECT_EQ(read.pos, 75);
  EXPECT_EQ(GetScrollPos(bar.handle(), SB_CTL), 75);
}

TEST_F(scroll_bar_control, arrows_and_visibility) {
  auto bar = make_bar();
  bar->info = orvo::types::scroll_info{0, 100, 10, 50, 0};
  ASSERT_FALSE(arrows_disabled(bar.handle()));
  bar->arrows_enabled = false;
  EXPECT_TRUE(arrows_disabled(bar.handle()));
  bar->arrows_enabled = true;
  EXPECT_FALSE(arrows_disabled(bar.handle()));

  // The test window itself is not shown, so the bar's own WS_VISIBLE bit tells.
  const auto shown = [&] { return (GetWindowLongPtrA(bar.handle(), GWL_STYLE) & WS_VISIBLE) != 0; };
  bar->bar_visible = false;
  EXPECT_FALSE(shown());
  bar->bar_visible = true;
  EXPECT_TRUE(shown());
}

}  // namespace
