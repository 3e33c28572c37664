// ctrl::date_time: date and time pickers (SysDateTimePick32).
// Bases: control_base, handle_events::date_time.
//
// Dates are time values (types/calendar_time.hpp): seconds since 1970 UTC, exchanged with the
// control as local calendar dates, so a value written reads back unchanged.
#pragma once

#include <string>

#include "orvo/controls/control_base.hpp"
#include "orvo/controls/month_cal.hpp"
#include "orvo/types/calendar_time.hpp"
#include "orvo/types/month_cal_color.hpp"
#include "orvo/types/resource.hpp"

namespace orvo {
namespace ctrl {

struct date_time : control_base, handle_events::date_time {
  using ev = handle_events::date_time::ev;
  struct impl;

  // ---- properties ----
  write_only<std::string> format;  // a DTM_SETFORMATA format string, e.g. "yyyy-MM-dd HH:mm"
  // Colours of the drop-down calendar.
  indexed<types::month_cal_color::type, types::color> calendar_color;
  // 0 means no date: it reads 0 while the check box of a DTS_SHOWNONE picker is cleared, and
  // writing 0 clears it.
  read_write<types::time_value> time;
  // The limits of the range; -1 reads for a limit that is not set. Writing one keeps the other.
  read_write<types::time_value> minimum;
  read_write<types::time_value> maximum;
  // The drop-down calendar while it is shown; an empty wnd while the picker is closed.
  read_only<wnd<month_cal>> calendar;
  // The font of the drop-down calendar, borrowed from the control; writing hands the font's
  // handle to the control and redraws the calendar.
  read_write<types::temporary_font> calendar_font;

  std::shared_ptr<impl> impl_ptr;

  date_time();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~date_time() override;
};

}  // namespace ctrl
}  // namespace orvo
