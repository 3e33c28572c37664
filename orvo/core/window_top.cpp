#include "orvo/core/window_top.hpp"

#include <mutex>

#include "orvo/base/exception.hpp"
#include "orvo/core/window_registry.hpp"

namespace orvo {

namespace {

types::rectangle rectangle_of(const RECT& r) {
  types::rectangle result;
  result.x = r.left;
  result.y = r.top;
  result.width = r.right - r.left;
  result.height = r.bottom - r.top;
  return result;
}

}  // namespace

// The property implementations: each is one Win32 call (or a few) on the handle.
// impl never calls back into the event system.
struct window_top::impl {
  impl(window_top* o, HWND h) : owner(o), handle(h) {}

  std::string get_text() const {
    const int length = GetWindowTextLengthA(handle);
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(handle, &buffer[0], length + 1);
    buffer.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return buffer;
  }
  void set_text(const std::string& value) { SetWindowTextA(handle, value.c_str()); }

  types::id get_id() const { return types::id(owner->handle); }

  wnd<window_top> get_parent() const { return window_from_handle(GetParent(handle)); }
  wnd<window_top> get_next_sibling() const { return window_from_handle(GetWindow(handle, GW_HWNDNEXT)); }
  wnd<window_top> get_prev_sibling() const { return window_from_handle(GetWindow(handle, GW_HWNDPREV)); }

  void set_shown(const types::shown::type& value) {
    switch (value) {
      case types::shown::maximized: ShowWindow(handle, SW_SHOWMAXIMIZED); break;
      case types::shown::normal: ShowWindow(handle, SW_SHOWNORMAL); break;
      case types::shown::minimized: ShowWindow(handle, SW_MINIMIZE); break;
      default: break;
    }
  }

  bool get_visible() const { return IsWindowVisible(handle) != FALSE; }
  void set_visible(const bool& value) { ShowWindow(handle, value ? SW_SHOW : SW_HIDE); }

  // To the object's own handle while it is alive, else to no window. Not through the
  // registry: once the window is gone a lookup of its handle would throw, and before the
  // object is registered it would make a second object for the handle.
  void set_redraw(const bool& value) {
    const HWND target = detail::is_alive(owner) ? owner->handle : nullptr;
    SendMessageA(target, WM_SETREDRAW, value ? TRUE : FALSE, 0);
  }

  std::uint64_t get_style() const {
    const std::uint64_t style = static_cast<std::uint32_t>(GetWindowLongPtrA(handle, GWL_STYLE));
    const std::uint64_t ex_style = static_cast<std::uint32_t>(GetWindowLongPtrA(handle, GWL_EXSTYLE));
    return (ex_style << 32) + style;
  }
  void set_style(const std::uint64_t& value) {
    SetWindowLongPtrA(handle, GWL_STYLE, static_cast<LONG>(static_cast<std::uint32_t>(value)));
    SetWindowLongPtrA(handle, GWL_EXSTYLE, static_cast<LONG>(static_cast<std::uint32_t>(value >> 32)));
    SetWindowPos(handle, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }

  types::rectangle get_rect() const {
    RECT r{};
    GetWindowRect(handle, &r);
    // Screen to the parent's client area; a window without parent keeps screen coordinates.
    if (HWND p = GetParent(handle)) MapWindowPoints(HWND_DESKTOP, p, reinterpret_cast<POINT*>(&r), 2);
    return rectangle_of(r);
  }
  void set_rect(const types::rectangle& value) {
    MoveWindow(handle, value.x, value.y, value.width, value.height, TRUE);
  }

  types::rectangle get_client_rect() const {
    RECT r{};
    GetClientRect(handle, &r);
    return rectangle_of(r);
  }
  // Keeps the window's position and grows or shrinks it by the difference between the
  // requested and the current client size; the requested x and y are not used.
  void set_client_rect(const types::rectangle& value) {
    const types::rectangle client = get_client_rect();
    types::rectangle window = get_rect();
    window.width += value.width - client.width;
    window.height += value.height - client.height;
    owner->rect.set(window);
  }

  static int bar_code(types::scroll_bar_type::type bar) {
    switch (bar) {
      case types::scroll_bar_type::vertical: return SB_VERT;
      case types::scroll_bar_type::control: return SB_CTL;
      default: return SB_HORZ;
    }
  }
  types::scroll_info get_scroll_info(types::scroll_bar_type::type bar) const {
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    GetScrollInfo(handle, bar_code(bar), &si);
    types::scroll_info result;
    result.min = si.nMin;
    result.max = si.nMax;
    result.page = static_cast<int>(si.nPage);
    result.pos = si.nPos;
    result.track_pos = si.nTrackPos;
    return result;
  }
  void set_scroll_info(types::scroll_bar_type::type bar, const types::scroll_info& value) {
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    si.nMin = value.min;
    si.nMax = value.max;
    si.nPage = static_cast<UINT>(value.page);
    si.nPos = value.pos;
    si.nTrackPos = value.track_pos;
    SetScrollInfo(handle, bar_code(bar), &si, TRUE);
  }
  void set_scroll_bar_visible(types::scroll_bar_type::type bar, const bool& value) {
    ShowScrollBar(handle, bar_code(bar), value ? TRUE : FALSE);
  }
  void set_scroll_bar_enabled(types::scroll_bar_type::type bar, const bool& value) {
    EnableScrollBar(handle, static_cast<UINT>(bar_code(bar)), value ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  }

  wnd<window_top> get_first_child() const { return window_from_handle(GetTopWindow(handle)); }

  std::uint64_t get_thread_id() const { return GetWindowThreadProcessId(handle, nullptr); }
  std::uint64_t get_process_id() const {
    DWORD process = 0;
    GetWindowThreadProcessId(handle, &process);
    return process;
  }

  bool get_enabled() const { return IsWindowEnabled(handle) != FALSE; }
  void set_enabled(const bool& value) { EnableWindow(handle, value ? TRUE : FALSE); }

  void set_capture(types::capture::type flags, const bool& value) {
    if (flags & types::capture::mouse) {
      if (value)
        SetCapture(handle);
      else
        ReleaseCapture();
    }
    if (flags & types::capture::focus) SetFocus(value ? handle : nullptr);
  }

  // The window's menu, when it holds the command.
  HMENU menu_holding(int command) const {
    const HMENU menu = GetMenu(handle);
    if (menu == nullptr || GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) == static_cast<UINT>(-1))
      throw exception(error_text::menu_item_not_found);
    return menu;
  }
  UINT menu_state(int command) const {
    return GetMenuState(menu_holding(command), static_cast<UINT>(command), MF_BYCOMMAND);
  }
  bool get_menu_enabled(int command) const { return (menu_state(command) & (MF_GRAYED | MF_DISABLED)) == 0; }
  void set_menu_enabled(int command, const bool& value) {
    EnableMenuItem(menu_holding(command), static_cast<UINT>(command), MF_BYCOMMAND | (value ? MF_ENABLED : MF_GRAYED));
    DrawMenuBar(handle);
  }
  bool get_menu_checked(int command) const { return (menu_state(command) & MF_CHECKED) != 0; }
  void set_menu_checked(int command, const bool& value) {
    CheckMenuItem(menu_holding(command), static_cast<UINT>(command), MF_BYCOMMAND | (value ? MF_CHECKED : MF_UNCHECKED));
    DrawMenuBar(handle);
  }
  std::string get_menu_text(int command) const {
    const HMENU menu = menu_holding(command);
    const int length = GetMenuStringA(menu, static_cast<UINT>(command), nullptr, 0, MF_BYCOMMAND);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    const int copied = GetMenuStringA(menu, static_cast<UINT>(command), &text[0], length + 1, MF_BYCOMMAND);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
  }
  void set_menu_text(int command, const std::string& value) {
    const HMENU menu = menu_holding(command);
    MENUITEMINFOA item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STRING;
    std::string text = value;
    item.dwTypeData = &text[0];
    SetMenuItemInfoA(menu, static_cast<UINT>(command), FALSE, &item);
    DrawMenuBar(handle);
  }

  window_top* owner;
  HWND handle;
};

window_top::window_top() : window_top(nullptr, wnd_init()) {}

window_top::window_top(HWND window, const wnd_init& i)
    : lock(new detail::critical_section()), init(i), alive(true), handle(window), waiting(false) {
  if (window == nullptr) {
    delete lock;
    throw exception(error_text::invalid_window_creation);
  }
  impl_ptr = std::make_shared<impl>(this, window);
  impl* m = impl_ptr.get();
  bind_property(text, m, &impl::get_text, &impl::set_text);
  bind_getter(id, m, &impl::get_id);
  bind_getter(parent, m, &impl::get_parent);
  bind_getter(next_sibling, m, &impl::get_next_sibling);
  bind_getter(prev_sibling, m, &impl::get_prev_sibling);
  bind_setter(shown, m, &impl::set_shown);
  bind_property(visible, m, &impl::get_visible, &impl::set_visible);
  bind_setter(redraw, m, &impl::set_redraw);
  bind_property(style, m, &impl::get_style, &impl::set_style);
  bind_property(rect, m, &impl::get_rect, &impl::set_rect);
  bind_property(client_rect, m, &impl::get_client_rect, &impl::set_client_rect);
  bind_property(scroll_info, m, &impl::get_scroll_info, &impl::set_scroll_info);
  bind_setter(scroll_bar_visible, m, &impl::set_scroll_bar_visible);
  bind_setter(scroll_bar_enabled, m, &impl::set_scroll_bar_enabled);
  bind_getter(first_child, m, &impl::get_first_child);
  bind_getter(thread_id, m, &impl::get_thread_id);
  bind_getter(process_id, m, &impl::get_process_id);
  bind_property(enabled, m, &impl::get_enabled, &impl::set_enabled);
  bind_setter(capture, m, &impl::set_capture);
  bind_property(menu_enabled, m, &impl::get_menu_enabled, &impl::set_menu_enabled);
  bind_property(menu_checked, m, &impl::get_menu_checked, &impl::set_menu_checked);
  bind_property(menu_text, m, &impl::get_menu_text, &impl::set_menu_text);

  add_handler<ev::base>(catch_all_list(), [this](const ev::base& e) { on_event(e); });
}

window_top::~window_top() { delete lock; }

handler_list window_top::posted_list(const std::type_info& type) {
  std::lock_guard<detail::critical_section> g(detail::handler_list_lock());
  handler_list& list = posted_handlers[std::type_index(type)];
  if (!list) list = make_handler_list();
  return list;
}

namespace detail {

bool is_alive(const window_top* object) { return object != nullptr && object->alive.load(); }

HWND handle_of(const window_top* object) { return object->handle; }

void throw_invalid_window() { throw exception(error_text::invalid_window); }

}  // namespace detail

}  // namespace orvo
