#include "orvo/controls/month_cal.hpp"

#include "orvo/controls/control_kind.hpp"

#include "orvo/controls/calendar_messages.hpp"

namespace orvo {
namespace ctrl {

namespace {

// The read and write messages handed to the range helpers, which pick the limit by GDTR_MIN or
// GDTR_MAX.
constexpr detail::range_messages range = {MCM_GETRANGE, MCM_SETRANGE};

// Compares year, month and day and leaves out the clock fields, which GetLocalTime fills with the
// current time; a comparison of whole structures would hardly ever match.
bool same_day(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

}  // namespace

struct month_cal::impl {
  explicit impl(month_cal* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  types::color get_calendar_color(types::month_cal_color::type which) const {
    return types::color::from_control(static_cast<std::uint32_t>(send(MCM_GETCOLOR, which, 0)));
  }
  void set_calendar_color(types::month_cal_color::type which, const types::color& value) {
    send(MCM_SETCOLOR, which, static_cast<LPARAM>(value.to_control()));
  }

  types::time_value get_current() const {
    SYSTEMTIME date{};
    // MCM_GETCURSEL fails on a calendar with MCS_MULTISELECT, so current reads 0 there; such
    // calendars are read through selection.
    if (!send(MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&date))) return 0;
    return types::from_calendar_date(date);
  }
  void set_current(const types::time_value& t) {
    // 0 sends the all-zero date, which the control refuses: the selection stays.
    SYSTEMTIME date = t == 0 ? SYSTEMTIME{} : detail::calendar_date_of(t);
    send(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&date));
  }

  // MCM_GETFIRSTDAYOFWEEK: the day in the low word, and a high word that is not zero once the
  // application has chosen a day other than the locale's.
  int get_first_day_of_week() const {
    // The mask drops the high word: an answer of 0x10006 reads as 6, Sunday.
    return static_cast<int>(send(MCM_GETFIRSTDAYOFWEEK, 0, 0) & 0xFFFF);
  }
  void set_first_day_of_week(const int& day) { send(MCM_SETFIRSTDAYOFWEEK, 0, day); }
  bool get_first_day_is_default() const {
    // Tests the high word of the same answer: 0x00006 is the locale's Sunday and gives true,
    // 0x10006 is a chosen Sunday and gives false.
    return static_cast<DWORD>(send(MCM_GETFIRSTDAYOFWEEK, 0, 0)) < 0x10000;
  }

  int get_max_selection_count() const { return static_cast<int>(send(MCM_GETMAXSELCOUNT, 0, 0)); }
  // Counts days and applies to calendars with MCS_MULTISELECT; a range longer than this is refused
  // by MCM_SETSELRANGE.
  void set_max_selection_count(const int& count) {
    send(MCM_SETMAXSELCOUNT, static_cast<WPARAM>(count), 0);
  }

  // Until a delta is set, the control answers with the number of months it currently displays.
  int get_month_delta() const { return static_cast<int>(send(MCM_GETMONTHDELTA, 0, 0)); }
  void set_month_delta(const int& delta) { send(MCM_SETMONTHDELTA, static_cast<WPARAM>(delta), 0); }

  types::time_value get_minimum() const { return detail::read_range_limit(owner, range, GDTR_MIN); }
  void set_minimum(const types::time_value& t) {
    detail::write_range_limit(owner, range, GDTR_MIN, t);
  }
  types::time_value get_maximum() const { return detail::read_range_limit(owner, range, GDTR_MAX); }
  void set_maximum(const types::time_value& t) {
    detail::write_range_limit(owner, range, GDTR_MAX, t);
  }

  struct month_cal::selection get_selection() const {
    // Zeroed first, so if the control refuses the message, as it does without MCS_MULTISELECT, two
    // all-zero dates are converted rather than stray memory.
    SYSTEMTIME dates[2] = {};
    send(MCM_GETSELRANGE, 0, reinterpret_cast<LPARAM>(dates));
    struct month_cal::selection result;
    result.first = types::from_calendar_date(dates[0]);
    result.last = types::from_calendar_date(dates[1]);
    return result;
  }
  void set_selection(const struct month_cal::selection& value) {
    // MCM_SETSELRANGE expects the first day in element 0 and the last in element 1; both ends
    // belong to the selection, so one day is written with first equal to last.
    SYSTEMTIME dates[2] = {detail::calendar_date_of(value.first),
                           detail::calendar_date_of(value.last)};
    send(MCM_SETSELRANGE, 0, reinterpret_cast<LPARAM>(dates));
  }

  types::time_value get_today() const {
    SYSTEMTIME date{};
    send(MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(&date));
    return types::from_calendar_date(date);
  }
  void set_today(const types::time_value& t) {
    // Zero and negative values both skip this branch and fall through to the reset below.
    if (t > 0) {
      SYSTEMTIME date = detail::calendar_date_of(t);
      send(MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(&date));
      return;
    }
    // A null date gives the calendar back the system's today. Wine ignores a null date, so
    // when today has not come back the system's date is sent instead.
    send(MCM_SETTODAY, 0, 0);
    // Reading back is how a reset that was ignored is noticed. If 5 March had been set and the
    // system says 9 March, a control still showing 5 March gets the system's date; one already
    // showing 9 March gets nothing more. The null date goes first because a control that accepts
    // it keeps today up to date past midnight, which an explicit date does not.
    SYSTEMTIME shown{}, system_today;
    send(MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(&shown));
    GetLocalTime(&system_today);
    if (!same_day(shown, system_today))
      send(MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(&system_today));
  }

  month_cal* owner;
};

month_cal::month_cal() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_property(calendar_color, p, &impl::get_calendar_color, &impl::set_calendar_color);
  bind_property(current, p, &impl::get_current, &impl::set_current);
  bind_property(first_day_of_week, p, &impl::get_first_day_of_week, &impl::set_first_day_of_week);
  bind_getter(first_day_is_default, p, &impl::get_first_day_is_default);
  bind_property(max_selection_count, p, &impl::get_max_selection_count,
                &impl::set_max_selection_count);
  bind_property(month_delta, p, &impl::get_month_delta, &impl::set_month_delta);
  bind_property(minimum, p, &impl::get_minimum, &impl::set_minimum);
  bind_property(maximum, p, &impl::get_maximum, &impl::set_maximum);
  bind_property(selection, p, &impl::get_selection, &impl::set_selection);
  bind_property(today, p, &impl::get_today, &impl::set_today);
}

month_cal::~month_cal() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void month_cal::link_class() {}

namespace {

// The month_cal's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<month_cal>();
  b.notifications<he::month_cal::ev::sel_change>(k, {-749});  // MCN_SELCHANGE
  b.bind<month_cal, &he::month_cal::on_sel_change>(k);
}

const orvo::detail::control_registration registration({"sysmonthcal32", nullptr, &orvo::detail::make_control<month_cal>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::month_cal::link_class() { ctrl::month_cal::link_class(); }
}  // namespace orvo
