#include "orvo/core/window_registry.hpp"

#include <mutex>

#include "orvo/core/common_controls.hpp"
#include "orvo/core/creation_records.hpp"
#include "orvo/core/hooks.hpp"
#include "orvo/core/startup.hpp"
#include "orvo/core/window_instance.hpp"
#include "orvo/core/window_proc.hpp"
#include "orvo/events/control_events.hpp"
#include "orvo/core/dispatch.hpp"
#include "orvo/core/registered_messages.hpp"

namespace orvo {

using guard = std::lock_guard<detail::critical_section>;

window_top* generic_creator(HWND window) { return new window_instance_t<window_base>(window); }

namespace {

void release_handlers(window_top* object) {
  for (const handler_list& list : object->lists) clear_handler_list(list);
  // A control's own lists (its first 27 are the ones above).
  if (auto* control = dynamic_cast<handle_events::control_lists*>(object))
    for (const handler_list& list : control->lists) clear_handler_list(list);
  std::map<std::type_index, handler_list> posted;
  {
    std::lock_guard<detail::critical_section> g(detail::handler_list_lock());
    posted.swap(object->posted_handlers);
  }
  for (auto& list : posted) clear_handler_list(list.second);
}

void release_posted_events(window_top* object) {
  std::vector<std::shared_ptr<ev::base>> released;  // released after the lock
  event_registry& events = event_registry::instance();
  std::lock_guard<detail::critical_section> g(*events.lock);
  for (auto i = pending_posted_events.begin(); i != pending_posted_events.end();) {
    ev::new_event_base* posted = const_cast<ev::new_event_base*>(*i);
    if (posted->sender.object() == object || posted->target.object() == object) {
      released.push_back(std::move(posted->self));
      i = pending_posted_events.erase(i);
    } else {
      ++i;
    }
  }
}

}  // namespace

// Made on first use and never destroyed: windows outlive the program's static objects (a
// thread of the program may still run its forms while the main thread returns from main, the
// system may destroy windows of the process as it ends, and a window's procedure and the
// thread's hooks stay ours until then), so the registry must outlive them all. The system
// takes back its memory with the process.
window_registry& window_registry::instance() {
  static window_registry* const registry = new window_registry();
  return *registry;
}

window_registry::window_registry() : lock(new detail::critical_section()) {
  init_common_controls();
  add_creator(&generic_creator);
  install_hooks();
  resource_modules.insert(GetModuleHandleA(nullptr));
  detail::startup_anchor();
}

window_registry::~window_registry() {
  // Releases the registry's owners; neither hooks nor subclassing are undone.
  windows.clear();
  delete lock;
}

wnd<window_top> window_registry::window_from_handle(HWND window) {
  if (window == nullptr) return wnd<window_top>();
  if (!IsWindow(window)) throw exception(error_text::invalid_window_handle);
  {
    guard g(*lock);
    auto found = windows.find(window);
    if (found != windows.end()) return found->second;
  }
  // Made without the lock: creators, subclassing and the object's on_init run user code and
  // send messages. Two threads meeting one new handle at once may both make an object;
  // register_window keeps the first and drops the other.
  wnd<window_top> made = create_for_handle(window);
  wnd<window_top> registered = find_window(window);
  return registered.empty() ? made : registered;
}

wnd<window_top> window_registry::find_window(HWND window) {
  guard g(*lock);
  auto found = windows.find(window);
  return found != windows.end() ? found->second : wnd<window_top>();
}

wnd<window_top> window_registry::create_for_handle(HWND window) {
  // A copy, taken under the lock and tried without it: a creator may add creators.
  std::vector<window_creator> list;
  {
    guard g(*lock);
    list = creators;
  }
  for (const window_creator& creator : list) {
    window_creator call = creator;
    if (window_top* object = call(window)) {
      register_window(object);
      return find_window(window);
    }
  }
  throw exception(error_text::could_not_create_window);
}

void window_registry::register_window(window_top* object) {
  std::shared_ptr<window_top> owner(object);
  wnd<window_top> entry(owner, object);
  {
    guard g(*lock);
    const HWND window = object->id.get().handle;
    if (windows.count(window) != 0) return;  // a second object for a known handle is dropped
    windows[window] = entry;
    old_procs[window] = old_procedures();
  }
  subclass(object);
  attach_default_handlers(event_registry::instance(), object);
  object->apply_init();
  object->on_init();
}

void window_registry::unregister_window(HWND window) {
  window_top* object = nullptr;
  {
    guard g(*lock);
    auto found = windows.find(window);
    if (found == windows.end()) return;
    object = found->second.object();
  }
  bool was_alive = false;
  {
    guard g(*object->lock);
    was_alive = object->alive.exchange(false);
  }
  // The object stays alive meanwhile: only this function erases the registry's owner.
  if (was_alive) object->on_detach();
  unsubclass(object);
  remove_dialog_handle(window);
  // No event reaches a detached object again: its handlers go now, which also ends the cycle
  // of a handler that holds a wnd of its own window, and so do the application events posted
  // to it and not yet received (each holds itself and, through its windows, this object).
  release_handlers(object);
  release_posted_events(object);
  wnd<window_top> last;  // released after the lock
  {
    guard g(*lock);
    auto found = windows.find(window);
    if (found != windows.end() && found->second.object() == object) {
      last = found->second;
      windows.erase(found);
      old_procs.erase(window);
    }
  }
}

void window_registry::add_creator(window_creator creator) {
  guard g(*lock);
  creators.insert(creators.begin(), std::move(creator));
}

std::string window_registry::class_name(HWND window) {
  char buffer[1024] = {};
  const int length = GetClassNameA(window, buffer, sizeof(buffer));
  std::string name(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

bool window_registry::is_dialog(HWND window) {
  if (contains_dialog_handle(window)) return true;
  return class_name(window) == "#32770";
}

old_procedures window_registry::get_old_procs(HWND window) {
  guard g(*lock);
  auto found = old_procs.find(window);
  return found != old_procs.end() ? found->second : old_procedures();
}

void window_registry::set_old_procs(HWND window, old_procedures procs) {
  guard g(*lock);
  old_procs[window] = procs;
}

void window_registry::add_dialog_handle(HWND window) {
  guard g(*lock);
  dialog_handles.insert(window);
}

void window_registry::remove_dialog_handle(HWND window) {
  guard g(*lock);
  dialog_handles.erase(window);
}

bool window_registry::contains_dialog_handle(HWND window) {
  guard g(*lock);
  return dialog_handles.count(window) != 0;
}

void window_registry::add_pending_creation(detail::wnd_callback* record) {
  guard g(*lock);
  pending_creations.insert(record);
}

void window_registry::remove_pending_creation(detail::wnd_callback* record) {
  guard g(*lock);
  pending_creations.erase(record);
}

bool window_registry::contains_pending_creation(const void* record) {
  guard g(*lock);
  // Compared as addresses: the pointer may be anything a foreign CreateWindowEx passed.
  for (detail::wnd_callback* r : pending_creations)
    if (static_cast<const void*>(r) == record) return true;
  return false;
}

std::set<HMODULE> window_registry::resource_module_list() {
  guard g(*lock);
  return resource_modules;
}

void window_registry::add_resource_module(HMODULE module) {
  guard g(*lock);
  resource_modules.insert(module);
}

std::pair<HHOOK, HHOOK> window_registry::thread_hooks_of_current_thread() {
  guard g(*lock);
  auto found = thread_hooks.find(GetCurrentThreadId());
  return found != thread_hooks.end() ? found->second : std::pair<HHOOK, HHOOK>(nullptr, nullptr);
}

HHOOK window_registry::message_filter_hook_of_current_thread() {
  guard g(*lock);
  auto found = message_filter_hooks.find(GetCurrentThreadId());
  return found != message_filter_hooks.end() ? found->second : nullptr;
}

bool window_registry::is_registered(HWND window) {
  guard g(*lock);
  return windows.count(window) != 0;
}

std::size_t window_registry::creator_count() {
  guard g(*lock);
  return creators.size();
}

wnd<window_top> window_from_handle(HWND window) { return window_registry::instance().window_from_handle(window); }

wnd<window_top> find_window(HWND window) { return window_registry::instance().find_window(window); }

wnd<window_top> wnd_of(window_top* object) {
  if (object == nullptr) return wnd<window_top>();
  return window_from_handle(object->handle);
}

namespace detail {
void throw_wnd_cast_failed() { throw exception(error_text::wnd_cast_failed); }
}  // namespace detail

wnd<window_top> child_by_id(HWND window, int control_id) {
  wnd<window_top> child = window_from_handle(GetDlgItem(window, control_id));
  if (!child.alive()) throw exception(error_text::child_not_found);
  return child;
}

wnd<window_top> child_by_id(const wnd<window_top>& window, int control_id) {
  return child_by_id(window.handle(), control_id);
}

}  // namespace orvo
