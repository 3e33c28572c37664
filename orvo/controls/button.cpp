#include "orvo/controls/button.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

struct button::impl {
  explicit impl(button* o) : owner(o) {}

  types::button_state get_state() const {
    const LRESULT bits = send_control_message(owner, BM_GETSTATE, 0, 0);
    types::button_state result;
    result.checked = (bits & BST_CHECKED) != 0;
    result.focused = (bits & BST_FOCUS) != 0;
    result.indeterminate = (bits & BST_INDETERMINATE) != 0;
    result.pushed = (bits & BST_PUSHED) != 0;
    return result;
  }
  // BM_SETSTATE is the pushed (highlight) look, which BM_GETSTATE reports as BST_PUSHED;
  // sending the focus flag there would make a state read and written back push in a
  // button that merely has the focus.
  void set_state(const types::button_state& s) {
    const WPARAM check = s.indeterminate ? BST_INDETERMINATE : s.checked ? BST_CHECKED : BST_UNCHECKED;
    send_control_message(owner, BM_SETCHECK, check, 0);
    send_control_message(owner, BM_SETSTATE, s.pushed ? 1 : 0, 0);
  }

  button* owner;
};

button::button() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  bind_property(state, impl_ptr.get(), &impl::get_state, &impl::set_state);
}

button::~button() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void button::link_class() {}

namespace {

// The button's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<button>();
  b.notifications<he::button::ev::clicked>(k, {BN_CLICKED});
  b.notifications<he::button::ev::focus>(k, {BN_SETFOCUS, BN_KILLFOCUS});
  b.bind<button, &he::button::on_clicked>(k);
  b.bind<button, &he::button::on_focus>(k);
}

const orvo::detail::control_registration registration({"button", nullptr, &orvo::detail::make_control<button>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::button::link_class() { ctrl::button::link_class(); }
}  // namespace orvo
