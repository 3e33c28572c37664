// The event interface of the list_header kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

list_header::list_header() : control_lists(6) {}
list_header::~list_header() = default;

void list_header::ev::drag::setup() {
  begin = code_is(*this, HDN_BEGINDRAG);
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) {
    item = n->iItem;
    button = n->iButton;
  }
}

void list_header::ev::item_changing::setup() {
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) item = n->iItem;
  add_allow(*this, &allow);
}

void list_header::ev::item_changed::setup() {
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) item = n->iItem;
}

void list_header::ev::item_click::setup() {
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) item = n->iItem;
  double_click = code_is(*this, HDN_ITEMDBLCLICKA);
}

void list_header::ev::divider_dbl_click::setup() {
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) item = n->iItem;
}

}  // namespace handle_events
}  // namespace orvo
