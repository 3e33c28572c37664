#include "orvo/core/window_proc.hpp"

#include <cstddef>
#include <mutex>
#include <vector>

#include "orvo/core/form.hpp"
#include "orvo/core/hooks.hpp"
#include "orvo/core/layout.hpp"
#include "orvo/core/message_loop.hpp"
#include "orvo/core/window_registry.hpp"
#include "orvo/core/dispatch.hpp"
#include "orvo/core/event_registry.hpp"
#include "orvo/core/registered_messages.hpp"

namespace orvo {

namespace {

// WM_VKEYTOITEM, WM_CHARTOITEM, WM_QUERYDRAGICON, WM_COMPAREITEM, WM_INITDIALOG and
// WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC.
const UINT direct_result_messages[] = {0x2E, 0x2F, 0x37, 0x39, 0x110, 0x132, 0x133,
                                       0x134, 0x135, 0x136, 0x137, 0x138};

const LONG_PTR our_wnd_proc = reinterpret_cast<LONG_PTR>(&wnd_proc);
const LONG_PTR our_dlg_proc = reinterpret_cast<LONG_PTR>(&dlg_proc);

}  // namespace

bool is_direct_result_message(UINT message) {
  for (UINT m : direct_result_messages)
    if (m == message) return true;
  return false;
}

void subclass(window_top* object) {
  if (object->process_id.get() != static_cast<std::uint64_t>(GetCurrentProcessId()))
    throw exception(error_text::foreign_process_window);
  window_registry& registry = window_registry::instance();
  registry.install_hooks();
  const HWND window = object->id.get().handle;
  old_procedures procs;
  // Dialogs (forms included) keep their dialog manager's window procedure; the dialog
  // procedure slot is replaced. A form made without template is a plain window (it has no
  // such slot) and is subclassed like one.
  if (registry.is_dialog(window)) {
    const LONG_PTR old = GetWindowLongPtrA(window, DWLP_DLGPROC);
    if (old == our_dlg_proc) return;
    procs.dialog_proc = old;
    registry.set_old_procs(window, procs);
    SetWindowLongPtrA(window, DWLP_DLGPROC, our_dlg_proc);
  } else {
    const LONG_PTR old = GetWindowLongPtrA(window, GWLP_WNDPROC);
    if (old == our_wnd_proc) return;
    procs.window_proc = old;
    registry.set_old_procs(window, procs);
    SetWindowLongPtrA(window, GWLP_WNDPROC, our_wnd_proc);
  }
}

void unsubclass(window_top* object) {
  const HWND window = object->handle;
  const old_procedures procs = window_registry::instance().get_old_procs(window);
  if (procs.dialog_proc != 0) SetWindowLongPtrA(window, DWLP_DLGPROC, procs.dialog_proc);
  if (procs.window_proc != 0) SetWindowLongPtrA(window, GWLP_WNDPROC, procs.window_proc);
}

LRESULT dialog_result(LRESULT value, UINT message, HWND window, bool handled) {
  if (is_direct_result_message(message)) return value;
  SetWindowLongPtrA(window, DWLP_MSGRESULT, static_cast<LONG_PTR>(value));
  return handled ? TRUE : FALSE;
}

namespace {

// WM_CREATE drops a stale dialog mark of a reused handle value; WM_INITDIALOG sets it.
void note_dialog_messages(HWND window, UINT message) {
  if (message == WM_CREATE) window_registry::instance().remove_dialog_handle(window);
  if (message == WM_INITDIALOG) window_registry::instance().add_dialog_handle(window);
}

void note_destroyed(HWND window, UINT message) {
  if (message != WM_NCDESTROY) return;
  try {
    window_registry& registry = window_registry::instance();
    registry.remove_dialog_handle(window);
    registry.unregister_window(window);
  } catch (...) {
  }
}

// Anchored children and status bars follow the window's size; a minimum size limits dragging.
void layout_check(HWND window, UINT message, LPARAM lparam) {
  if (message == WM_SIZE)
    detail::lay_out_children(window, LOWORD(lparam), HIWORD(lparam));
  else if (message == WM_GETMINMAXINFO)
    detail::apply_minimum_size(window, reinterpret_cast<MINMAXINFO*>(lparam));
  else if (message == WM_NCDESTROY)
    detail::forget_layout(window);
}

}  // namespace

LRESULT CALLBACK wnd_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  try {
    note_dialog_messages(window, message);
    if (message == WM_CREATE) {
      const CREATESTRUCTA* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      attach_created(window, create != nullptr ? create->lpCreateParams : nullptr);
    }
    layout_check(window, message, lparam);
    result = route_message(message, window, wparam, lparam, false);
  } catch (const exception&) {
    result = 0;
  } catch (...) {
    result = 0;
  }
  note_destroyed(window, message);
  return result;
}

INT_PTR CALLBACK dlg_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  try {
    note_dialog_messages(window, message);
    if (message == WM_INITDIALOG) attach_created(window, reinterpret_cast<void*>(lparam));
    layout_check(window, message, lparam);
    result = route_message(message, window, wparam, lparam, true);
  } catch (const exception&) {
    result = 0;
  } catch (...) {
    result = 0;
  }
  note_destroyed(window, message);
  return result;
}

namespace {

BOOL CALLBACK collect_child(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

// The close path of forms: the system close command (SC_CLOSE exactly; the four low bits of
// the command are the system's own, and any set there skips it) and IDCANCEL from no control
// of that identifier (Esc, through the dialog manager, or WM_CLOSE, which the dialog manager
// turns into IDCANCEL). The form is closed when can_close allows it, and the library answers
// the message. Other windows take neither path: their own procedures get SC_CLOSE and send
// themselves WM_CLOSE, which they may refuse.
void close_check(ev::base& event) {
  const bool close_command = event.msg == WM_SYSCOMMAND && event.wparam == SC_CLOSE;
  const bool cancel_command = event.msg == menu_message && menu_message != 0 && (event.wparam & 0xFFFF) == IDCANCEL;
  if (!(close_command || cancel_command) || !event.sender.alive()) return;
  form* f = dynamic_cast<form*>(event.sender.typed());
  if (f == nullptr) return;
  event.call_default = false;
  event.result = 0;
  f->close();
}

// A modal form's OK and Cancel: a click on its IDOK or IDCANCEL button, or IDOK from no
// control (Return where the form has no such button), that no handler took (state 0) ends
// the form as a dialog box does, through accept() and close(), which ask validate() and
// can_close(). IDCANCEL from no control took the close path already.
void form_command_check(const ev::base& event) {
  if (event.state != 0 || !event.sender.alive()) return;
  const unsigned command = static_cast<unsigned>(event.wparam & 0xFFFF);
  const unsigned code = static_cast<unsigned>((event.wparam >> 16) & 0xFFFF);
  const bool button = event.msg == WM_COMMAND && code == BN_CLICKED && event.target.alive() &&
                      event.target.object() != event.sender.object();
  const bool no_control = menu_message != 0 && event.msg == menu_message && command == IDOK;
  if (!(command == IDOK || command == IDCANCEL) || !(button || no_control)) return;
  form* f = dynamic_cast<form*>(event.sender.typed());
  if (f == nullptr || !f->modal()) return;
  if (command == IDOK)
    f->accept();
  else
    f->close();
}

// Ends the run_until waits on the window for this event, and those on the control a
// notification is about; on WM_DESTROY every wait on the window and on all its descendants.
void end_of_wait_check(const wnd<window_top>& w, HWND window, const ev::base& event) {
  const bool destroyed = event.msg == WM_DESTROY;
  detail::end_waits(w.object(), event, destroyed);
  if (event.target.alive() && event.target.object() != w.object()) detail::end_waits(event.target.object(), event, false);
  if (!destroyed) return;
  std::vector<HWND> children;
  EnumChildWindows(window, &collect_child, reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    wnd<window_top> c = find_window(child);
    if (c.alive()) detail::end_waits(c.object(), event, true);
  }
}

// Destroys an event made in route_message's room.
class destroyed_at_end {
 public:
  explicit destroyed_at_end(ev::base* event) : event_(event) {}
  ~destroyed_at_end() {
    if (event_ != nullptr) event_->~base();
  }
  destroyed_at_end(const destroyed_at_end&) = delete;
  destroyed_at_end& operator=(const destroyed_at_end&) = delete;

 private:
  ev::base* event_;
};

// Releases a posted event's hold on itself when the routing of its message ends.
class posted_release {
 public:
  explicit posted_release(ev::new_event_base* posted) : posted_(posted) {}
  ~posted_release() {
    if (posted_ == nullptr) return;
    {
      // Posted again by a handler: it holds itself until that message arrives.
      event_registry& events = event_registry::instance();
      std::lock_guard<detail::critical_section> g(*events.lock);
      if (pending_posted_events.count(posted_) != 0) return;
    }
    posted_->self.reset();
  }
  posted_release(const posted_release&) = delete;
  posted_release& operator=(const posted_release&) = delete;

 private:
  ev::new_event_base* posted_;
};

}  // namespace

LRESULT route_message(UINT message, HWND window, WPARAM wparam, LPARAM lparam, bool is_dialog) {
  wnd<window_top> w = find_window(window);
  if (!w.alive()) {
    if (is_dialog) return dialog_result(0, message, window, false);
    return DefWindowProcA(window, message, wparam, lparam);
  }
  event_registry& events = event_registry::instance();
  // The event is made on this frame (a message sent by a handler has its own) and destroyed
  // when its routing ends, also by an exception: not on the heap, for every message.
  alignas(alignof(std::max_align_t)) unsigned char room[512];
  detail::routing routed;
  routed.room = room;
  routed.room_size = sizeof(room);
  std::shared_ptr<ev::base> event = detail::make_routed_event(events, w, message, wparam, lparam, routed);
  const destroyed_at_end made_here(routed.in_room ? event.get() : nullptr);
  ev::new_event_base* posted = routed.posted;
  // A delivered application event no longer holds itself, also when a handler throws.
  const posted_release release(posted);
  // A window that did not ask to be ours keeps its own procedure's answer (window_top::adopted).
  if (w.object()->adopted && posted == nullptr) event->call_default = true;

  if (event->state != 1) {
    w->pre_event(*event);
    {
      // Copied under the object's lock and called without it.
      window_top* object = w.operator->();
      std::vector<std::function<void(ev::base&)>> extra;
      {
        std::lock_guard<detail::critical_section> g(*object->lock);
        extra = object->extra_handlers;
      }
      for (const auto& f : extra) f(*event);
    }
    w->post_event(*event);
  }

  close_check(*event);
  end_of_wait_check(w, window, *event);

  event->prepare();
  const bool handled = detail::dispatch_routed_event(event, events, &routed);
  event->commit();
  form_command_check(*event);

  if (handled && !event->call_default) {
    if (is_dialog) return dialog_result(static_cast<LRESULT>(event->result), message, window, true);
    return static_cast<LRESULT>(event->result);
  }
  const old_procedures procs = window_registry::instance().get_old_procs(window);
  if (procs.window_proc != 0)
    return CallWindowProcA(reinterpret_cast<WNDPROC>(procs.window_proc), window, message, wparam, lparam);
  if (procs.dialog_proc != 0)
    return CallWindowProcA(reinterpret_cast<WNDPROC>(procs.dialog_proc), window, message, wparam, lparam);
  if (is_dialog) return dialog_result(0, message, window, false);
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace orvo
