// ctrl::spin_button on real up-down controls under Wine.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "control_test_window.hpp"
#include "message_recorder.hpp"
#include "orvo/controls/spin_button.hpp"
#include "orvo/core/common_controls.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::spin_button;

class spin_button_control : public ::testing::Test {
 protected:
  // The version is a global of the library. It is put back after each test, even one that an
  // ASSERT ended early, so a pretended version cannot leak into the next test.
  void TearDown() override { orvo::common_controls_version = saved_version; }

  wnd<spin_button> make_spin() {
    return window.add_control<spin_button>(UPDOWN_CLASSA, 0, "", RECT{120, 10, 140, 40});
  }
  // Makes the library believe in another common controls version; the control that is really
  // loaded stays the same.
  static void set_version(DWORD major, DWORD minor) {
    orvo::common_controls_version = orvo::common_controls_version_info{20, major, minor, 0, 0};
  }

  // Read when the test object is built, before the test body can change the global.
  const orvo::common_controls_version_info saved_version = orvo::common_controls_version;
  orvo_test::control_test_window window;
};

TEST_F(spin_button_control, three_accelerators_read_back) {
  auto s = make_spin();
  const std::vector<spin_button::accel> written = {{0, 1}, {2, 5}, {5, 20}};
  s->accelerators = written;
  const std::vector<spin_button::accel> read = s->accelerators;
  // Stops here on a wrong count, because the loop indexes written by the size of read.
  ASSERT_EQ(read.size(), 3u);
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].seconds, written[i].seconds) << i;
    EXPECT_EQ(read[i].increment, written[i].increment) << i;
  }
}

// The 32-bit messages start at version 5.80. The cases 5.80 and 5.79 stand on either side of that
// limit, so comparing the major number alone would fail here, and an unreadable version takes the
// 16-bit messages.
TEST_F(spin_button_control, position_uses_the_messages_of_the_common_controls_version) {
  struct {
    DWORD major, minor;
    UINT set, get;
  } const cases[] = {
      {6, 0, UDM_SETPOS32, UDM_GETPOS32},
      {5, 80, UDM_SETPOS32, UDM_GETPOS32},
      {5, 79, UDM_SETPOS, UDM_GETPOS},
      {4, 72, UDM_SETPOS, UDM_GETPOS},
      {0, 0, UDM_SETPOS, UDM_GETPOS},  // the version could not be read
  };
  // Without a buddy the 16-bit message flags an error in the high word of its answer.
  auto s = make_spin();
  // Sent directly, so the range does not depend on the pretended version. It must contain 42,
  // since an up-down control clamps a position outside its range.
  SendMessageA(s.handle(), UDM_SETRANGE32, 0, 1000);
  for (const auto& c : cases) {
    set_version(c.major, c.minor);
    // A new recorder for each case, so the expected count of one message belongs to that case
    // alone.
    orvo_test::message_recorder recorder(s.handle());
    s->position = 42;
    EXPECT_EQ(s->position.get(), 42);
    // The message of the other width must not appear at all; reading back 42 would not reveal that
    // both had been sent.
    const UINT other_set = c.set == UDM_SETPOS ? UDM_SETPOS32 : UDM_SETPOS;
    const UINT other_get = c.get == UDM_GETPOS ? UDM_GETPOS32 : UDM_GETPOS;
    EXPECT_EQ(recorder.of(c.set).size(), 1u) << c.major << "." << c.minor;
    EXPECT_EQ(recorder.of(c.get).size(), 1u) << c.major << "." << c.minor;
    EXPECT_TRUE(recorder.of(other_set).empty()) << c.major << "." << c.minor;
    EXPECT_TRUE(recorder.of(other_get).empty()) << c.major << "." << c.minor;
  }
}

TEST_F(spin_button_control, range_base_and_buddy) {
  auto s = make_spin();
  s->minimum = -20;
  // The up-down control takes both limits in one message, so writing one has to carry the other
  // along. 100000 does not fit into 16 bits and would not survive the older range messages.
  s->maximum = 100000;
  EXPECT_EQ(s->minimum, -20);
  EXPECT_EQ(s->maximum, 100000) << "writing the maximum kept the minimum";
  s->minimum = 5;
  EXPECT_EQ(s->maximum, 100000) << "writing the minimum kept the maximum";

  s->base = 16;
  EXPECT_EQ(s->base, 16);

  const wnd<orvo::window_top> edit =
      orvo::window_from_handle(window.add("EDIT", WS_BORDER, "", RECT{10, 10, 110, 35}));
  s->buddy = edit;
  EXPECT_EQ(s->buddy.get(), edit);
  // An empty wnd removes the buddy, and the property then reads as an empty wnd again.
  s->buddy = wnd<orvo::window_top>();
  EXPECT_TRUE(s->buddy.get().empty());
}

}  // namespace
