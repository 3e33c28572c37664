#include "orvo/core/startup.hpp"

#include "orvo/controls/button.hpp"
#include "orvo/controls/event_tables.hpp"
#include "orvo/core/common_controls.hpp"
#include "orvo/core/hooks.hpp"
#include "orvo/core/registered_messages.hpp"
#include "orvo/core/window_registry.hpp"

namespace orvo {

// Defined here, before the start-up object, so they are constructed before it binds them.
read_only<wnd<window_top>> active_window;
read_only<wnd<window_top>> focus_window;

namespace detail {

void startup_anchor() {}

namespace {

wnd<window_top> get_active_window() { return window_from_handle(GetActiveWindow()); }
wnd<window_top> get_focus_window() { return window_from_handle(GetFocus()); }

struct library_startup {
  library_startup() {
    terminate_handler_anchor();
    // The event messages first: the tables key the menu event by menu_message.
    register_event_messages();
    build_event_tables();
    // A program links the control classes it names (controls/control_kind.hpp), but buttons
    // are in nearly every dialog (OK, Cancel), and a form may tell their clicks apart in
    // on_event by the event's class alone (a dynamic_cast, which links nothing): the button
    // classes are always linked.
    ctrl::button::link_class();
    active_window.getter = &get_active_window;
    focus_window.getter = &get_focus_window;
    register_creation_message();
    query_common_controls_version();
  }
};

const library_startup startup;

}  // namespace
}  // namespace detail
}  // namespace orvo
