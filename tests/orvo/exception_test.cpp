// The library's exception class and its texts, and the common-controls version check.
#include <gtest/gtest.h>

#include <stdexcept>

#include "form_fixture.hpp"
#include "orvo/core/common_controls.hpp"

using namespace orvo;

TEST(orvo_exception, what_is_the_exact_text_and_message_a_copy) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {error_text::invalid_window_creation, "invalid window creation - it should be created with new_"},
      {error_text::invalid_window, "invalid window"},
      {error_text::wnd_cast_failed, "wnd_cast failed"},
      {error_text::child_not_found, "child not found"},
      {error_text::invalid_window_handle, "invalid window handle"},
      {error_text::could_not_create_window, "could not create window for handle"},
      {error_text::foreign_process_window, "cannot subclass a window created by another process"},
  };
  // Each text goes through a fresh exception, so both what() and the message member are checked
  // against a literal written out here, not against the constant itself.
  for (const auto& c : cases) {
    const orvo::exception e(c.text);
    EXPECT_STREQ(e.what(), c.expected);
    EXPECT_EQ(e.message, c.expected);
  }
}

TEST(orvo_exception, is_caught_as_each_of_its_bases) {
  wnd<window_top> empty;
  // FAIL() sits inside the try, so a cast that returns normally fails the test. Without it the
  // catch block would simply be skipped and the test would pass.
  try {
    wnd_cast<ctrl::button>(empty);
    FAIL() << "wnd_cast of an empty wnd returned";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "wnd_cast failed");
  }
  // EXPECT_THROW accepts a class derived from the named type, so these two lines check inheritance
  // and not the exact type thrown.
  EXPECT_THROW(wnd_cast<ctrl::button>(empty), exception_base<char>);
  EXPECT_THROW(wnd_cast<ctrl::button>(empty), std::exception);
}

TEST(orvo_exception, child_by_id_outside_a_window_procedure_reaches_the_caller) {
  HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  try {
    // The parent was just created and has no children, so any id, 4711 included, has to take the
    // not-found path.
    child_by_id(parent, 4711);
    FAIL() << "child_by_id found a child that does not exist";
  } catch (const orvo::exception& e) {
    EXPECT_STREQ(e.what(), "child not found");
  }
  DestroyWindow(parent);
}

TEST(orvo_common_controls, the_32bit_up_down_messages_come_with_version_5_80) {
  const struct {
    DWORD major, minor;
    bool uses_32bit;
  } cases[] = {{6, 0, true}, {5, 81, true}, {5, 80, true}, {5, 79, false}, {4, 72, false}, {0, 0, false}};
  // The rows bracket the limit: 5.79 is false, 5.80 true. 6.0 is true although its minor number is
  // below 80, so minor may only be compared when major is 5.
  for (const auto& c : cases) {
    common_controls_version_info v{20, c.major, c.minor, 0, 0};
    EXPECT_EQ(uses_32bit_up_down_messages(v), c.uses_32bit) << c.major << "." << c.minor;
  }
}

TEST(orvo_common_controls, the_version_is_read_at_start_up_and_the_classes_are_registered) {
  EXPECT_EQ(common_controls_version.size, 20u);
  EXPECT_GE(common_controls_version.major, 5u);
  WNDCLASSA wc;
  // Only the result of the lookup matters: it succeeds when the class is registered, and the
  // contents of wc are not examined.
  EXPECT_TRUE(GetClassInfoA(nullptr, "SysListView32", &wc));
  EXPECT_TRUE(GetClassInfoA(nullptr, "SysDateTimePick32", &wc));
}
