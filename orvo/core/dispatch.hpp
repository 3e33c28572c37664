// Handler dispatch: a message received by a registered window object becomes one event
// (make_event), which is delivered to the right handler list and then reflected to the
// parent's catch-all list (dispatch_event). attach_default_handlers puts a newly registered
// window's default handlers on its lists.
//
// A control notification is thus seen, in this order, by the handlers on the control's list
// for the event (those attached before registration, the control's default handler, those
// attached later), then, unless one of them set `state`, by the parent's catch-all list
// (on_event of the parent, on_form_event for a form, handlers attached later).
//
// Application code attaches handlers with add_handler<E>(wnd, function) below.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>

#include "orvo/core/window_registry.hpp"
#include "orvo/core/event_registry.hpp"

namespace orvo {

// The notification code of a message: WM_COMMAND high word of wParam, WM_NOTIFY NMHDR code,
// 0 for other messages.
std::int32_t notification_code(std::uint32_t msg, std::uint64_t wparam, std::int64_t lparam);

std::shared_ptr<ev::base> make_event(event_registry& registry, const wnd<window_top>& sender, UINT msg,
                                     WPARAM wparam, LPARAM lparam);
// Always true.
bool dispatch_event(const std::shared_ptr<ev::base>& event, event_registry& registry);
void deliver_new_event(window_top* window, const ev::base& event, event_registry& registry);
void attach_default_handlers(event_registry& registry, window_top* window);

namespace detail {
// What make_event learns about a message on the way, which dispatching it would otherwise
// find again: the window procedure passes it from one to the other.
struct routing {
  // Given: where to make the event, when it fits there (null: on the heap). An event made
  // there is owned by nobody: the returned pointer does not own it, and the caller destroys it.
  void* room = nullptr;
  std::size_t room_size = 0;
  // Learnt:
  bool in_room = false;                        // the event was made in `room`
  ev::new_event_base* posted = nullptr;        // the posted application event it is, if any
  const create_event_base* made_by = nullptr;  // the table entry that made it (or the plain one)
  bool child_of_sender = false;                // the target is a child of the receiving window
};
// `routed` as made, with or without room.
std::shared_ptr<ev::base> make_routed_event(event_registry& registry, const wnd<window_top>& sender, UINT msg,
                                            WPARAM wparam, LPARAM lparam, routing& routed);
// `routed` as make_routed_event left it; null for an event made elsewhere.
bool dispatch_routed_event(const std::shared_ptr<ev::base>& event, event_registry& registry, const routing* routed);
}  // namespace detail

// Appends a handler to the window's list of events E (the window must have E's interface:
// a button for button::ev::clicked; any window for the window_top events). For the
// catch-all list use E = ev::base; for an application event class posted with post_event
// (derived from ev::new_event_base), E is that class and the handler is the window's own.
// Throws "wnd_cast failed" when the window has no such list. May be called from any thread.
// The handler_ref returned removes the handler again (the window's destruction removes all).
//
// The handler takes the event as `const E&` to read it, or as `E&` to answer it: set
// `result` and clear `call_default` (the message's value), refuse an `allow`, or set `state`
// (1 stops the list and the reflection to the parent, other values the reflection only):
//
//   add_handler<list::ev::item_changing>(list, [](list::ev::item_changing& e) { e.allow = false; });
namespace detail {
template <class E, class = void>
struct has_handler_interface : std::false_type {};
template <class E>
struct has_handler_interface<E, std::void_t<typename E::handler_interface>> : std::true_type {};
}  // namespace detail

template <class E, class T, class F>
handler_ref add_handler(const wnd<T>& window, F f) {
  window_top* object = window.operator->();
  handler_list list;
  if constexpr (std::is_same<E, ev::base>::value) {
    list = object->catch_all_list();
  } else if constexpr (!detail::has_handler_interface<E>::value) {
    static_assert(std::is_base_of<ev::new_event_base, E>::value,
                  "E is a typed event, ev::base, or an application event derived from ev::new_event_base");
    list = object->posted_list(typeid(E));
  } else {
    using H = typename E::handler_interface;
    detail::link_class<H>();  // a control's events: its class makes the objects that raise them
    H* events = dynamic_cast<H*>(object);
    if (events == nullptr) detail::throw_wnd_cast_failed();
    list = events->lists[E::list_position];
  }
  if constexpr (std::is_invocable<F&, const E&>::value) {
    return add_handler<E>(list, std::function<void(const E&)>(std::move(f)));
  } else {
    static_assert(std::is_invocable<F&, E&>::value, "a handler takes the event as const E& or E&");
    // Every event is made as a modifiable object (make_event, post_event): the handler may
    // change it.
    return add_handler<E>(list, std::function<void(const E&)>([f = std::move(f)](const E& e) mutable { f(const_cast<E&>(e)); }));
  }
}

// Registers a listener of posted application events of type E (see post_event) for the
// whole process, for good: called with the receiving window for every such event that has no
// binding, in registration order, before the window's own handlers (add_handler<E> above,
// which can be removed and go with their window).
template <class E>
void add_new_event_listener(std::function<void(const E&)> listener) {
  event_registry& registry = event_registry::instance();
  std::lock_guard<detail::critical_section> g(*registry.lock);
  registry.new_event_listeners[std::type_index(typeid(E))].push_back(
      std::make_shared<detail::event_func<E>>(std::move(listener)));
}

}  // namespace orvo
