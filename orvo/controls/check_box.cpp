#include "orvo/controls/check_box.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

struct check_box::impl {
  explicit impl(check_box* o) : owner(o) {}

  types::check_box_state::type get_check_state() const {
    return static_cast<types::check_box_state::type>(send_control_message(owner, BM_GETCHECK, 0, 0));
  }
  void set_check_state(const types::check_box_state::type& s) {
    send_control_message(owner, BM_SETCHECK, static_cast<WPARAM>(s), 0);
  }

  // BST_INDETERMINATE is 2 and so reads as true; writing that true back sends BST_CHECKED and
  // loses the third state.
  bool get_checked() const { return send_control_message(owner, BM_GETCHECK, 0, 0) != BST_UNCHECKED; }
  void set_checked(const bool& value) {
    send_control_message(owner, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  check_box* owner;
};

check_box::check_box() : impl_ptr(std::make_shared<impl>(this)) {
  impl* i = impl_ptr.get();
  bind_property(check_state, i, &impl::get_check_state, &impl::set_check_state);
  bind_property(checked, i, &impl::get_checked, &impl::set_checked);
}

check_box::~check_box() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void check_box::link_class() {}

namespace {

// The "button" windows this class takes: the style of a check box (two- or three-state, automatic or not).
bool takes_style(LONG style) {
  switch (style & 0xF) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return true;
    default:
      return false;
  }
}

// The check_box's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<check_box>();
}

const orvo::detail::control_registration registration({"button", &takes_style, &orvo::detail::make_control<check_box>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo
