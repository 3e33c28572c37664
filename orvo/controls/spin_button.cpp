#include "orvo/controls/spin_button.hpp"

#include "orvo/controls/control_kind.hpp"

#include <cstddef>

#include "orvo/core/common_controls.hpp"

namespace orvo {
namespace ctrl {

// The accelerators travel to and from the control as an array of UDACCEL.
static_assert(sizeof(spin_button::accel) == sizeof(UDACCEL), "accel is laid out as UDACCEL");
static_assert(offsetof(spin_button::accel, seconds) == offsetof(UDACCEL, nSec), "UDACCEL.nSec");
static_assert(offsetof(spin_button::accel, increment) == offsetof(UDACCEL, nInc), "UDACCEL.nInc");

struct spin_button::impl {
  explicit impl(spin_button* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  // UDM_GETACCEL answers the number of accelerators when asked with no array; given an array
  // of 0 elements, Wine answers 0.
  std::vector<accel> get_accelerators() const {
    const auto count = static_cast<std::size_t>(send(UDM_GETACCEL, 0, 0));
    std::vector<accel> steps(count);
    if (count == 0) return steps;
    const auto copied = static_cast<std::size_t>(
        send(UDM_GETACCEL, count, reinterpret_cast<LPARAM>(steps.data())));
    if (copied < count) steps.resize(copied);
    return steps;
  }
  void set_accelerators(const std::vector<accel>& steps) {
    send(UDM_SETACCEL, steps.size(), reinterpret_cast<LPARAM>(steps.data()));
  }

  int get_base() const { return static_cast<int>(send(UDM_GETBASE, 0, 0)); }
  void set_base(const int& value) { send(UDM_SETBASE, static_cast<WPARAM>(value), 0); }

  wnd<window_top> get_buddy() const {
    return window_from_handle(reinterpret_cast<HWND>(send(UDM_GETBUDDY, 0, 0)));
  }
  void set_buddy(const wnd<window_top>& window) {
    send(UDM_SETBUDDY, reinterpret_cast<WPARAM>(window.handle()), 0);
  }

  // UDM_GETPOS answers the position in its low word and an error flag in the high word (set,
  // for one, when there is no buddy whose text could be read).
  int get_position() const {
    if (uses_32bit_up_down_messages()) return static_cast<int>(send(UDM_GETPOS32, 0, 0));
    return static_cast<short>(LOWORD(send(UDM_GETPOS, 0, 0)));
  }
  void set_position(const int& value) {
    send(uses_32bit_up_down_messages() ? UDM_SETPOS32 : UDM_SETPOS, 0, value);
  }

  void range(int& low, int& high) const {
    low = high = 0;
    send(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  }
  int get_minimum() const {
    int low, high;
    range(low, high);
    return low;
  }
  void set_minimum(const int& value) {
    int low, high;
    range(low, high);
    send(UDM_SETRANGE32, static_cast<WPARAM>(value), high);
  }
  int get_maximum() const {
    int low, high;
    range(low, high);
    return high;
  }
  void set_maximum(const int& value) {
    int low, high;
    range(low, high);
    send(UDM_SETRANGE32, static_cast<WPARAM>(low), value);
  }

  spin_button* owner;
};

spin_button::spin_button() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_property(accelerators, p, &impl::get_accelerators, &impl::set_accelerators);
  bind_property(base, p, &impl::get_base, &impl::set_base);
  bind_property(buddy, p, &impl::get_buddy, &impl::set_buddy);
  bind_property(position, p, &impl::get_position, &impl::set_position);
  bind_property(minimum, p, &impl::get_minimum, &impl::set_minimum);
  bind_property(maximum, p, &impl::get_maximum, &impl::set_maximum);
}

spin_button::~spin_button() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void spin_button::link_class() {}

namespace {

// The spin_button's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<spin_button>();
  b.notifications<he::spin_button::ev::sel_change>(k, {-722});  // UDN_DELTAPOS
  b.bind<spin_button, &he::spin_button::on_sel_change>(k);
}

const orvo::detail::control_registration registration({"msctls_updown32", nullptr, &orvo::detail::make_control<spin_button>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::spin_button::link_class() { ctrl::spin_button::link_class(); }
}  // namespace orvo
