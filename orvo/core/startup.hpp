// The library's start-up (orvo/startup.cpp, above every room, since it joins them), run during
// the static initialisation of the program, in this order: the two registered event
// messages; the event tables (which key the menu event by one of them); the control factory
// in front of the registry's creators (which makes the registry, and with it the
// common-controls start-up); the process-wide active_window and focus_window; the creation
// message; the common-controls version.
#pragma once

namespace orvo {
namespace detail {

// Named by the registry so that linking any window object also links the start-up.
void startup_anchor();

// Named by the start-up so that the library's default terminate handler
// (base/terminate_handler.cpp) is linked before libstdc++'s, which it replaces.
void terminate_handler_anchor();

}  // namespace detail
}  // namespace orvo
