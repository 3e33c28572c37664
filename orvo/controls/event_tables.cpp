// build_event_tables: the window kind's tables (core/window_event_tables.cpp), merged into the
// registry at start-up; merge_tables, through which each control class adds its own (see
// controls/control_kind.hpp).
#include "orvo/controls/event_tables.hpp"

#include <atomic>
#include <mutex>

#include "orvo/core/table_builder.hpp"

namespace orvo {

namespace {

std::atomic<bool> tables_built(false);

}  // namespace

namespace detail {

void merge_tables(table_builder& b) {
  event_registry& registry = event_registry::instance();
  std::lock_guard<critical_section> g(*registry.lock);
  for (auto& built : b.kinds) {
    kind_entry& entry = registry.kinds[built.first];
    for (auto& m : built.second.message_events) entry.message_events[m.first] = m.second;
    for (auto& n : built.second.notification_events) entry.notification_events[n.first] = n.second;
    for (auto& d : built.second.default_handlers) entry.default_handlers.push_back(d);
  }
  for (auto& binding : b.bindings) registry.handler_bindings.emplace(binding.first, binding.second);
}

}  // namespace detail

void build_event_tables() {
  if (tables_built.exchange(true)) return;
  detail::table_builder b;
  detail::window_top_tables(b);
  detail::window_top_bindings(b);
  detail::merge_tables(b);
}

}  // namespace orvo
