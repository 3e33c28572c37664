// The event interface of the combo_box kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

combo_box::combo_box() : control_lists(5) {}
combo_box::~combo_box() = default;

void combo_box::ev::focus::setup() { got_focus = code_is(*this, CBN_SETFOCUS); }

void combo_box::ev::drop_down::setup() { dropped = code_is(*this, CBN_DROPDOWN); }

}  // namespace handle_events
}  // namespace orvo
