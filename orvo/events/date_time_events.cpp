// The event interface of the date_time kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

date_time::date_time() : control_lists(3) {}
date_time::~date_time() = default;

void date_time::ev::drop_down::setup() { dropped = code_is(*this, DTN_DROPDOWN); }

void date_time::ev::focus::setup() { got_focus = code_is(*this, NM_SETFOCUS); }

}  // namespace handle_events
}  // namespace orvo
