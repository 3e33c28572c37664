#include "orvo/types/calendar_time.hpp"

#include <limits>

namespace orvo {
namespace types {

namespace {

// Distance from the Windows file time epoch (1601-01-01) to 1970-01-01, and the file time unit.
constexpr long long seconds_1601_to_1970 = 11644473600LL;
constexpr long long ticks_per_second = 10000000LL;

}  // namespace

bool to_calendar_date(time_value t, SYSTEMTIME& date) {
  date = SYSTEMTIME{};
  if (t < -seconds_1601_to_1970 ||
      t > std::numeric_limits<long long>::max() / ticks_per_second - seconds_1601_to_1970)
    return false;
  const unsigned long long ticks =
      static_cast<unsigned long long>(t + seconds_1601_to_1970) * ticks_per_second;
  FILETIME file_time;
  file_time.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
  file_time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  SYSTEMTIME utc;
  if (!FileTimeToSystemTime(&file_time, &utc)) return false;
  // A null zone means the current time zone, with its daylight saving rule for that date.
  SYSTEMTIME local;
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return false;
  date = local;
  return true;
}

time_value from_calendar_date(const SYSTEMTIME& date) {
  SYSTEMTIME utc;
  if (!TzSpecificLocalTimeToSystemTime(nullptr, &date, &utc)) return -1;
  FILETIME file_time;
  if (!SystemTimeToFileTime(&utc, &file_time)) return -1;
  const unsigned long long ticks =
      (static_cast<unsigned long long>(file_time.dwHighDateTime) << 32) | file_time.dwLowDateTime;
  return static_cast<long long>(ticks / ticks_per_second) - seconds_1601_to_1970;
}

calendar_range range_from_answer(unsigned flags, const SYSTEMTIME (&dates)[2]) {
  calendar_range range{};
  if (flags & 0x1) range.minimum = dates[0];  // GDTR_MIN
  if (flags & 0x2) range.maximum = dates[1];  // GDTR_MAX
  return range;
}

}  // namespace types
}  // namespace orvo
