// ctrl::month_cal: month calendars (SysMonthCal32).
// Bases: control_base, handle_events::month_cal.
//
// Dates are time values (types/calendar_time.hpp): seconds since 1970 UTC, exchanged with the
// control as local calendar dates, so a value written reads back unchanged.
#pragma once

#include "orvo/controls/control_base.hpp"
#include "orvo/types/calendar_time.hpp"
#include "orvo/types/month_cal_color.hpp"

namespace orvo {
namespace ctrl {

struct month_cal : control_base, handle_events::month_cal {
  using ev = handle_events::month_cal::ev;
  struct impl;

  // The selected range of a calendar with MCS_MULTISELECT: its first and last day. The
  // property of the same name hides this name inside the class; spell the type
  // `struct month_cal::selection` where it must be named.
  struct selection {
    types::time_value first = 0;
    types::time_value last = 0;
  };

  // ---- properties ----
  indexed<types::month_cal_color::type, types::color> calendar_color;
  read_write<types::time_value> current;  // the selected day; 0 reads when there is none
  // 0 is Monday ... 6 Sunday; the locale's first day until one is written.
  read_write<int> first_day_of_week;
  read_only<bool> first_day_is_default;  // no first day written
  read_write<int> max_selection_count;
  read_write<int> month_delta;  // months the scroll buttons move
  // The limits of the range; -1 reads for a limit that is not set. Writing one keeps the other.
  read_write<types::time_value> minimum;
  read_write<types::time_value> maximum;
  read_write<struct selection> selection;
  // The day the calendar marks as today; writing 0 or less gives it back the system's today.
  read_write<types::time_value> today;

  std::shared_ptr<impl> impl_ptr;

  month_cal();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~month_cal() override;
};

}  // namespace ctrl
}  // namespace orvo
