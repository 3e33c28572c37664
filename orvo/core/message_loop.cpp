#include "orvo/core/message_loop.hpp"

#include <mutex>
#include <typeinfo>

#include "orvo/core/form.hpp"
#include "orvo/core/menus.hpp"
#include "orvo/core/event_registry.hpp"

namespace orvo {

namespace {

using guard = std::lock_guard<detail::critical_section>;

// True while some run_until still waits on the object.
bool has_open_wait(event_registry& events, window_top* object) {
  auto range = events.awaited.equal_range(object);
  for (auto i = range.first; i != range.second; ++i)
    if (!i->second->ended) return true;
  return false;
}

// The outermost live orvo form (made from a dialog template) that holds the window, or null.
HWND enclosing_form(HWND window) {
  HWND found = nullptr;
  for (HWND w = window; w != nullptr; w = GetParent(w)) {
    const wnd<window_top> object = find_window(w);
    if (object.alive() && dynamic_cast<form*>(object.typed()) != nullptr &&
        window_registry::instance().is_dialog(w))
      found = w;
    if ((GetWindowLongPtrA(w, GWL_STYLE) & WS_CHILD) == 0) break;  // top level: GetParent is the owner
  }
  return found;
}

// A keyboard message for a window inside an orvo form goes to the dialog manager first.
bool dialog_key(MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || message.hwnd == nullptr) return false;
  const HWND dialog = enclosing_form(message.hwnd);
  return dialog != nullptr && IsDialogMessageA(dialog, &message);
}

// Enters the wait record for the duration of one run_until call.
class wait_entry {
 public:
  wait_entry(window_top* object, detail::run_wait* wait) : object_(object), wait_(wait) {
    wait_->wake = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    event_registry& events = event_registry::instance();
    guard g(*events.lock);
    position_ = events.awaited.emplace(object_, wait_);
    object_->waiting = true;
  }
  ~wait_entry() {
    event_registry& events = event_registry::instance();
    {
      guard g(*events.lock);
      events.awaited.erase(position_);
      object_->waiting = has_open_wait(events, object_);
    }
    if (wait_->wake != nullptr) CloseHandle(wait_->wake);
  }
  wait_entry(const wait_entry&) = delete;
  wait_entry& operator=(const wait_entry&) = delete;

  bool ended() const {
    event_registry& events = event_registry::instance();
    guard g(*events.lock);
    return wait_->ended;
  }

 private:
  window_top* object_;
  detail::run_wait* wait_;
  std::multimap<window_top*, detail::run_wait*>::iterator position_;
};

}  // namespace

void run_until(const wnd<window_top>& window, const ev::base& awaited) {
  window_top* object = window.operator->();  // throws "invalid window" for a dead wnd
  detail::run_wait wait;
  wait.msg = awaited.msg;
  // A typed event (and an application event) is awaited by its class: most come from several
  // messages (key_press from four), and one made by its default constructor names none.
  const std::type_info& type = typeid(awaited);
  if (type != typeid(ev::base) && type != typeid(ev::destroy)) wait.type = &type;
  const wait_entry entry(object, &wait);
  while (!entry.ended()) {
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      // WM_QUIT is dispatched like any message (to no window): it does not end the wait.
      if (!detail::translate_accelerator(message) && !dialog_key(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      continue;
    }
    // Nothing queued: sleep until input, a sent message, an APC or the end of the wait.
    const DWORD handles = wait.wake != nullptr ? 1 : 0;
    MsgWaitForMultipleObjectsEx(handles, handles != 0 ? &wait.wake : nullptr, INFINITE, QS_ALLINPUT,
                                MWMO_ALERTABLE | MWMO_INPUTAVAILABLE);
  }
}

namespace detail {

void end_waits(window_top* object, const ev::base& event, bool destroyed) {
  // Most messages come while no run_until waits on their window: the flag says so without the
  // lock. It is set under the lock with the wait's entry, before the waiting loop looks at its
  // record: a message that finds it clear was routed before the wait began.
  if (!object->waiting) return;
  const std::type_info& type = typeid(event);
  event_registry& events = event_registry::instance();
  guard g(*events.lock);
  auto range = events.awaited.equal_range(object);
  for (auto i = range.first; i != range.second; ++i) {
    run_wait* wait = i->second;
    const bool awaited = (wait->type != nullptr && *wait->type == type) ||
                         (wait->type == nullptr && wait->msg != 0 && wait->msg == event.msg);
    if (wait->ended || !(destroyed || awaited)) continue;
    wait->ended = true;
    if (wait->wake != nullptr) SetEvent(wait->wake);
  }
  object->waiting = has_open_wait(events, object);
}

}  // namespace detail

}  // namespace orvo
