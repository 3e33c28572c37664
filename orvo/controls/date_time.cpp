#include "orvo/controls/date_time.hpp"

#include "orvo/controls/control_kind.hpp"

#include "orvo/controls/calendar_messages.hpp"

namespace orvo {
namespace ctrl {

namespace {
// Tells the shared range helpers which messages to use here; the GDTR_ flag passed with it picks
// the limit.
constexpr detail::range_messages range = {DTM_GETRANGE, DTM_SETRANGE};
}

struct date_time::impl {
  explicit impl(date_time* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  void set_format(const std::string& text) {
    send(DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }

  types::color get_calendar_color(types::month_cal_color::type which) const {
    return types::color::from_control(static_cast<std::uint32_t>(send(DTM_GETMCCOLOR, which, 0)));
  }
  void set_calendar_color(types::month_cal_color::type which, const types::color& value) {
    send(DTM_SETMCCOLOR, which, static_cast<LPARAM>(value.to_control()));
  }

  types::time_value get_time() const {
    SYSTEMTIME date{};
    // The answer is GDT_NONE while the check box is cleared and GDT_ERROR on failure; both read as
    // 0.
    if (send(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date)) != GDT_VALID) return 0;
    return types::from_calendar_date(date);
  }
  void set_time(const types::time_value& t) {
    // 0 is taken for "no date", so the first second of 1970 UTC cannot be written as a time.
    // GDT_NONE has a meaning only for a picker with DTS_SHOWNONE.
    if (t == 0) {
      SYSTEMTIME none{};
      send(DTM_SETSYSTEMTIME, GDT_NONE, reinterpret_cast<LPARAM>(&none));
      return;
    }
    SYSTEMTIME date = detail::calendar_date_of(t);
    send(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date));
  }

  types::time_value get_minimum() const { return detail::read_range_limit(owner, range, GDTR_MIN); }
  void set_minimum(const types::time_value& t) {
    detail::write_range_limit(owner, range, GDTR_MIN, t);
  }
  types::time_value get_maximum() const { return detail::read_range_limit(owner, range, GDTR_MAX); }
  void set_maximum(const types::time_value& t) {
    detail::write_range_limit(owner, range, GDTR_MAX, t);
  }

  wnd<month_cal> get_calendar() const {
    const HWND calendar = reinterpret_cast<HWND>(send(DTM_GETMONTHCAL, 0, 0));
    // Windows has a calendar window only while the drop-down is open; Wine keeps its calendar
    // as a hidden window while the picker is closed.
    if (calendar == nullptr || !IsWindowVisible(calendar)) return wnd<month_cal>();
    const wnd<window_top> found = window_from_handle(calendar);
    // The registry gives a window_top, so the cast checks that the object really is a month_cal.
    // For an object of another class the caller gets an empty wnd, as for a closed picker.
    auto* typed = dynamic_cast<month_cal*>(found.typed());
    if (typed == nullptr) return wnd<month_cal>();
    return wnd<month_cal>(found.owner(), typed);
  }

  types::temporary_font get_calendar_font() const {
    return types::temporary_font(reinterpret_cast<HFONT>(send(DTM_GETMCFONT, 0, 0)));
  }
  void set_calendar_font(const types::temporary_font& font) {
    // The control goes on using this handle, so the font has to outlive its use in the calendar.
    send(DTM_SETMCFONT, reinterpret_cast<WPARAM>(font.handle()), TRUE);
  }

  date_time* owner;
};

date_time::date_time() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  // The bindings below work on this raw pointer, so impl_ptr has to be filled before them and must
  // not be replaced while the properties are in use.
  impl* p = impl_ptr.get();
  bind_setter(format, p, &impl::set_format);
  bind_property(calendar_color, p, &impl::get_calendar_color, &impl::set_calendar_color);
  bind_property(time, p, &impl::get_time, &impl::set_time);
  bind_property(minimum, p, &impl::get_minimum, &impl::set_minimum);
  bind_property(maximum, p, &impl::get_maximum, &impl::set_maximum);
  bind_getter(calendar, p, &impl::get_calendar);
  bind_property(calendar_font, p, &impl::get_calendar_font, &impl::set_calendar_font);
}

date_time::~date_time() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void date_time::link_class() {}

namespace {

// The date_time's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<date_time>();
  b.notifications<he::date_time::ev::sel_change>(k, {-759});          // DTN_DATETIMECHANGE
  b.notifications<he::date_time::ev::drop_down>(k, {-754, -753});     // DTN_DROPDOWN, DTN_CLOSEUP
  b.notifications<he::date_time::ev::focus>(k, {nm_setfocus, nm_killfocus});
  b.bind<date_time, &he::date_time::on_sel_change>(k);
  b.bind<date_time, &he::date_time::on_drop_down>(k);
  b.bind<date_time, &he::date_time::on_focus>(k);
}

const orvo::detail::control_registration registration({"sysdatetimepick32", nullptr, &orvo::detail::make_control<date_time>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::date_time::link_class() { ctrl::date_time::link_class(); }
}  // namespace orvo
