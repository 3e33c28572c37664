// The event interface of the tree kind and the set-up of its events (events/control_events.hpp).
#include "orvo/events/notification_fields.hpp"

namespace orvo {
namespace handle_events {

using namespace detail;

tree::tree() : control_lists(7) {}
tree::~tree() = default;

void tree::ev::focus::setup() { got_focus = code_is(*this, NM_SETFOCUS); }

void tree::ev::click::setup() { read_click(*this, left, double_click); }

void tree::ev::single_expand::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) item = n->itemNew.hItem;
}

void tree::ev::sel_changing::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) {
    old_item = n->itemOld.hItem;
    new_item = n->itemNew.hItem;
  }
  add_allow(*this, &allow);
}

void tree::ev::sel_changed::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) {
    old_item = n->itemOld.hItem;
    new_item = n->itemNew.hItem;
  }
}

void tree::ev::item_expanding::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) {
    action = n->action;
    item = n->itemNew.hItem;
  }
  add_allow(*this, &allow);
}

void tree::ev::item_expanded::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) {
    action = n->action;
    item = n->itemNew.hItem;
  }
}

}  // namespace handle_events
}  // namespace orvo
