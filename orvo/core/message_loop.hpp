// run_until: the library's message loop. It pumps the thread's messages until the awaited
// event has come, or until the window or one of its ancestors is destroyed. A posted WM_QUIT
// does not end it. The awaited event is
//   - a typed event (window_top::ev::timer(), button::ev::clicked(), ...): the wait ends when
//     an event of that class is made for the window, by any of its messages (a window event
//     of the window, or a notification of which the window is the control);
//   - ev::destroy: WM_DESTROY of the window;
//   - an ev::base whose msg is set: that message to the window (say WM_APP + 1).
//
// - It blocks while the thread has nothing to do (MsgWaitForMultipleObjectsEx, alertable, so
//   queued asynchronous procedure calls run): an idle program costs no CPU. A wait ended from
//   another thread (by a message sent to the window) wakes it at once.
// - Keys of the accelerator table of the top-level window (use_accelerators, core/menus.hpp)
//   become its menu commands first.
// - The dialog keys of orvo forms work as in every dialog application: a keyboard message
//   for a window inside a form goes to IsDialogMessageA of the outermost such form first
//   (Tab, Shift+Tab, arrows, Return for the default button, Esc, Alt+mnemonics).
// - Calls may nest: a handler may run its own run_until (say, until a timer fires). Each call
//   waits for its own message; the inner one returning leaves the outer one waiting.
#pragma once

#include "orvo/core/window_top.hpp"
#include "orvo/events/event_base.hpp"

namespace orvo {

void run_until(const wnd<window_top>& window, const ev::base& awaited);

namespace detail {
// Ends the run_until waits on the object for the event (its msg, or its class), all of them
// when `destroyed`: each wait record is marked and its waiting loop woken. Called by the
// window procedure.
void end_waits(window_top* object, const ev::base& event, bool destroyed);
}  // namespace detail

}  // namespace orvo
