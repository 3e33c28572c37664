#include "orvo/core/registered_messages.hpp"

#include <mutex>

#include "orvo/core/event_registry.hpp"

namespace orvo {

UINT menu_message = 0;
UINT new_event_message = 0;
// Never destroyed, as the registries: a thread may post and a window receive until the end.
std::set<const ev::new_event_base*>& pending_posted_events = *new std::set<const ev::new_event_base*>();

void register_event_messages() {
  menu_message = RegisterWindowMessageA("orvo_menu");
  new_event_message = RegisterWindowMessageA("orvo_new_event");
}

bool post_event(const wnd<window_top>& window, const std::shared_ptr<ev::new_event_base>& event) {
  const HWND target = window.handle();
  if (target == nullptr || !event || new_event_message == 0) return false;
  event->self = event;
  event->sender = window;
  event->target = window;
  event->msg = new_event_message;
  event->lparam = reinterpret_cast<std::intptr_t>(event.get());
  event_registry& registry = event_registry::instance();
  {
    std::lock_guard<detail::critical_section> g(*registry.lock);
    pending_posted_events.insert(event.get());
  }
  if (PostMessageA(target, new_event_message, 0, reinterpret_cast<LPARAM>(event.get()))) return true;
  std::lock_guard<detail::critical_section> g(*registry.lock);
  pending_posted_events.erase(event.get());
  event->self.reset();
  return false;
}

}  // namespace orvo
