// ctrl::date_time: date and time pickers (SysDateTimePick32).
// Bases: control_base, handle_events::date_time. Properties, in declaration order: format, calendar_color, time, minimum, maximum, calendar, calendar_font.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of date_time::impl in date_time.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct date_time : control_base, handle_events::date_time {
  using ev = handle_events::date_time::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  date_time();
  ~date_time() override;
};

}  // namespace ctrl
}  // namespace orvo
