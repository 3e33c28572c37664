#include "orvo/core/event_registry.hpp"

namespace orvo {

event_registry& event_registry::instance() {
  static event_registry registry;
  return registry;
}

event_registry::event_registry() : lock(new detail::critical_section()) {}

event_registry::~event_registry() {
  kinds.clear();
  handler_bindings.clear();
  new_event_listeners.clear();
  delete lock;
}

}  // namespace orvo
