// The process-wide window registry: every known handle and the one object attached to it,
// the creators that make objects for handles never seen, the procedures replaced by
// subclassing, the per-thread creation hooks and the modules that hold dialog templates.
//
// Threads and locks. The library has four kinds of lock, and each is a leaf: it is held only
// to read or change what it guards, never while a creator, a constructor, a handler, a window
// procedure or a Win32 call that may send a message runs, and no other lock is taken while it
// is held, so there is no order to keep and no two of them can wait for each other:
//   - the registry lock (`lock` below): the registry's containers;
//   - the event registry's lock: run_until's waits (and each window's flag that sums them
//     up), posted events not yet received, the listeners of posted events (the event tables are read without it once start-up filled
//     them);
//   - a window object's own lock: the clearing of its alive flag, and its extra_handlers;
//   - the handler-list lock: the contents of every handler list (handlers may be added from
//     any thread).
// Objects for a handle met for the first time are made without the registry lock; when two
// threads make one at once, the first registered is kept and the other dropped.
//
// What no library can make safe: a handler runs on its window's thread, and reading or
// changing a property of a window of another thread sends that thread a message and waits
// for the answer (Win32 does so for GetWindowTextA, SendMessageA and most control calls).
// That works while the other thread pumps messages (run_until, a modal loop); it waits
// forever when the other thread is itself waiting for this one. Two UI threads must never
// wait on each other; hand work between them with post_event or PostMessageA.
//
// Lookups used everywhere: window_from_handle (makes the object if needed), find_window
// (never makes one), wnd_cast<T>, child_by_id.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "orvo/base/critical_section.hpp"
#include "orvo/base/exception.hpp"
#include "orvo/core/class_link.hpp"
#include "orvo/core/window_top.hpp"

namespace orvo {

namespace detail {
struct wnd_callback;
}  // namespace detail

// A creator: a new object for the handle, or null to decline it.
using window_creator = std::function<window_top*(HWND)>;

// The procedures subclassing replaced; 0 where none was replaced.
struct old_procedures {
  LONG_PTR window_proc = 0;
  LONG_PTR dialog_proc = 0;
};

struct window_registry {
  static window_registry& instance();

  window_registry(const window_registry&) = delete;
  window_registry& operator=(const window_registry&) = delete;
  ~window_registry();

  // ---- lookups and life of objects ----
  wnd<window_top> window_from_handle(HWND window);
  wnd<window_top> find_window(HWND window);
  void register_window(window_top* object);
  void unregister_window(HWND window);
  void add_creator(window_creator creator);
  // Installs the creation hooks for the calling thread, once.
  void install_hooks();

  // GetClassNameA, lower-cased (A-Z only).
  static std::string class_name(HWND window);
  bool is_dialog(HWND window);

  old_procedures get_old_procs(HWND window);
  void set_old_procs(HWND window, old_procedures procs);
  void add_dialog_handle(HWND window);
  void remove_dialog_handle(HWND window);
  bool contains_dialog_handle(HWND window);
  void add_pending_creation(detail::wnd_callback* record);
  void remove_pending_creation(detail::wnd_callback* record);
  bool contains_pending_creation(const void* record);
  std::set<HMODULE> resource_module_list();
  void add_resource_module(HMODULE module);
  // The calling thread's hooks (CBT, GETMESSAGE); null when not installed.
  std::pair<HHOOK, HHOOK> thread_hooks_of_current_thread();
  // The calling thread's message filter hook (accelerators of modal forms, core/menus.hpp).
  HHOOK message_filter_hook_of_current_thread();
  bool is_registered(HWND window);
  std::size_t creator_count();

  // ---- members, all guarded by lock ----
  detail::critical_section* lock;
  std::map<HWND, wnd<window_top>> windows;
  std::map<HWND, old_procedures> old_procs;
  std::vector<window_creator> creators;  // tried front to back; new ones go in front
  std::set<HWND> dialog_handles;         // handles that received WM_INITDIALOG
  std::map<DWORD, std::pair<HHOOK, HHOOK>> thread_hooks;
  std::map<DWORD, HHOOK> message_filter_hooks;  // installed with thread_hooks
  std::set<detail::wnd_callback*> pending_creations;  // records whose window is being created
  std::set<HMODULE> resource_modules;                 // searched for dialog templates

 private:
  window_registry();
  wnd<window_top> create_for_handle(HWND window);
};

// Wraps any window as window_instance_t<window_base>; never declines.
window_top* generic_creator(HWND window);

wnd<window_top> window_from_handle(HWND window);
wnd<window_top> find_window(HWND window);
// The wnd of an object: built from the registry's owner for the object's handle.
wnd<window_top> wnd_of(window_top* object);

namespace detail {
[[noreturn]] void throw_wnd_cast_failed();
}  // namespace detail

// Dynamic cast to window class T. Throws "wnd_cast failed" when the cast gives null (also
// for an empty wnd) or the object is no longer alive.
template <class T, class U>
wnd<T> wnd_cast(const wnd<U>& w) {
  detail::link_class<T>();  // a control class: its factory entry makes the objects cast here
  T* typed = dynamic_cast<T*>(w.typed());
  if (typed == nullptr) detail::throw_wnd_cast_failed();
  wnd<window_top> registered = find_window(w.object()->handle);
  if (registered.empty() || registered.object() != w.object() || !registered.alive())
    detail::throw_wnd_cast_failed();
  return wnd<T>(registered.owner(), typed);
}

// GetDlgItem of the window, as a window object. Throws "child not found" when there is no
// such child or its object is not alive.
wnd<window_top> child_by_id(const wnd<window_top>& window, int control_id);
wnd<window_top> child_by_id(HWND window, int control_id);

}  // namespace orvo
