// Building blocks of the per-kind event interfaces (handle_events::<kind>):
//  - event_lists: the handler lists of one interface, indexed by event position;
//  - ev_names: the names of namespace orvo::ev, repeated inside every interface's nested
//    `ev` scope, so that `ev::base` still means orvo::ev::base inside a window class;
//  - what a typed event declares (below).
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
// events share) and names where it is raised: the interface that holds its list
// (`using handler_interface = H;`) and the list's position in it (`static constexpr int
// list_position = Pos;`). Members, not a base class per place: each such base came with its own
// type information into every program for every event type.

}  // namespace detail
}  // namespace orvo
