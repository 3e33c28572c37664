#pragma once
// Time values of the date and time picker and the month calendar, and their calendar dates.
//
// The application exchanges dates with these controls as time values: signed seconds since
// 1970-01-01 00:00 Coordinated Universal Time. The controls hold SYSTEMTIME calendar dates
// and show them as they are, and their own idea of "today" is the local date, so a time value
// travels as its local calendar date. Both directions use the same time base (the time zone
// Windows reports, daylight saving included for the date itself), so a value written to a
// control reads back unchanged, to the second. The one exception is the hour that the autumn
// change of daylight saving time repeats: its local dates name two values each, and the
// value that comes back is one of the two.

#include <windows.h>

namespace orvo {
namespace types {

using time_value = long long;

// The local calendar date of t. False when t has none: before 1601-01-01 UTC, or past what a
// SYSTEMTIME can hold.
bool to_calendar_date(time_value t, SYSTEMTIME& date);

// The time value of a local calendar date (milliseconds dropped); -1 when the date is not a
// valid calendar date, as the all-zero half of a range record is.
time_value from_calendar_date(const SYSTEMTIME& date);

// The answer of DTM_GETRANGE and MCM_GETRANGE: the two dates the control filled, and the flags
// it returned (GDTR_MIN 0x1, GDTR_MAX 0x2). A half whose flag is missing is all zeros.
struct calendar_range {
  SYSTEMTIME minimum;
  SYSTEMTIME maximum;
};

calendar_range range_from_answer(unsigned flags, const SYSTEMTIME (&dates)[2]);

}  // namespace types
}  // namespace orvo
