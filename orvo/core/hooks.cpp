#include "orvo/core/hooks.hpp"

#include <mutex>
#include <string>

#include "orvo/core/creation_records.hpp"
#include "orvo/core/menus.hpp"
#include "orvo/core/window_registry.hpp"

namespace orvo {

UINT creation_message = 0;

void register_creation_message() {
  const std::string name = "plumtree-wm_create-" + std::to_string(GetCurrentProcessId());
  creation_message = RegisterWindowMessageA(name.c_str());
}

void window_registry::install_hooks() {
  const DWORD thread = GetCurrentThreadId();
  {
    std::lock_guard<detail::critical_section> g(*lock);
    auto& hooks = thread_hooks[thread];
    if (hooks.first != nullptr) return;
  }
  // Outside the lock: installing a hook may make Wine send messages to the thread's windows.
  HHOOK cbt = SetWindowsHookExA(WH_CBT, &cbt_hook_proc, nullptr, thread);
  HHOOK get_message = SetWindowsHookExA(WH_GETMESSAGE, &getmessage_hook_proc, nullptr, thread);
  HHOOK filter = SetWindowsHookExA(WH_MSGFILTER, &detail::message_filter_proc, nullptr, thread);
  std::lock_guard<detail::critical_section> g(*lock);
  thread_hooks[thread] = std::make_pair(cbt, get_message);
  message_filter_hooks[thread] = filter;
}

// Both hook procedures swallow every exception (a notice is often retrieved after its window
// is gone, and an exception through a Win32 callback ends the process) and always call the
// next hook.
LRESULT CALLBACK cbt_hook_proc(int code, WPARAM wparam, LPARAM lparam) {
  HHOOK next = nullptr;
  try {
    next = window_registry::instance().thread_hooks_of_current_thread().first;
    if (code == HCBT_CREATEWND) {
      const HWND window = reinterpret_cast<HWND>(wparam);
      const CBT_CREATEWNDA* create = reinterpret_cast<const CBT_CREATEWNDA*>(lparam);
      if (create != nullptr && create->lpcs != nullptr && create->lpcs->lpCreateParams != nullptr &&
          !attach_created(window, create->lpcs->lpCreateParams))
        return 1;  // the object could not be made: the creation fails, and its caller throws
      if (creation_message != 0) PostMessageA(window, creation_message, 1, reinterpret_cast<LPARAM>(window));
    } else if (code == HCBT_DESTROYWND && creation_message != 0) {
      // A thread message: it arrives even after the window is gone.
      PostMessageA(nullptr, creation_message, 0, static_cast<LPARAM>(wparam));
    }
  } catch (...) {
  }
  return CallNextHookEx(next, code, wparam, lparam);
}

LRESULT CALLBACK getmessage_hook_proc(int code, WPARAM wparam, LPARAM lparam) {
  HHOOK next = nullptr;
  try {
    window_registry& registry = window_registry::instance();
    next = registry.thread_hooks_of_current_thread().second;
    const MSG* message = reinterpret_cast<const MSG*>(lparam);
    if (message != nullptr && creation_message != 0 && message->message == creation_message) {
      const HWND window = reinterpret_cast<HWND>(message->lParam);
      if (message->wParam != 0)
        registry.window_from_handle(window);
      else
        registry.unregister_window(window);
    }
  } catch (...) {
  }
  return CallNextHookEx(next, code, wparam, lparam);
}

bool attach_created(HWND window, void* record) {
  window_registry& registry = window_registry::instance();
  if (record != nullptr && registry.contains_pending_creation(record)) {
    detail::wnd_callback* pending = static_cast<detail::wnd_callback*>(record);
    if (pending->done) return pending->failure == nullptr;
    pending->done = true;
    try {
      window_top* object = pending->creator->create(window);
      object->adopted = false;  // made for the library's own creation call
      registry.register_window(object);
    } catch (...) {
      pending->failure = std::current_exception();
      registry.unregister_window(window);
      if (pending->modal) EndDialog(window, 0);
      return false;
    }
    return true;
  }
  registry.window_from_handle(window);
  return true;
}

}  // namespace orvo
