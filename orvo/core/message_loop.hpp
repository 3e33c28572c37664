// run_until: the library's message loop. It pumps the thread's messages until the window has
// received the message the event names (ev::destroy: WM_DESTROY), or until the window or one
// of its ancestors is destroyed. A posted WM_QUIT does not end it. It never blocks in
// GetMessageA: with an empty queue it sleeps 1 ms alertably, so a wait ended from another
// thread is seen at once.
#pragma once

#include "orvo/core/window_top.hpp"
#include "orvo/events/event_base.hpp"

namespace orvo {

void run_until(const wnd<window_top>& window, const ev::base& awaited);

}  // namespace orvo
