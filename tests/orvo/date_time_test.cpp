// ctrl::date_time on real date and time pickers under Wine. This program runs with
// TZ=America/New_York, so local time and UTC differ by 4 or 5 hours.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "control_test_window.hpp"
#include "message_recorder.hpp"
#include "orvo/controls/date_time.hpp"
#include "orvo/base/exception.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::date_time;
using orvo::types::color;
using orvo::types::month_cal_color;
using orvo::types::time_value;

// Both values are UTC seconds, one on each side of the daylight saving change: under New York time
// this one shows as 07:00 (UTC-5) and the next as 08:01:05 (UTC-4). A conversion with one fixed
// offset would get one of them wrong.
constexpr time_value winter_noon = 1768478400;  // 2026-01-15 12:00:00 UTC
constexpr time_value summer_value = 1782907265;  // 2026-07-01 12:01:05 UTC

class date_time_control : public ::testing::Test {
 protected:
  void SetUp() override {
    // Bias is in minutes with UTC = local + Bias, so 300 is five hours. It leaves out the daylight
    // part, so the check holds in summer too. A failed ASSERT here keeps the test body from
    // running.
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    ASSERT_EQ(zone.Bias, 300) << "the test expects TZ=America/New_York";
  }
  wnd<date_time> make_picker(DWORD style = 0) {
    return window.add_control<date_time>(DATETIMEPICK_CLASSA, style, "", RECT{10, 10, 210, 35});
  }
  // Asks the control directly, past the library's own conversion, and gets local time. The
  // message's result is dropped, so use this only on a picker that holds a date.
  static SYSTEMTIME shown(HWND picker) {
    SYSTEMTIME st{};
    SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    return st;
  }

  // gtest makes a new fixture object for each test, so no picker or setting carries over to the
  // next one.
  orvo_test::control_test_window window;
};

TEST_F(date_time_control, time_round_trips_and_shows_the_local_date) {
  auto picker = make_picker();
  picker->time = summer_value;
  EXPECT_EQ(picker->time, summer_value);
  const SYSTEMTIME summer = shown(picker.handle());
  EXPECT_EQ(summer.wYear, 2026);
  EXPECT_EQ(summer.wMonth, 7);
  EXPECT_EQ(summer.wDay, 1);
  EXPECT_EQ(summer.wHour, 8);  // EDT
  EXPECT_EQ(summer.wMinute, 1);
  EXPECT_EQ(summer.wSecond, 5);

  picker->time = winter_noon;
  EXPECT_EQ(picker->time, winter_noon);
  EXPECT_EQ(shown(picker.handle()).wHour, 7);  // EST
}

TEST_F(date_time_control, show_none_picker_reads_0_while_unchecked_and_0_clears_it) {
  auto picker = make_picker(DTS_SHOWNONE);
  picker->time = winter_noon;
  // Left unset on purpose: only the message's return value, valid or none, is checked below.
  SYSTEMTIME st;
  EXPECT_EQ(SendMessageA(picker.handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)),
            GDT_VALID);
  EXPECT_EQ(picker->time, winter_noon);

  picker->time = 0;
  EXPECT_EQ(SendMessageA(picker.handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)),
            GDT_NONE);
  EXPECT_EQ(picker->time, 0);

  // Checked again by the user's way of it: a valid date sent to the control.
  SYSTEMTIME date{};
  date.wYear = 2026;
  date.wMonth = 1;
  date.wDay = 15;
  // 07:00 EST is 12:00 UTC, and the minutes and seconds stay zero, which gives exactly
  // winter_noon.
  date.wHour = 7;
  SendMessageA(picker.handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date));
  EXPECT_EQ(picker->time, winter_noon);
}

TEST_F(date_time_control, range_limits_read_back_and_keep_each_other) {
  auto picker = make_picker();
  EXPECT_EQ(picker->minimum, -1) << "no limit set";
  EXPECT_EQ(picker->maximum, -1) << "no limit set";

  picker->minimum = winter_noon;
  picker->maximum = summer_value;
  EXPECT_EQ(picker->minimum, winter_noon);
  EXPECT_EQ(picker->maximum, summer_value);

  // One day later, still below the maximum. The control takes both limits in one range message, so
  // writing one must carry the other along.
  picker->minimum = winter_noon + 86400;
  EXPECT_EQ(picker->minimum, winter_noon + 86400);
  EXPECT_EQ(picker->maximum, summer_value) << "writing the minimum kept the maximum";

  SYSTEMTIME range[2] = {};
  EXPECT_EQ(SendMessageA(picker.handle(), DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)),
            GDTR_MIN | GDTR_MAX);
  // Element 0 is the minimum and element 1 the maximum; July is the month of summer_value.
  EXPECT_EQ(range[1].wMonth, 7);
}

TEST_F(date_time_control, values_without_a_date_are_refused) {
  auto picker = make_picker();
  picker->time = winter_noon;
  try {
    // Windows file times begin at 1601-01-01 UTC, which is -11644473600 in Unix seconds; this is
    // one second earlier.
    picker->time = -11644473601LL;  // before 1601
    FAIL() << "no exception";
  } catch (const orvo::exception& e) {
    EXPECT_STREQ(e.what(), "time value out of range");
  }
  // A refused write must leave the earlier time in place.
  EXPECT_EQ(picker->time, winter_noon);
  EXPECT_THROW(picker->maximum = -11644473601LL, orvo::exception);
}

TEST_F(date_time_control, calendar_is_the_drop_down_while_it_is_open) {
  auto picker = make_picker();
  EXPECT_TRUE(picker->calendar.get().empty()) << "closed";

  // A click on the drop-down button opens the calendar.
  RECT client;
  GetClientRect(picker.handle(), &client);
  // Mouse messages take client coordinates: 5 pixels in from the right edge, at half the height,
  // lies on the drop-down button.
  const LPARAM at = MAKELPARAM(client.right - 5, client.bottom / 2);
  SendMessageA(picker.handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(picker.handle(), WM_LBUTTONUP, 0, at);
  const wnd<orvo::ctrl::month_cal> calendar = picker->calendar;
  // Fatal, because the calendar is dereferenced below.
  ASSERT_FALSE(calendar.empty()) << "open";
  EXPECT_EQ(calendar.handle(),
            reinterpret_cast<HWND>(SendMessageA(picker.handle(), DTM_GETMONTHCAL, 0, 0)));
  EXPECT_GE(calendar->month_delta, 1) << "the calendar answers its own properties";
}

TEST_F(date_time_control, calendar_colors_and_font_of_the_drop_down) {
  auto picker = make_picker();
  picker->calendar_color[month_cal_color::title_background] = color::rgb(0x12, 0x34, 0x56);
  EXPECT_EQ(picker->calendar_color.get(month_cal_color::title_background),
            color::rgb(0x12, 0x34, 0x56));
  // A COLORREF is laid out as 0xBBGGRR, so red 0x12, green 0x34, blue 0x56 reads as 0x563412.
  EXPECT_EQ(SendMessageA(picker.handle(), DTM_GETMCCOLOR, MCSC_TITLEBK, 0), 0x563412);

  HFONT font = CreateFontA(20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  ASSERT_NE(font, nullptr);
  // Makes sure the font is not already in use, or the checks after the write would prove nothing.
  EXPECT_NE(picker->calendar_font.get().handle(), font);
  picker->calendar_font = orvo::types::temporary_font(font);
  EXPECT_EQ(picker->calendar_font.get().handle(), font);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(picker.handle(), DTM_GETMCFONT, 0, 0)), font);
  // The picker goes first, so that no live control still uses the font when it is deleted.
  DestroyWindow(picker.handle());
  DeleteObject(font);
}

TEST_F(date_time_control, format_is_sent_as_text) {
  auto picker = make_picker();
  picker->time = winter_noon;
  // The quotes mark the hyphens as literal text. Noon UTC is 07:00 in New York, so the local date
  // is still the 15th.
  picker->format = "yyyy'-'MM'-'dd";
  EXPECT_EQ(picker->text.get(), "2026-01-15");
}

}  // namespace
