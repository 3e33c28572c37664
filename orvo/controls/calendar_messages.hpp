#pragma once
// What the date and time picker and the month calendar share: the calendar date a time value
// is sent as, and their range messages, which take the same arguments (DTM_GETRANGE and
// MCM_GETRANGE, DTM_SETRANGE and MCM_SETRANGE): two SYSTEMTIMEs, the minimum first and the
// maximum second, and the flags GDTR_MIN (0x1) and GDTR_MAX (0x2) saying which are set.

#include <windows.h>

#include "orvo/core/window_top.hpp"
#include "orvo/types/calendar_time.hpp"

namespace orvo {
namespace detail {

// The local calendar date of t; throws "time value out of range" when t has none.
SYSTEMTIME calendar_date_of(types::time_value t);

struct range_messages {
  UINT get;
  UINT set;
};

// One limit (GDTR_MIN or GDTR_MAX) as a time value; -1 when the control has no such limit.
types::time_value read_range_limit(window_top* control, range_messages messages, unsigned limit);

// Sets one limit and keeps the other: the set message replaces the whole range, so a limit
// whose flag is not sent is removed.
void write_range_limit(window_top* control, range_messages messages, unsigned limit,
                       types::time_value t);

}  // namespace detail
}  // namespace orvo
