// Building blocks of the per-kind event interfaces (handle_events::<kind>):
//  - event_lists: the handler lists of one interface, indexed by event position;
//  - ev_names: the names of namespace orvo::ev, repeated inside every interface's nested
//    `ev` scope, so that `ev::base` still means orvo::ev::base inside a window class;
//  - typed_event<H, Pos>: base of a typed event raised into list Pos of interface H.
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

template <class H, int Pos>
struct typed_event : orvo::ev::event_module_base {
  using handler_interface = H;               // the interface that holds the event's list
  static constexpr int list_position = Pos;  // the list's position in that interface
};

}  // namespace detail
}  // namespace orvo
