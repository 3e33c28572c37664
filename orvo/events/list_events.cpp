// The event interface of the list kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

list::list() : control_lists(8) {}
list::~list() = default;

void list::ev::focus::setup() { got_focus = code_is(*this, NM_SETFOCUS); }

void list::ev::item_changing::setup() {
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) {
    item = n->iItem;
    sub_item = n->iSubItem;
    old_state = n->uOldState;
    new_state = n->uNewState;
  }
  add_allow(*this, &allow);
}

void list::ev::item_changed::setup() {
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) {
    item = n->iItem;
    sub_item = n->iSubItem;
    old_state = n->uOldState;
    new_state = n->uNewState;
  }
}

void list::ev::state_changed::setup() {
  if (const NMLVODSTATECHANGE* n = notify_struct<NMLVODSTATECHANGE>(*this)) {
    from = n->iFrom;
    to = n->iTo;
    old_state = n->uOldState;
    new_state = n->uNewState;
  }
}

void list::ev::column_click::setup() {
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) column = n->iSubItem;
}

void list::ev::drag::setup() {
  left = code_is(*this, LVN_BEGINDRAG);
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) item = n->iItem;
}

void list::ev::hot_track::setup() {
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) {
    item = n->iItem;
    sub_item = n->iSubItem;
  }
  add_allow(*this, &allow);
}

void list::ev::click::setup() {
  read_click(*this, left, double_click);
  if (const NMITEMACTIVATE* n = notify_struct<NMITEMACTIVATE>(*this)) {
    item = n->iItem;
    sub_item = n->iSubItem;
  }
}

}  // namespace handle_events
}  // namespace orvo
