// ctrl::month_cal on real month calendars under Wine. This program runs with
// TZ=America/New_York, so local time and UTC differ by 4 or 5 hours.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "control_test_window.hpp"
#include "orvo/controls/month_cal.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::month_cal;
using orvo::types::color;
using orvo::types::month_cal_color;
using orvo::types::time_value;

// A time_value counts seconds, so this is 24 * 60 * 60.
constexpr time_value day = 86400;
// Noon UTC is 08:00 in New York in summer and 07:00 in winter, so for both constants the local
// date and the UTC date are the same day.
constexpr time_value may_4 = 1777896000;  // 2026-05-04 12:00:00 UTC, 08:00 local
constexpr time_value winter_noon = 1768478400;  // 2026-01-15 12:00:00 UTC

class month_cal_control : public ::testing::Test {
 protected:
  // Bias is the number of minutes to add to local standard time to get UTC, so New York gives 300
  // all year, with summer time not counted in it. A failed ASSERT here keeps the test body from
  // running, so a wrong zone shows up as this message and not as puzzling date errors.
  void SetUp() override {
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    ASSERT_EQ(zone.Bias, 300) << "the test expects TZ=America/New_York";
  }
  wnd<month_cal> make_calendar(DWORD style = 0) {
    return window.add_control<month_cal>(MONTHCAL_CLASSA, style, "", RECT{10, 10, 300, 220});
  }
  // Asks the control directly, without the property under test. The structure starts at zero, so
  // if the control filled nothing in, the year would read 0 and fail the checks.
  static SYSTEMTIME today_of(HWND calendar) {
    SYSTEMTIME st{};
    SendMessageA(calendar, MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(&st));
    return st;
  }

  orvo_test::control_test_window window;
};

TEST_F(month_cal_control, current_round_trips_as_the_local_date) {
  auto calendar = make_calendar();
  calendar->current = may_4;
  // The whole value is compared, so the time of day has to survive the conversion to local time
  // and back, not only the date.
  EXPECT_EQ(calendar->current, may_4);
  SYSTEMTIME st{};
  SendMessageA(calendar.handle(), MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&st));
  EXPECT_EQ(st.wDay, 4);
  EXPECT_EQ(st.wMonth, 5);

  // 0 sends a date the control refuses: the selection stays.
  calendar->current = 0;
  EXPECT_EQ(calendar->current, may_4);
}

TEST_F(month_cal_control, today_is_set_and_reset_with_0) {
  auto calendar = make_calendar();
  calendar->today = winter_noon;
  EXPECT_EQ(calendar->today, winter_noon);
  EXPECT_EQ(today_of(calendar.handle()).wYear, 2026);
  EXPECT_EQ(today_of(calendar.handle()).wMonth, 1);

  calendar->today = 0;
  SYSTEMTIME now;
  GetLocalTime(&now);
  const SYSTEMTIME shown = today_of(calendar.handle());
  // After the reset the control follows the system clock again, so it is compared with the local
  // date and not with a fixed one.
  EXPECT_EQ(shown.wYear, now.wYear);
  EXPECT_EQ(shown.wMonth, now.wMonth);
  EXPECT_EQ(shown.wDay, now.wDay);
}

TEST_F(month_cal_control, first_day_is_default_until_another_day_is_written) {
  auto calendar = make_calendar();
  EXPECT_TRUE(calendar->first_day_is_default);
  const int locale_day = calendar->first_day_of_week;
  // The first day depends on the locale, so only its range is checked.
  EXPECT_GE(locale_day, 0);
  EXPECT_LE(locale_day, 6);

  // Adding 3 modulo 7 always gives a different day that is still in the range 0 to 6: 0 becomes 3
  // and 6 becomes 2. Writing the locale's own day would not show a change.
  const int other_day = (locale_day + 3) % 7;
  calendar->first_day_of_week = other_day;
  EXPECT_EQ(calendar->first_day_of_week, other_day);
  EXPECT_FALSE(calendar->first_day_is_default);
}

TEST_F(month_cal_control, selection_of_a_multi_select_calendar) {
  auto calendar = make_calendar(MCS_MULTISELECT);
  // The control refuses ranges longer than this limit. The four days selected below fit within 10.
  calendar->max_selection_count = 10;
  EXPECT_EQ(calendar->max_selection_count, 10);

  // The word struct is needed because month_cal also has a property named selection, which hides
  // the type of the same name.
  struct month_cal::selection range;
  range.first = may_4;
  // Both ends belong to the selection, so adding three days covers the 4th to the 7th of May, four
  // days in all.
  range.last = may_4 + 3 * day;
  calendar->selection = range;
  const struct month_cal::selection read = calendar->selection;
  // The calendar selects whole days; what matters is that the days come back.
  SYSTEMTIME dates[2] = {};
  SendMessageA(calendar.handle(), MCM_GETSELRANGE, 0, reinterpret_cast<LPARAM>(dates));
  EXPECT_EQ(dates[0].wDay, 4);
  EXPECT_EQ(dates[1].wDay, 7);
  // Whole division by a day drops the time of day, so only the day numbers are compared.
  EXPECT_EQ(read.first / day, range.first / day);
  EXPECT_EQ(read.last / day, range.last / day);
}

TEST_F(month_cal_control, range_limits_and_month_delta) {
  auto calendar = make_calendar();
  // -1 is read for a limit that has not been set.
  EXPECT_EQ(calendar->minimum, -1);
  EXPECT_EQ(calendar->maximum, -1);
  calendar->maximum = may_4 + 30 * day;
  // Written second on purpose: the maximum set just before must come through this write unchanged.
  calendar->minimum = winter_noon;
  EXPECT_EQ(calendar->minimum, winter_noon);
  EXPECT_EQ(calendar->maximum, may_4 + 30 * day) << "writing the minimum kept the maximum";

  calendar->month_delta = 3;
  EXPECT_EQ(calendar->month_delta, 3);
}

TEST_F(month_cal_control, calendar_colors) {
  auto calendar = make_calendar();
  struct {
    month_cal_color::type which;
    color value;
  } const cases[] = {
      {month_cal_color::background, color::rgb(1, 2, 3)},
      {month_cal_color::text, color::rgb(0x10, 0x20, 0x30)},
      {month_cal_color::title_background, color::rgb(0xAA, 0, 0)},
      {month_cal_color::title_text, color::rgb(0, 0xBB, 0)},
      {month_cal_color::month_background, color::rgb(0, 0, 0xCC)},
      {month_cal_color::trailing_text, color::rgb(0x40, 0x40, 0x40)},
  };
  for (const auto& c : cases) {
    calendar->calendar_color[c.which] = c.value;
    EXPECT_EQ(calendar->calendar_color.get(c.which), c.value) << c.which;
    // The month_cal_color value is passed straight to the control as the index of the part, and
    // the colour's value is compared with the raw COLORREF, so both must match the Windows
    // numbering and byte order. For rgb(1, 2, 3) that is 0x030201.
    EXPECT_EQ(static_cast<DWORD>(SendMessageA(calendar.handle(), MCM_GETCOLOR, c.which, 0)),
              c.value.value)
        << c.which;
  }
}

}  // namespace
