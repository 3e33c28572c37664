// The common part of the control event interfaces, and the interfaces whose events need no
// set-up. Each kind whose events read their notification has its own file
// (events/<kind>_events.cpp), so that a program links only the kinds it uses.
#include "orvo/events/control_events.hpp"

namespace orvo {
namespace handle_events {

// The count must equal the number of events the interface declares, because their positions run on
// from the window's lists. Example: button passes 2, so its table has 27 + 2 = 29 lists, and its
// focus event at position 28 is the last.
control_lists::control_lists(int own) : detail::event_lists(window_top::list_count + own) {}

void control_lists::share_window_lists(const window_top& window) {
  // Both tables hold at least list_count entries, so the loop stays in range; the control's own
  // lists, from position 27 on, are left as they are.
  for (int i = 0; i < window_top::list_count; ++i) lists[i] = window.lists[i];
}

animate_ctrl::animate_ctrl() : control_lists(2) {}
animate_ctrl::~animate_ctrl() = default;
button::button() : control_lists(2) {}
button::~button() = default;
label::label() : control_lists(0) {}
label::~label() = default;
multi_edit::multi_edit() : control_lists(0) {}
multi_edit::~multi_edit() = default;
progress_bar::progress_bar() : control_lists(0) {}
progress_bar::~progress_bar() = default;
radio_button::radio_button() : control_lists(0) {}
radio_button::~radio_button() = default;
rebar::rebar() : control_lists(0) {}
rebar::~rebar() = default;
scroll_bar::scroll_bar() : control_lists(0) {}
scroll_bar::~scroll_bar() = default;
slider::slider() : control_lists(0) {}
slider::~slider() = default;
tab_form::tab_form() : control_lists(0) {}
tab_form::~tab_form() = default;
toolbar::toolbar() : control_lists(0) {}
toolbar::~toolbar() = default;
tooltip::tooltip() : control_lists(0) {}
tooltip::~tooltip() = default;

}  // namespace handle_events
}  // namespace orvo
