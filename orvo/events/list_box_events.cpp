// The event interface of the list_box kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

list_box::list_box() : control_lists(3) {}
list_box::~list_box() = default;

void list_box::ev::focus::setup() { got_focus = code_is(*this, LBN_SETFOCUS); }

}  // namespace handle_events
}  // namespace orvo
