// The process-wide event registry: per window kind, which event each window message and each
// control notification becomes; per event type, how to run its handler list; per kind, the
// default handlers its windows get. Filled once by build_event_tables at start-up (the table
// data is in event_tables.cpp), then only read.
//
// Lock: held while events are made and for the whole of their dispatch; also guards
// `awaited` (the waits of run_until) and the listeners of posted application events.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "orvo/core/critical_section.hpp"
#include "orvo/events/event_descriptors.hpp"

namespace orvo {

struct kind_entry {
  std::map<std::int32_t, std::shared_ptr<detail::create_event_base>> message_events;
  // WM_COMMAND codes (high word of wParam) and WM_NOTIFY codes (NMHDR code, negative).
  std::map<std::int32_t, std::shared_ptr<detail::create_event_base>> notification_events;
  std::vector<std::shared_ptr<detail::add_default_event_handler_base>> default_handlers;
};

struct event_registry {
  static event_registry& instance();

  event_registry(const event_registry&) = delete;
  event_registry& operator=(const event_registry&) = delete;
  ~event_registry();

  detail::critical_section* lock;
  std::map<window_top*, std::uint32_t> awaited;
  std::map<std::shared_ptr<detail::window_id::info_base>, kind_entry, detail::window_id::kind_order> kinds;
  // std::type_index orders by type_info::before.
  std::map<std::type_index, std::shared_ptr<detail::call_event_handler_base>> handler_bindings;
  std::map<std::type_index, std::vector<std::shared_ptr<detail::func_base>>> new_event_listeners;

 private:
  event_registry();
};

// Fills kinds and handler_bindings; every call after the first does nothing.
void build_event_tables();

}  // namespace orvo
