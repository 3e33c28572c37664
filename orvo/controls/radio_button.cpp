#include "orvo/controls/radio_button.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

namespace {

bool starts_group(window_top& w) { return (w.style.get() & WS_GROUP) != 0; }

// Unchecks `neighbour` when it is checked; tells whether it was.
bool uncheck_if_checked(radio_button& neighbour) {
  if (!neighbour.checked) return false;
  send_control_message(&neighbour, BM_SETCHECK, BST_UNCHECKED, 0);
  return true;
}

}  // namespace

struct radio_button::impl {
  explicit impl(radio_button* o) : owner(o) {}

  bool get_checked() const { return send_control_message(owner, BM_GETCHECK, 0, 0) == BST_CHECKED; }

  // The group runs from the nearest WS_GROUP button at or before this one to the window
  // before the next WS_GROUP window; any window that is not a radio button ends it too.
  // Siblings come through prev_sibling/next_sibling, which wrap them in objects if needed.
  void set_checked(const bool& value) {
    send_control_message(owner, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);

    wnd<window_top> current;
    if (!starts_group(*owner)) current = owner->prev_sibling;
    while (current.alive()) {
      auto* neighbour = dynamic_cast<radio_button*>(current.typed());
      if (!neighbour) break;
      if (uncheck_if_checked(*neighbour)) return;
      if (starts_group(*current)) break;
      current = current->prev_sibling;
    }

    current = owner->next_sibling;
    while (current.alive()) {
      if (starts_group(*current)) break;
      auto* neighbour = dynamic_cast<radio_button*>(current.typed());
      if (!neighbour) break;
      if (uncheck_if_checked(*neighbour)) return;
      current = current->next_sibling;
    }
  }

  radio_button* owner;
};

radio_button::radio_button() : impl_ptr(std::make_shared<impl>(this)) {
  handle_events::radio_button::share_window_lists(*this);
  bind_property(checked, impl_ptr.get(), &impl::get_checked, &impl::set_checked);
}

radio_button::~radio_button() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void radio_button::link_class() {}

namespace {

// The "button" windows this class takes: the style of a radio button.
bool takes_style(LONG style) {
  const LONG kind = style & 0xF;
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// The radio_button's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<radio_button>();
}

const orvo::detail::control_registration registration({"button", &takes_style, &orvo::detail::make_control<radio_button>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::radio_button::link_class() { ctrl::radio_button::link_class(); }
}  // namespace orvo
