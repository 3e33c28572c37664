// The message-to-event tables of the window kind (window_top), merged into the event registry
// (core/event_registry.hpp) once at start-up. Each control class merges its own part from its
// own source file as the program starts (controls/control_kind.hpp), so only the classes a
// program links are in its tables.
#pragma once

namespace orvo {

// Fills the registry with the window kind's tables; every call after the first does nothing.
void build_event_tables();

}  // namespace orvo
