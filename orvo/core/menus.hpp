// Menus and accelerators of orvo windows.
//
// A window's menu (a dialog template's MENU statement, or SetMenu) sends its commands as
// handle_events::window_top::ev::menu events with the command identifier; so do the keys of
// the accelerator table the window uses:
//
//   use_accelerators(main, IDR_MAIN_KEYS);               // ACCELERATORS resource
//   add_handler<handle_events::window_top::ev::menu>(main, [](const handle_events::window_top::ev::menu& e) {
//     if (e.command == ID_FILE_SAVE) save();             // e.accelerator: Ctrl+S, not the menu
//   });
//   main->menu_enabled[ID_FILE_SAVE] = false;            // grayed (window_top's menu properties)
//
// run_until translates a key with the table of the top-level window it is for (the window
// itself or the form or main window that holds it), before the dialog keys; a modal form
// (show_modal, new_ with WS_POPUP) translates with its own table in the dialog box's loop.
#pragma once

#include <windows.h>

#include "orvo/core/dialog_name.hpp"
#include "orvo/core/window_top.hpp"

namespace orvo {

// Loads the ACCELERATORS resource (a number or a name, like a dialog template) from the
// program or a module added to the registry's resource modules, and makes it the window's
// table, in place of any before. Throws "accelerator table not found".
void use_accelerators(const wnd<window_top>& window, dialog_name table);
// Takes the window's table away.
void drop_accelerators(const wnd<window_top>& window);

namespace detail {
// TranslateAcceleratorA with the table of the message's top-level window: true when the key
// became a command (the message is then done with).
bool translate_accelerator(MSG& message);
// The WH_MSGFILTER hook of every hooked thread: the dialog box loop of a modal form calls it
// with each message before the dialog keys.
LRESULT CALLBACK message_filter_proc(int code, WPARAM wparam, LPARAM lparam);
}  // namespace detail

}  // namespace orvo
