// The two window messages the event system registers at start-up:
//   menu_message       ("orvo_menu")       the msg of an event made for a WM_COMMAND from no
//                                          live child (a menu or an accelerator command: one
//                                          with lParam 0 always)
//   new_event_message  ("orvo_new_event")  carries a posted application event; lParam is the
//                                          address of the ev::new_event_base to dispatch
// Both are 0 until obtained.
#pragma once

#include <windows.h>

#include <memory>
#include <set>

#include "orvo/core/window_top.hpp"
#include "orvo/events/event_base.hpp"

namespace orvo {

extern UINT menu_message;
extern UINT new_event_message;

// Addresses of events this process has posted and whose message has not been received yet.
// Guarded by the event registry's lock.
extern std::set<const ev::new_event_base*>& pending_posted_events;

void register_event_messages();

// Posts an application event to the window: its `self` is set to the event, its `sender`
// to the window (whose listeners and parent take part in its delivery) and its msg to
// new_event_message. Returns false when the post failed; the event is then released.
// The window procedure delivers the event itself, with every field the poster set, and
// releases `self` after the delivery.
bool post_event(const wnd<window_top>& window, const std::shared_ptr<ev::new_event_base>& event);

}  // namespace orvo
