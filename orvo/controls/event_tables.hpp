// The message-to-event tables of every window kind (window_top and each control class), merged
// into the event registry (core/event_registry.hpp) once at start-up.
#pragma once

namespace orvo {

namespace detail {
struct table_builder;
// The control kinds' parts of the tables: notifications (control_event_tables.cpp), bindings
// and default handlers (control_event_bindings.cpp).
void control_tables(table_builder& b);
void control_bindings(table_builder& b);
}  // namespace detail

// Fills the registry's kinds and handler_bindings; every call after the first does nothing.
void build_event_tables();

}  // namespace orvo
