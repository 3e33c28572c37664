// Where Win32 reaches the library: the window and dialog procedures installed on every
// registered window by subclass(), and route_message, their common body, which turns a
// message into an event, dispatches it and turns the event's answer into the message result.
//
// No exception leaves wnd_proc or dlg_proc: every one is swallowed and the result is 0.
#pragma once

#include <windows.h>

namespace orvo {

struct window_top;

// Replaces the window procedure (or, for dialogs and forms, the dialog procedure) and keeps
// the old one in the registry. Throws "cannot subclass a window created by another process".
void subclass(window_top* object);
// Puts back the procedures subclass replaced.
void unsubclass(window_top* object);

LRESULT CALLBACK wnd_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK dlg_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

LRESULT route_message(UINT message, HWND window, WPARAM wparam, LPARAM lparam, bool is_dialog);

// A dialog procedure's answer: direct-result messages return the value itself; the others
// store it in DWLP_MSGRESULT and return `handled` (TRUE/FALSE).
LRESULT dialog_result(LRESULT value, UINT message, HWND window, bool handled);

// The messages whose dialog-procedure result is the return value itself.
bool is_direct_result_message(UINT message);

}  // namespace orvo
