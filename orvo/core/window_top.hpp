// orvo::window_top: the object the library attaches to one window handle, and
// orvo::window_base, through which every window class derives from it (virtually).
//
// The window's state is exposed as properties (see core/property.hpp) bound at construction
// to window_top::impl (defined in window_top.cpp). The object never exists without its window:
// the registry (core/window_registry.hpp) makes it for an existing handle, and user code
// reaches it through wnd<T> values only.
#pragma once

#include <windows.h>

// orvo takes the Windows version the program builds for (the toolchain's default unless the
// program defines _WIN32_WINNT) and needs at least Windows Vista's interface.
#if defined(_WIN32_WINNT) && _WIN32_WINNT < 0x0600
#error "orvo needs _WIN32_WINNT 0x0600 (Windows Vista) or later"
#endif

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "orvo/base/critical_section.hpp"
#include "orvo/core/property.hpp"
#include "orvo/base/wnd.hpp"
#include "orvo/core/wnd_init.hpp"
#include "orvo/events/window_events.hpp"
#include "orvo/types/window_types.hpp"

namespace orvo {

struct kind_entry;

// The properties call Win32 on the window's handle directly, from whatever thread reads them.
// On a window of another thread Win32 sends that thread a message and waits for its answer:
// see "Threads and locks" in core/window_registry.hpp for what that allows.
struct window_top : handle_events::window_top {
  struct impl;

  // ---- properties, in the order the constructor binds them ----
  read_write<std::string> text;
  read_only<types::id> id;
  read_only<wnd<window_top>> parent;
  read_only<wnd<window_top>> next_sibling;
  read_only<wnd<window_top>> prev_sibling;
  write_only<types::shown::type> shown;  // maximized, normal, minimized; other values do nothing
  read_write<bool> visible;
  write_only<bool> redraw;               // WM_SETREDRAW
  // Low 32 bits: GWL_STYLE; high 32 bits: GWL_EXSTYLE. Setting redraws the frame.
  read_write<std::uint64_t> style;
  read_write<types::rectangle> rect;         // relative to the parent's client area
  read_write<types::rectangle> client_rect;  // set: resizes the window to that client size
  indexed<types::scroll_bar_type::type, types::scroll_info> scroll_info;
  indexed_write_only<types::scroll_bar_type::type, bool> scroll_bar_visible;
  indexed_write_only<types::scroll_bar_type::type, bool> scroll_bar_enabled;
  read_only<wnd<window_top>> first_child;
  read_only<std::uint64_t> thread_id;
  read_only<std::uint64_t> process_id;
  read_write<bool> enabled;
  // capture[mouse] = true/false: SetCapture/ReleaseCapture; capture[focus]: SetFocus.
  // Both flags may be given at once (mouse first).
  indexed_write_only<types::capture::type, bool> capture;
  // The items of the window's menu (its menu bar and every menu under it), by command
  // identifier; each throws "menu item not found" for a command the menu does not hold.
  // Setting redraws the menu bar.
  indexed<int, bool> menu_enabled;        // false: grayed, and choosing it sends no command
  indexed<int, bool> menu_checked;        // the check mark
  indexed<int, std::string> menu_text;    // the item's text ("&Save\tCtrl+S")

  // ---- state ----
  // Guards the clearing of alive, and extra_handlers. No other lock is taken while it is
  // held, and nothing is called under it: message routing copies extra_handlers under it and
  // runs the copy after releasing it.
  detail::critical_section* lock;
  wnd_init init;  // the parameters the window was created with
  // Cleared once, when the registry detaches the object (under `lock`); read without it, by
  // every wnd access and several times for every message.
  std::atomic<bool> alive;
  HWND handle;    // never changes
  std::shared_ptr<impl> impl_ptr;
  // Called with every event routed to this window (between pre_event and post_event).
  std::vector<std::function<void(ev::base&)>> extra_handlers;
  // True while a run_until wait on this window has not ended. Written under the event
  // registry's lock, with the waits it sums up; read without it by the window procedure, which
  // looks at the waits only when it is set (see detail::end_waits).
  std::atomic<bool> waiting;
  // The event kinds of the object's class (dispatch.cpp), found on its first message.
  std::atomic<const std::vector<const kind_entry*>*> event_kinds{nullptr};
  // The accelerator table run_until and modal forms translate keys with, for this window and
  // every window inside it (use_accelerators, core/menus.hpp); null for none. Under `lock`.
  HACCEL accelerators = nullptr;
  // The handlers of this window for posted application events (post_event), per event
  // class: add_handler<E>(window, f) with E derived from ev::new_event_base. Guarded by the
  // handler-list lock; released with the other lists when the window is destroyed.
  std::map<std::type_index, handler_list> posted_handlers;
  // The list of posted events of that class (made empty on first use).
  handler_list posted_list(const std::type_info& type);
  // True for a window the library met rather than made: a message box, a dialog or a plain
  // window of foreign code, a form's controls, a control's inner children. Such a window did
  // not ask to be an orvo window, so its own procedure keeps answering its messages: every
  // event routed to it starts with call_default set, handlers still see it, and only a
  // handler that clears call_default (or refuses an `allow`) answers in its place.
  // False for the windows the library creates (new_, new_window); set before registration.
  bool adopted = true;

  // Called only by window_instance_t, which the registry's creators make.
  window_top(HWND window, const wnd_init& init);
  ~window_top() override;
  window_top(const window_top&) = delete;
  window_top& operator=(const window_top&) = delete;

  // ---- hooks the window core calls; override in window classes ----
  virtual void on_init() {}    // once, after registration (after apply_init)
  virtual void on_detach() {}  // once, when the registry detaches a live object
  virtual void apply_init() {} // once, after registration, before on_init (forms)
  virtual bool can_close() { return true; }  // on the system close command
  virtual void pre_event(ev::base&) {}       // before extra_handlers, for every routed event
  virtual void post_event(ev::base&) {}      // after extra_handlers

 protected:
  // Intermediate window classes name no window_top constructor: the most derived class
  // (window_instance_t) does. Reaching this one means the object was not made by the
  // library, and it throws "invalid window creation - it should be created with new_".
  window_top();
};

// Every window class derives from window_top through window_base, virtually.
struct window_base : virtual window_top {};

// Process-wide: GetActiveWindow and GetFocus as window objects (empty when none).
// Bound during start-up.
extern read_only<wnd<window_top>> active_window;
extern read_only<wnd<window_top>> focus_window;

}  // namespace orvo
