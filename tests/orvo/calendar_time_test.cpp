// Time values and the local calendar dates the date and time controls hold. This program runs
// with TZ=America/New_York, so local time is 5 hours behind UTC in winter and 4 in summer.

#include "orvo/types/calendar_time.hpp"

#include <gtest/gtest.h>

namespace {

using orvo::types::from_calendar_date;
using orvo::types::time_value;
using orvo::types::to_calendar_date;

SYSTEMTIME date(int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  st.wSecond = static_cast<WORD>(second);
  return st;
}

class calendar_time : public ::testing::Test {
 protected:
  void SetUp() override {
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    ASSERT_EQ(zone.Bias, 300) << "the test expects TZ=America/New_York";
  }
};

struct local_case {
  time_value t;
  SYSTEMTIME local;
};

TEST_F(calendar_time, values_become_the_local_date_and_back) {
  const local_case cases[] = {
      {1768478400, date(2026, 1, 15, 7, 0, 0)},    // 2026-01-15 12:00 UTC, EST
      {1782907200, date(2026, 7, 1, 8, 0, 0)},     // 2026-07-01 12:00 UTC, EDT
      {1772955000, date(2026, 3, 8, 3, 30, 0)},    // 30 minutes after the spring change
      {1772953199, date(2026, 3, 8, 1, 59, 59)},   // the last second before it
      {1, date(1969, 12, 31, 19, 0, 1)},
      {-310435200, date(1960, 2, 29, 19, 0, 0)},   // before 1970
  };
  for (const auto& c : cases) {
    SYSTEMTIME st;
    ASSERT_TRUE(to_calendar_date(c.t, st)) << c.t;
    EXPECT_EQ(st.wYear, c.local.wYear) << c.t;
    EXPECT_EQ(st.wMonth, c.local.wMonth) << c.t;
    EXPECT_EQ(st.wDay, c.local.wDay) << c.t;
    EXPECT_EQ(st.wHour, c.local.wHour) << c.t;
    EXPECT_EQ(st.wMinute, c.local.wMinute) << c.t;
    EXPECT_EQ(st.wSecond, c.local.wSecond) << c.t;
    EXPECT_EQ(from_calendar_date(c.local), c.t) << c.t;
  }
}

bool same_wall_clock(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
         a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

TEST_F(calendar_time, round_trip_keeps_every_value) {
  // A year of values an hour and a few seconds apart crosses both daylight saving changes.
  // The hour that the autumn change repeats names two values with one local date; the date
  // alone cannot tell them apart, so either may come back there.
  int repeated = 0;
  for (time_value t = 1767225600; t < 1767225600 + 366 * 86400; t += 3607) {
    SYSTEMTIME st, earlier, later;
    ASSERT_TRUE(to_calendar_date(t, st));
    ASSERT_TRUE(to_calendar_date(t - 3600, earlier));
    ASSERT_TRUE(to_calendar_date(t + 3600, later));
    const time_value back = from_calendar_date(st);
    if (same_wall_clock(earlier, st) || same_wall_clock(later, st)) {
      ++repeated;
      EXPECT_TRUE(back == t || back == t - 3600 || back == t + 3600) << t;
    } else {
      ASSERT_EQ(back, t);
    }
  }
  EXPECT_GT(repeated, 0) << "the autumn change was not crossed";
}

TEST_F(calendar_time, invalid_dates_and_values) {
  EXPECT_EQ(from_calendar_date(SYSTEMTIME{}), -1);
  EXPECT_EQ(from_calendar_date(date(2026, 13, 1, 0, 0, 0)), -1);
  SYSTEMTIME st = date(2000, 1, 1, 0, 0, 0);
  EXPECT_FALSE(to_calendar_date(-11644473600LL - 1, st));
  EXPECT_EQ(st.wYear, 0) << "a value without a date gives the all-zero date";
  EXPECT_FALSE(to_calendar_date(0x7FFFFFFFFFFFFFFFLL, st));
}

TEST(calendar_range, missing_halves_are_all_zero) {
  const SYSTEMTIME answer[2] = {date(2001, 2, 3, 4, 5, 6), date(2030, 6, 7, 8, 9, 10)};
  struct {
    unsigned flags;
    int minimum_year;
    int maximum_year;
  } const cases[] = {{0, 0, 0}, {1, 2001, 0}, {2, 0, 2030}, {3, 2001, 2030}};
  for (const auto& c : cases) {
    const auto range = orvo::types::range_from_answer(c.flags, answer);
    EXPECT_EQ(range.minimum.wYear, c.minimum_year) << c.flags;
    EXPECT_EQ(range.maximum.wYear, c.maximum_year) << c.flags;
    if (c.flags & 1) EXPECT_EQ(range.minimum.wSecond, 6);
    else EXPECT_EQ(range.minimum.wMonth, 0);
  }
}

}  // namespace
