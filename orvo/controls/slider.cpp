/*
 * Gives a trackbar window typed properties that keep no copy of their values. Reading or writing
 * one calls a function of impl, which turns it into a TBM_* message through send, so the control
 * itself holds the state. The constructor creates the impl and binds the properties to it.
 */
#include "orvo/controls/slider.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

namespace {
// TBM_GETBUDDY / TBM_SETBUDDY: wParam TRUE is the left (top) end, FALSE the right (bottom) one.
constexpr WPARAM left_end = TRUE;
constexpr WPARAM right_end = FALSE;
}  // namespace

struct slider::impl {
  explicit impl(slider* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }
  // The cast keeps the low 32 bits of the answer, so a negative position or limit keeps its sign.
  int get(UINT message) const { return static_cast<int>(send(message, 0, 0)); }
  // The set messages that take a redraw flag in wParam.
  void set_redrawn(UINT message, int value) { send(message, TRUE, value); }

  int get_line_size() const { return get(TBM_GETLINESIZE); }
  void set_line_size(const int& value) { send(TBM_SETLINESIZE, 0, value); }
  int get_page_size() const { return get(TBM_GETPAGESIZE); }
  void set_page_size(const int& value) { send(TBM_SETPAGESIZE, 0, value); }
  int get_minimum() const { return get(TBM_GETRANGEMIN); }
  // Moves one limit and leaves the other; the control shifts the position if it falls outside the
  // new range.
  void set_minimum(const int& value) { set_redrawn(TBM_SETRANGEMIN, value); }
  int get_maximum() const { return get(TBM_GETRANGEMAX); }
  void set_maximum(const int& value) { set_redrawn(TBM_SETRANGEMAX, value); }
  int get_selection_start() const { return get(TBM_GETSELSTART); }
  // The control has a selection range only with the TBS_ENABLESELRANGE style.
  void set_selection_start(const int& value) { set_redrawn(TBM_SETSELSTART, value); }
  int get_selection_end() const { return get(TBM_GETSELEND); }
  void set_selection_end(const int& value) { set_redrawn(TBM_SETSELEND, value); }
  int get_position() const { return get(TBM_GETPOS); }
  // The control clamps the value to its current range, so set the limits first: with 0 to 100,
  // writing 150 leaves 100.
  void set_position(const int& value) { set_redrawn(TBM_SETPOS, value); }
  // The value goes in wParam, where set_redrawn would put its flag. With range 0 to 100, 10 gives
  // a tick every ten positions, provided the control has TBS_AUTOTICKS.
  void set_tic_frequency(const int& value) { send(TBM_SETTICFREQ, static_cast<WPARAM>(value), 0); }

  wnd<window_top> get_buddy(WPARAM end) const {
    return window_from_handle(reinterpret_cast<HWND>(send(TBM_GETBUDDY, end, 0)));
  }
  void set_buddy(WPARAM end, const wnd<window_top>& buddy) {
    send(TBM_SETBUDDY, end, reinterpret_cast<LPARAM>(buddy.handle()));
  }
  wnd<window_top> get_left_buddy() const { return get_buddy(left_end); }
  void set_left_buddy(const wnd<window_top>& buddy) { set_buddy(left_end, buddy); }
  wnd<window_top> get_right_buddy() const { return get_buddy(right_end); }
  void set_right_buddy(const wnd<window_top>& buddy) { set_buddy(right_end, buddy); }

  slider* owner;
};

slider::slider() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  // The bindings get a raw pointer, so impl_ptr must keep this impl while the properties are in
  // use.
  impl* p = impl_ptr.get();
  bind_property(line_size, p, &impl::get_line_size, &impl::set_line_size);
  bind_property(page_size, p, &impl::get_page_size, &impl::set_page_size);
  bind_property(minimum, p, &impl::get_minimum, &impl::set_minimum);
  bind_property(maximum, p, &impl::get_maximum, &impl::set_maximum);
  bind_property(selection_start, p, &impl::get_selection_start, &impl::set_selection_start);
  bind_property(selection_end, p, &impl::get_selection_end, &impl::set_selection_end);
  bind_property(position, p, &impl::get_position, &impl::set_position);
  bind_setter(tic_frequency, p, &impl::set_tic_frequency);
  bind_property(left_buddy, p, &impl::get_left_buddy, &impl::set_left_buddy);
  bind_property(right_buddy, p, &impl::get_right_buddy, &impl::set_right_buddy);
  // Top shares the functions of left, and bottom those of right: a window written to top_buddy is
  // read back from left_buddy too.
  bind_property(top_buddy, p, &impl::get_left_buddy, &impl::set_left_buddy);
  bind_property(bottom_buddy, p, &impl::get_right_buddy, &impl::set_right_buddy);
}

slider::~slider() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void slider::link_class() {}

namespace {

// The slider's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<slider>();
}

// Constructing this object at static initialisation hands over the window class name, the factory
// and the tables function.
const orvo::detail::control_registration registration({"msctls_trackbar32", nullptr, &orvo::detail::make_control<slider>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::slider::link_class() { ctrl::slider::link_class(); }
}  // namespace orvo
