// The event interface of the status_bar kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

status_bar::status_bar() : control_lists(1) {}
status_bar::~status_bar() = default;

void status_bar::ev::click::setup() {
  read_click(*this, left, double_click);
  if (const NMMOUSE* n = notify_struct<NMMOUSE>(*this)) part = static_cast<int>(n->dwItemSpec);
}

}  // namespace handle_events
}  // namespace orvo
