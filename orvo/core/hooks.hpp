// Per-thread creation hooks. WH_CBT sees every window of the thread being created and
// destroyed; it attaches the library's own windows at once and posts a creation notice
// (creation_message, wParam 1 = created, 0 = destroyed, lParam = the handle) that the
// WH_GETMESSAGE hook picks up when the thread's loop retrieves it, so every window of a
// hooked thread gets its object, and loses it again even when its procedure was never ours.
// The hooks are installed by window_registry::install_hooks and never removed.
#pragma once

#include <windows.h>

namespace orvo {

// "plumtree-wm_create-" followed by the decimal process id; registered at start-up.
extern UINT creation_message;
void register_creation_message();

LRESULT CALLBACK cbt_hook_proc(int code, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK getmessage_hook_proc(int code, WPARAM wparam, LPARAM lparam);

// Makes the object of a window being created: through its pending record when `record` is
// one (once), else like any window met for the first time. False when the record's creation
// failed: the exception is kept in the record, the object is gone again, and a modal dialog
// has been ended; the creating function destroys the window and rethrows.
bool attach_created(HWND window, void* record);

}  // namespace orvo
