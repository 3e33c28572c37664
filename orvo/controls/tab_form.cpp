#include "orvo/controls/tab_form.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

struct tab_form::impl {
  explicit impl(tab_form* o) : owner(o) {}

  tab_form* owner;
};

tab_form::tab_form() : impl_ptr(std::make_shared<impl>(this)) {
  handle_events::tab_form::share_window_lists(*this);
}

tab_form::~tab_form() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void tab_form::link_class() {}

namespace {

// The "systabcontrol32" windows this class takes: the style of a tab control that hosts forms (its 0x00010000 style bit).
bool takes_style(LONG style) {
  return (style & 0x00010000) != 0;
}

const orvo::detail::control_registration registration({"systabcontrol32", &takes_style, &orvo::detail::make_control<tab_form>}, nullptr);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::tab_form::link_class() { ctrl::tab_form::link_class(); }
}  // namespace orvo
