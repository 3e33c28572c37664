#include "orvo/core/event_registry.hpp"

namespace orvo {

// Never destroyed, as the window registry (see window_registry::instance): every message to
// any window until the process ends makes its event from these tables.
event_registry& event_registry::instance() {
  static event_registry* const registry = new event_registry();
  return *registry;
}

event_registry::event_registry() : lock(new detail::critical_section()) {}

event_registry::~event_registry() {
  kinds.clear();
  handler_bindings.clear();
  new_event_listeners.clear();
  delete lock;
}

}  // namespace orvo
