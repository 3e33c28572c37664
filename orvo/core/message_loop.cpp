#include "orvo/core/message_loop.hpp"

#include <mutex>

#include "orvo/events/event_registry.hpp"

namespace orvo {

void run_until(const wnd<window_top>& window, const ev::base& awaited) {
  window_top* object = window.operator->();  // throws "invalid window" for a dead wnd
  {
    std::lock_guard<detail::critical_section> g(*object->lock);
    object->waiting = true;
  }
  {
    event_registry& events = event_registry::instance();
    std::lock_guard<detail::critical_section> g(*events.lock);
    events.awaited[object] = awaited.msg;
  }
  for (;;) {
    {
      std::lock_guard<detail::critical_section> g(*object->lock);
      if (!object->waiting) return;
    }
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      if (GetMessageA(&message, nullptr, 0, 0) == -1) return;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    } else {
      SleepEx(1, TRUE);
    }
  }
}

}  // namespace orvo
