// ctrl::month_cal: month calendars (SysMonthCal32).
// Bases: control_base, handle_events::month_cal. Properties, in declaration order: calendar_color, current, first_day_of_week, first_day_is_default, max_selection_count, month_delta, minimum, maximum, selection, today.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of month_cal::impl in month_cal.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct month_cal : control_base, handle_events::month_cal {
  using ev = handle_events::month_cal::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  month_cal();
  ~month_cal() override;
};

}  // namespace ctrl
}  // namespace orvo
