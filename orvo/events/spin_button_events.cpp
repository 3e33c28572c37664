// The event interface of the spin_button kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

spin_button::spin_button() : control_lists(1) {}
spin_button::~spin_button() = default;

void spin_button::ev::sel_change::setup() {
  if (const NMUPDOWN* n = notify_struct<NMUPDOWN>(*this)) {
    position = n->iPos;
    new_position = n->iPos + n->iDelta;
  }
}

}  // namespace handle_events
}  // namespace orvo
