#include "orvo/core/dispatch.hpp"

#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

#include "orvo/core/registered_messages.hpp"

namespace orvo {

using guard = std::lock_guard<detail::critical_section>;

std::int32_t notification_code(std::uint32_t msg, std::uint64_t wparam, std::int64_t lparam) {
  if (msg == WM_COMMAND) return static_cast<std::int32_t>((wparam >> 16) & 0xFFFF);
  if (msg == WM_NOTIFY && lparam != 0)
    return static_cast<std::int32_t>(reinterpret_cast<const NMHDR*>(static_cast<std::intptr_t>(lparam))->code);
  return 0;
}

namespace {

// A posted event of ours: the address is in the pending set, which is then left.
std::shared_ptr<ev::base> take_posted_event(event_registry& registry, LPARAM lparam) {
  const ev::new_event_base* posted = reinterpret_cast<const ev::new_event_base*>(lparam);
  guard g(*registry.lock);
  auto found = pending_posted_events.find(posted);
  if (found == pending_posted_events.end()) return nullptr;
  pending_posted_events.erase(found);
  return posted->self;
}

// The child of `sender` that sent a WM_COMMAND or WM_NOTIFY. The message names it itself
// (the control's handle in lParam, NMHDR::hwndFrom): when the registry holds that window and it
// is a child of `sender` with the message's id, it is the one, found without asking the system.
// Two children may share an id (IDC_STATIC, ids repeated in group boxes), and the first child
// with the id need not be the one that sent it. Otherwise (a notification from a window the
// library does not hold, or one that names another window), the first child with that id, as
// GetDlgItem finds it. A WM_COMMAND that names no window is never asked here: it is a menu
// (high word 0) or accelerator (1) command, whatever child shares its id. Under Wine GetDlgItem is a round trip
// to the Wine server; GetParent and GetWindowLongPtrA of a window of this process are not.
wnd<window_top> notifying_child(const wnd<window_top>& sender, UINT msg, int control_id, LPARAM lparam) {
  HWND named = msg == WM_COMMAND ? reinterpret_cast<HWND>(lparam) : reinterpret_cast<const NMHDR*>(lparam)->hwndFrom;
  if (named != nullptr && named != sender.handle()) {
    wnd<window_top> child = find_window(named);
    // WM_COMMAND carries the low 16 bits of the id.
    const LONG_PTR named_id = GetWindowLongPtrA(named, GWLP_ID);
    const int compared = msg == WM_COMMAND ? static_cast<int>(named_id & 0xFFFF) : static_cast<int>(named_id);
    if (child.alive() && GetParent(named) == sender.handle() && compared == control_id) return child;
  }
  if (HWND child = GetDlgItem(sender.handle(), control_id)) return find_window(child);
  return wnd<window_top>();
}

// The kinds of the tables that a window of the object's class belongs to, in the tables'
// order. Which kinds match depends on the class alone, and matching one is a dynamic_cast
// through virtual bases, for each of some thirty kinds on every message: they are found once
// per class, and the object keeps the class's list from its first message on (finding it
// again compares type names). The tables do not change once start-up has filled them; the
// lists are kept under the registry's lock (made without it) and never change once kept.
const std::vector<const kind_entry*>& kinds_of_class(event_registry& registry, window_top& object) {
  if (const std::vector<const kind_entry*>* kept = object.event_kinds.load(std::memory_order_acquire)) return *kept;
  // Never destroyed, as the registries: messages are routed until the process ends.
  static auto& by_class = *new std::map<std::type_index, std::vector<const kind_entry*>>();
  const std::type_index window_class(typeid(object));
  const std::vector<const kind_entry*>* kinds_found = nullptr;
  {
    guard g(*registry.lock);
    auto found = by_class.find(window_class);
    if (found != by_class.end()) kinds_found = &found->second;
  }
  if (kinds_found == nullptr) {
    const wnd<window_top> window = wnd_of(&object);
    std::vector<const kind_entry*> kinds;
    for (const auto& kind : registry.kinds)
      if (kind.first->matches(window)) kinds.push_back(&kind.second);
    guard g(*registry.lock);
    kinds_found = &by_class.emplace(window_class, std::move(kinds)).first->second;
  }
  object.event_kinds.store(kinds_found, std::memory_order_release);
  return *kinds_found;
}

// The binding of the event's type; null when it has none.
detail::call_event_handler_fn binding_of(const event_registry& registry, const ev::base& event) {
  const ev::base& dynamic_event = event;  // typeid of a plain reference: no call inside typeid
  auto binding = registry.handler_bindings.find(std::type_index(typeid(dynamic_event)));
  return binding != registry.handler_bindings.end() ? binding->second : nullptr;
}

// Keeps on the table entry what the dispatcher needs of its events (see create_event_base).
void learn_events_of(const detail::create_event_base& made_by, const ev::base& event, const event_registry& registry) {
  if (made_by.known.load(std::memory_order_acquire)) return;
  made_by.binding.store(binding_of(registry, event), std::memory_order_relaxed);
  made_by.reflectable.store(dynamic_cast<const ev::reflectable*>(&event) != nullptr, std::memory_order_relaxed);
  made_by.known.store(true, std::memory_order_release);
}

// A new event, in the routing's room where it fits there (not owned: see routing).
std::shared_ptr<ev::base> create(const detail::create_event_base& made_by, detail::routing& routed) {
  if (routed.room != nullptr) {
    if (ev::base* event = made_by.create_in(routed.room, routed.room_size)) {
      routed.in_room = true;
      return std::shared_ptr<ev::base>(std::shared_ptr<ev::base>(), event);
    }
  }
  return made_by.create();
}

// The maker of the events of messages without table entry (never destroyed).
const detail::create_event_base& plain_events() { return detail::create_event_of<ev::base>; }

}  // namespace

std::shared_ptr<ev::base> make_event(event_registry& registry, const wnd<window_top>& sender, UINT msg,
                                     WPARAM wparam, LPARAM lparam) {
  detail::routing routed;
  return detail::make_routed_event(registry, sender, msg, wparam, lparam, routed);
}

bool dispatch_event(const std::shared_ptr<ev::base>& event, event_registry& registry) {
  return detail::dispatch_routed_event(event, registry, nullptr);
}

namespace detail {

std::shared_ptr<ev::base> make_routed_event(event_registry& registry, const wnd<window_top>& sender, UINT msg,
                                            WPARAM wparam, LPARAM lparam, routing& routed) {
  if (new_event_message != 0 && msg == new_event_message && lparam != 0) {
    if (std::shared_ptr<ev::base> posted = take_posted_event(registry, lparam)) {
      routed.posted = reinterpret_cast<ev::new_event_base*>(lparam);
      return posted;
    }
  }

  // The target: the child a WM_COMMAND or WM_NOTIFY names, when it holds a live object.
  wnd<window_top> target = sender;
  std::uint32_t id = msg;
  if (msg == WM_COMMAND || msg == WM_NOTIFY) {
    target = wnd<window_top>();
    // A WM_NOTIFY without its structure names no child, and a WM_COMMAND without a window
    // is a menu or accelerator command (below), even where a control has its id.
    if (lparam != 0) {
      const int control_id = msg == WM_COMMAND
                                 ? static_cast<int>(wparam & 0xFFFF)
                                 : static_cast<int>(reinterpret_cast<const NMHDR*>(lparam)->idFrom);
      target = notifying_child(sender, msg, control_id, lparam);
      routed.child_of_sender = target.alive();
    }
    if (!target.alive() && msg == WM_COMMAND) {
      target = sender;
      id = menu_message;
    }
  }

  // The tables are only read once start-up has filled them: no lock (see event_registry).
  std::shared_ptr<ev::base> event;
  {
    const bool by_code = id == WM_COMMAND || id == WM_NOTIFY;
    const std::int32_t key = by_code ? notification_code(id, wparam, lparam) : static_cast<std::int32_t>(id);
    window_top* const object = target.object();
    if (object != nullptr && is_alive(object)) {
      for (const kind_entry* kind : kinds_of_class(registry, *object)) {
        const auto& table = by_code ? kind->notification_events : kind->message_events;
        auto found = table.find(key);
        if (found != table.end()) {
          routed.made_by = found->second;
          event = create(*routed.made_by, routed);
          break;
        }
      }
    }
  }
  if (!event) {
    routed.made_by = &plain_events();
    event = create(*routed.made_by, routed);
    event->call_default = true;
  }
  learn_events_of(*routed.made_by, *event, registry);
  event->sender = sender;
  event->target = target;
  event->msg = id;
  event->wparam = static_cast<std::uint64_t>(wparam);
  event->lparam = static_cast<std::int64_t>(lparam);
  return event;
}

bool dispatch_routed_event(const std::shared_ptr<ev::base>& event, event_registry& registry, const routing* routed) {
  const bool from_child = (event->msg == WM_COMMAND || event->msg == WM_NOTIFY) && event->target.alive();
  window_top* w = from_child ? event->target.object() : event->sender.object();
  if (w == nullptr) return true;
  // What make_event learnt, or, for an event made elsewhere, the same found from its type.
  const create_event_base* made_by = routed != nullptr ? routed->made_by : nullptr;

  // No lock is held while the handlers run: they may use any window of any thread.
  const call_event_handler_fn binding =
      made_by != nullptr ? made_by->binding.load(std::memory_order_relaxed) : binding_of(registry, *event);
  if (binding != nullptr) {
    (*binding)(w, *event);
  } else {
    // An event of no bound type: a posted application event first reaches the listeners of
    // its class (the process-wide ones, then the window's own); then every such event, a
    // message without table entry too (WM_APP, WM_GETMINMAXINFO, ...), the catch-all list.
    const bool is_new_event = routed != nullptr ? routed->posted != nullptr
                                                : dynamic_cast<const ev::new_event_base*>(event.get()) != nullptr;
    if (is_new_event) deliver_new_event(w, *event, registry);
    if (event->state != 1) run_handler_list(w->catch_all_list(), w, *event);
  }

  // A child's notification and a reflectable event go on to the parent's catch-all list
  // (only there: a posted event reaches each of its listeners once).
  const bool reflected = from_child || (made_by != nullptr ? made_by->reflectable.load(std::memory_order_relaxed)
                                                           : dynamic_cast<const ev::reflectable*>(event.get()) != nullptr);
  if (reflected) {
    // The parent of a control whose notification make_event found among the receiving
    // window's children is that window: it is not asked of the system again. A handler that
    // destroyed the control ends the routing here, as a call on the dead object does.
    const bool parent_known = from_child && routed != nullptr && routed->child_of_sender;
    if (parent_known && !is_alive(w)) throw_invalid_window();
    const wnd<window_top> parent = parent_known ? event->sender : w->parent.get();
    if (parent.alive() && event->state == 0)
      run_handler_list(parent.object()->catch_all_list(), parent.object(), *event);
  }
  return true;
}

}  // namespace detail

void deliver_new_event(window_top* window, const ev::base& event, event_registry& registry) {
  // A copy, called without the lock: a listener may register listeners, from any thread.
  std::vector<std::shared_ptr<detail::func_base>> listeners;
  {
    guard g(*registry.lock);
    auto found = registry.new_event_listeners.find(std::type_index(typeid(event)));
    if (found != registry.new_event_listeners.end()) listeners = found->second;
  }
  for (const auto& listener : listeners) (*listener)(window, event);
  // The window's own handlers for the class, removable (handler_ref).
  handler_list own;
  {
    std::lock_guard<detail::critical_section> g(detail::handler_list_lock());
    auto found = window->posted_handlers.find(std::type_index(typeid(event)));
    if (found != window->posted_handlers.end()) own = found->second;
  }
  if (own) run_handler_list(own, window, event);
}

void attach_default_handlers(event_registry& registry, window_top* window) {
  const wnd<window_top> w = wnd_of(window);
  for (const auto& kind : registry.kinds) {
    if (!kind.first->matches(w)) continue;
    for (const auto& adder : kind.second.default_handlers) (*adder)(window);
  }
}

}  // namespace orvo
