#include "orvo/core/menus.hpp"

#include <mutex>

#include "orvo/base/exception.hpp"
#include "orvo/core/window_registry.hpp"

namespace orvo {

namespace {

HACCEL load_table(dialog_name table) {
  // The modules in the order the registry keeps them, as for dialog templates.
  for (HMODULE module : window_registry::instance().resource_module_list()) {
    if (FindResourceA(module, table.resource(), reinterpret_cast<LPCSTR>(RT_ACCELERATOR)) == nullptr) continue;
    if (HACCEL loaded = LoadAcceleratorsA(module, table.resource())) return loaded;
  }
  throw exception(error_text::accelerators_not_found);
}

void set_table(const wnd<window_top>& window, HACCEL table) {
  window_top* object = window.operator->();
  std::lock_guard<detail::critical_section> g(*object->lock);
  // A table loaded from resources needs no release: the system frees it with the program.
  object->accelerators = table;
}

}  // namespace

void use_accelerators(const wnd<window_top>& window, dialog_name table) {
  if (!table.names_template()) throw exception(error_text::accelerators_not_found);
  set_table(window, load_table(table));
}

void drop_accelerators(const wnd<window_top>& window) { set_table(window, nullptr); }

namespace detail {

bool translate_accelerator(MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_SYSCHAR:
      break;
    default:
      return false;
  }
  if (message.hwnd == nullptr) return false;
  const HWND top = GetAncestor(message.hwnd, GA_ROOT);
  if (top == nullptr) return false;
  const wnd<window_top> w = find_window(top);
  if (!w.alive()) return false;
  HACCEL table = nullptr;
  {
    std::lock_guard<critical_section> g(*w.object()->lock);
    table = w.object()->accelerators;
  }
  return table != nullptr && TranslateAcceleratorA(top, table, &message) != 0;
}

LRESULT CALLBACK message_filter_proc(int code, WPARAM wparam, LPARAM lparam) {
  HHOOK next = nullptr;
  try {
    next = window_registry::instance().message_filter_hook_of_current_thread();
    if (code == MSGF_DIALOGBOX && lparam != 0 && translate_accelerator(*reinterpret_cast<MSG*>(lparam)))
      return TRUE;  // the dialog box loop drops the message
  } catch (...) {
  }
  return CallNextHookEx(next, code, wparam, lparam);
}

}  // namespace detail

}  // namespace orvo
