/*
 * Makes count handler lists up front, so positions 0 to count - 1 can be indexed.
 */
#include "orvo/events/event_interface.hpp"

namespace orvo {
namespace detail {

event_lists::event_lists(int count) {
  lists.reserve(count);
  for (int i = 0; i < count; ++i) lists.push_back(make_handler_list());
}

}  // namespace detail
}  // namespace orvo
