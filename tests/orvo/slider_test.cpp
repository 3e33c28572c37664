// ctrl::slider on real trackbars under Wine.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "control_test_window.hpp"
#include "message_recorder.hpp"
#include "orvo/controls/slider.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::slider;

class slider_control : public ::testing::Test {
 protected:
  // The result is the typed wnd, and the extra style is needed only by tests that use a feature
  // the trackbar leaves off by default.
  wnd<slider> make_slider(DWORD style = 0) {
    return window.add_control<slider>(TRACKBAR_CLASSA, style, "", RECT{60, 10, 360, 40});
  }
  // Returns the bare handle; the buddy test wraps it through window_from_handle, as a buddy is
  // given as a wnd.
  HWND make_label(const char* text) {
    return window.add("STATIC", 0, text, RECT{10, 60, 50, 80});
  }

  orvo_test::control_test_window window;
};

// TBS_ENABLESELRANGE is required, since a trackbar without it keeps no selection range. The
// position 120 and the selection 10 to 90 lie inside -50 to 250, so the control has no reason to
// clamp them.
TEST_F(slider_control, sizes_range_position_and_selection) {
  auto s = make_slider(TBS_ENABLESELRANGE);
  s->minimum = -50;
  s->maximum = 250;
  EXPECT_EQ(s->minimum, -50);
  EXPECT_EQ(s->maximum, 250);
  s->position = 120;
  EXPECT_EQ(s->position, 120);
  s->line_size = 3;
  s->page_size = 25;
  EXPECT_EQ(s->line_size, 3);
  EXPECT_EQ(s->page_size, 25);
  s->selection_start = 10;
  s->selection_end = 90;
  EXPECT_EQ(s->selection_start, 10);
  EXPECT_EQ(s->selection_end, 90);

  // A trackbar has no message that reads the tick frequency back, so the message sent to it is
  // checked instead.
  orvo_test::message_recorder recorder(s.handle());
  s->tic_frequency = 50;
  const auto sent = recorder.of(TBM_SETTICFREQ);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].wparam, 50u);
}

TEST_F(slider_control, buddies_and_an_empty_wnd_removes_one) {
  auto s = make_slider();
  const wnd<orvo::window_top> left = orvo::window_from_handle(make_label("L"));
  const wnd<orvo::window_top> right = orvo::window_from_handle(make_label("R"));
  s->left_buddy = left;
  s->right_buddy = right;
  EXPECT_EQ(s->left_buddy.get(), left);
  EXPECT_EQ(s->right_buddy.get(), right);
  // Top and bottom are the same two ends.
  EXPECT_EQ(s->top_buddy.get(), left);
  EXPECT_EQ(s->bottom_buddy.get(), right);

  s->left_buddy = wnd<orvo::window_top>();
  EXPECT_TRUE(s->left_buddy.get().empty());
  // TRUE asks for the left or top buddy; the control itself must have let go of it, not just the
  // property.
  EXPECT_EQ(SendMessageA(s.handle(), TBM_GETBUDDY, TRUE, 0), 0);
  EXPECT_EQ(s->right_buddy.get(), right) << "the other end keeps its buddy";

  // Removing through bottom_buddy and reading through right_buddy shows again that both names
  // reach one end.
  s->bottom_buddy = wnd<orvo::window_top>();
  EXPECT_TRUE(s->right_buddy.get().empty());
}

}  // namespace
