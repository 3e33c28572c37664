// Building blocks of the per-kind event interfaces (handle_events::<kind>):
//  - event_lists: the handler lists of one interface, indexed by event position;
//  - ev_names: the names of namespace orvo::ev, repeated inside every interface's nested
//    `ev` scope, so that `ev::base` still means orvo::ev::base inside a window class;
//  - event_place<H, Pos>: where a typed event is raised, list Pos of interface H.
#pragma once

#include <vector>

#include "orvo/events/converters.hpp"
#include "orvo/events/handler_list.hpp"

namespace orvo {
namespace detail {

struct event_lists {
  explicit event_lists(int count);
  std::vector<handler_list> lists;
};

struct ev_names {
  using base = orvo::ev::base;
  using event_module_base = orvo::ev::event_module_base;
  using destroy = orvo::ev::destroy;
  using new_event_base = orvo::ev::new_event_base;
  using reflectable = orvo::ev::reflectable;
  using converter_top = orvo::ev::converter_top;
};

// A typed event derives from ev::event_module_base (or from a class derived from it that many
// events share) and from its place: a plain class, with no virtual table, type information or
// destructor of its own. A polymorphic class template per place brought those into every
// program for every event type it links.
template <class H, int Pos>
struct event_place {
  using handler_interface = H;               // the interface that holds the event's list
  static constexpr int list_position = Pos;  // the list's position in that interface
};

}  // namespace detail
}  // namespace orvo
