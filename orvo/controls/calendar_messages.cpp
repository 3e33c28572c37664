/*
 * Reads and changes one limit of a control's date range through messages that carry both limits at
 * once. A write reads the current pair and flags, replaces one date and sends everything back; the
 * caller's message pair selects the kind of control.
 */
#include "orvo/controls/calendar_messages.hpp"

#include "orvo/controls/control_base.hpp"
#include "orvo/base/exception.hpp"

namespace orvo {
namespace detail {

namespace {

constexpr unsigned range_minimum = 0x1;  // GDTR_MIN
constexpr unsigned range_maximum = 0x2;  // GDTR_MAX

struct range_answer {
  unsigned flags;  // the limits the control has
  types::calendar_range range;
};

range_answer read_range(window_top* control, UINT get_message) {
  SYSTEMTIME dates[2] = {};
  const auto flags = static_cast<unsigned>(
      ctrl::send_control_message(control, get_message, 0, reinterpret_cast<LPARAM>(dates)));
  return {flags & (range_minimum | range_maximum), types::range_from_answer(flags, dates)};
}

}  // namespace

SYSTEMTIME calendar_date_of(types::time_value t) {
  SYSTEMTIME date;
  if (!types::to_calendar_date(t, date)) throw exception("time value out of range");
  return date;
}

types::time_value read_range_limit(window_top* control, range_messages messages, unsigned limit) {
  const types::calendar_range range = read_range(control, messages.get).range;
  return types::from_calendar_date(limit == range_minimum ? range.minimum : range.maximum);
}

void write_range_limit(window_top* control, range_messages messages, unsigned limit,
                       types::time_value t) {
  // Converted before any message is sent, so a time that has no calendar date throws and leaves
  // the range as it was.
  const SYSTEMTIME date = calendar_date_of(t);
  const range_answer kept = read_range(control, messages.get);
  SYSTEMTIME dates[2] = {kept.range.minimum, kept.range.maximum};
  dates[limit == range_minimum ? 0 : 1] = date;
  // With only a maximum set (flags 2), writing the minimum sends 2 | 1 = 3, so both limits hold
  // afterwards.
  ctrl::send_control_message(control, messages.set, kept.flags | limit,
                             reinterpret_cast<LPARAM>(dates));
}

}  // namespace detail
}  // namespace orvo
