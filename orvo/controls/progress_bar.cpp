#include "orvo/controls/progress_bar.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

struct progress_bar::impl {
  explicit impl(progress_bar* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  PBRANGE range() const {
    PBRANGE limits{};
    // With a PBRANGE in lParam both limits are filled in; TRUE merely selects the low limit as the
    // return value, which is not used.
    send(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&limits));
    return limits;
  }

  int get_minimum() const { return range().iLow; }
  void set_minimum(const int& value) {
    // PBM_SETRANGE32 sets both limits at once, so the current high limit is read and sent along.
    // With a range of 0 to 100, writing 20 sends 20 and 100.
    send(PBM_SETRANGE32, static_cast<WPARAM>(value), range().iHigh);
  }
  int get_maximum() const { return range().iHigh; }
  void set_maximum(const int& value) {
    send(PBM_SETRANGE32, static_cast<WPARAM>(range().iLow), value);
  }

  int get_position() const { return static_cast<int>(send(PBM_GETPOS, 0, 0)); }
  void set_position(const int& value) { send(PBM_SETPOS, static_cast<WPARAM>(value), 0); }

  void set_step(const int& value) { send(PBM_SETSTEP, static_cast<WPARAM>(value), 0); }

  // The control has no message that reads a colour, only set messages that answer the
  // previous one: set any colour, then put the previous one back, with drawing off between.
  types::color exchange_color(UINT set_message) const {
    owner->redraw = false;
    // The 0 is a throwaway colour; what matters is the answer, which the next send must put back
    // before drawing resumes.
    const LRESULT previous = send(set_message, 0, 0);
    send(set_message, 0, previous);
    owner->redraw = true;
    return types::color::from_control(static_cast<std::uint32_t>(previous));
  }

  types::color get_bar_color() const { return exchange_color(PBM_SETBARCOLOR); }
  void set_bar_color(const types::color& value) {
    send(PBM_SETBARCOLOR, 0, static_cast<LPARAM>(value.to_control()));
  }
  types::color get_background_color() const { return exchange_color(PBM_SETBKCOLOR); }
  void set_background_color(const types::color& value) {
    send(PBM_SETBKCOLOR, 0, static_cast<LPARAM>(value.to_control()));
  }

  progress_bar* owner;
};

progress_bar::progress_bar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_property(minimum, p, &impl::get_minimum, &impl::set_minimum);
  bind_property(maximum, p, &impl::get_maximum, &impl::set_maximum);
  bind_property(position, p, &impl::get_position, &impl::set_position);
  bind_setter(step, p, &impl::set_step);
  bind_property(bar_color, p, &impl::get_bar_color, &impl::set_bar_color);
  bind_property(background_color, p, &impl::get_background_color, &impl::set_background_color);
}

progress_bar::~progress_bar() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void progress_bar::link_class() {}

namespace {

// The progress_bar's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<progress_bar>();
}

const orvo::detail::control_registration registration({"msctls_progress32", nullptr, &orvo::detail::make_control<progress_bar>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::progress_bar::link_class() { ctrl::progress_bar::link_class(); }
}  // namespace orvo
