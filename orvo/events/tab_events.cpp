// The event interface of the tab kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

tab::tab() : control_lists(4) {}
tab::~tab() = default;

void tab::ev::click::setup() { read_click(*this, left, double_click); }

}  // namespace handle_events
}  // namespace orvo
