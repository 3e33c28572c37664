// The event interface of the edit kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

edit::edit() : control_lists(4) {}
edit::~edit() = default;

void edit::ev::focus::setup() { got_focus = code_is(*this, EN_SETFOCUS); }

}  // namespace handle_events
}  // namespace orvo
