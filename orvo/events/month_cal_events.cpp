// The event interface of the month_cal kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

month_cal::month_cal() : control_lists(1) {}
month_cal::~month_cal() = default;

void month_cal::ev::sel_change::setup() { changed = code_is(*this, MCN_SELCHANGE); }

}  // namespace handle_events
}  // namespace orvo
