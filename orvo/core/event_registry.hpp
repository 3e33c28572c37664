// The process-wide event registry: per window kind, which event each window message and each
// control notification becomes; per event type, how to run its handler list; per kind, the
// default handlers its windows get. Filled at start-up, by build_event_tables (controls/
// event_tables.hpp: the window kind) and by each control class the program links (controls/
// control_kind.hpp), then only read.
//
// Lock: guards `awaited` (the waits of run_until), the listeners of posted application events
// and the set of posted events not yet received. It is held only to read or change those,
// never while a handler, a listener or a window procedure runs. The tables (kinds,
// handler_bindings) are filled once during start-up and only read afterwards, without it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "orvo/base/critical_section.hpp"
#include "orvo/core/event_descriptors.hpp"

namespace orvo {

namespace detail {
// One run_until call on a window: what it waits for (a message, or for a typed event the
// event's class, which any of the event's messages makes), whether its wait has ended, and
// an event object signalled when it ends, which wakes the waiting loop also when the end
// comes from another thread. Lives on the stack of its run_until; entered in `awaited`
// for exactly that long. Nested calls on one window each have their own.
struct run_wait {
  std::uint32_t msg = 0;
  const std::type_info* type = nullptr;
  bool ended = false;
  HANDLE wake = nullptr;
};
}  // namespace detail

struct kind_entry {
  std::map<std::int32_t, const detail::create_event_base*> message_events;
  // WM_COMMAND codes (high word of wParam) and WM_NOTIFY codes (NMHDR code, negative).
  std::map<std::int32_t, const detail::create_event_base*> notification_events;
  std::vector<detail::add_default_event_handler_fn> default_handlers;
};

struct event_registry {
  static event_registry& instance();

  event_registry(const event_registry&) = delete;
  event_registry& operator=(const event_registry&) = delete;
  ~event_registry();

  detail::critical_section* lock;
  std::multimap<window_top*, detail::run_wait*> awaited;  // the run_until calls now waiting
  // Keyed by the kind's identity object (window_id::kind_of<C>).
  std::map<const detail::window_id::info_base*, kind_entry, detail::window_id::kind_order> kinds;
  // std::type_index orders by type_info::before.
  std::map<std::type_index, detail::call_event_handler_fn> handler_bindings;
  std::map<std::type_index, std::vector<std::shared_ptr<detail::func_base>>> new_event_listeners;

 private:
  event_registry();
};

}  // namespace orvo
