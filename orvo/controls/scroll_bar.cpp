#include "orvo/controls/scroll_bar.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

struct scroll_bar::impl {
  explicit impl(scroll_bar* o) : owner(o) {}

  // The window's own scroll bar properties, for the control itself (SB_CTL).
  types::scroll_info get_info() const {
    return owner->scroll_info.get(types::scroll_bar_type::control);
  }
  void set_info(const types::scroll_info& value) {
    owner->scroll_info.set(types::scroll_bar_type::control, value);
  }

  // These two call the scroll bar functions directly on the window's handle.
  HWND handle() const { return owner->id.get().handle; }
  void set_arrows_enabled(const bool& enabled) {
    EnableScrollBar(handle(), SB_CTL, enabled ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  }
  void set_bar_visible(const bool& visible) { ShowScrollBar(handle(), SB_CTL, visible ? TRUE : FALSE); }

  scroll_bar* owner;
};

scroll_bar::scroll_bar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_property(info, p, &impl::get_info, &impl::set_info);
  bind_setter(arrows_enabled, p, &impl::set_arrows_enabled);
  bind_setter(bar_visible, p, &impl::set_bar_visible);
}

scroll_bar::~scroll_bar() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void scroll_bar::link_class() {}

namespace {

// The scroll_bar's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<scroll_bar>();
}

const orvo::detail::control_registration registration({"scrollbar", nullptr, &orvo::detail::make_control<scroll_bar>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::scroll_bar::link_class() { ctrl::scroll_bar::link_class(); }
}  // namespace orvo
