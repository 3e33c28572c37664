#include "orvo/core/layout.hpp"

#include <commctrl.h>

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "orvo/base/critical_section.hpp"
#include "orvo/base/exception.hpp"

namespace orvo {

namespace {

struct anchored_child {
  HWND child = nullptr;
  anchor::type edges = anchor::none;
  // Distances to the parent's client edges when it was anchored.
  int left = 0, top = 0, right = 0, bottom = 0;
  int width = 0, height = 0;
};

struct window_layout {
  std::vector<anchored_child> children;
  types::size minimum;
};

// The records, and the lock that guards them (held only to read or change the records, never
// while a window is moved). Made on first use and never destroyed, as the registries: every
// message of a window the library routes reads them (its size, its minimum size, its end),
// and the windows of a thread still running while the main thread returns from main get
// messages after the program's static objects are gone.
// The lock is a critical section, as the registries' locks: a std::mutex, which reports a
// failure to lock with std::system_error, brought that class's code into every program.
detail::critical_section& layouts_lock() {
  static auto* const lock = new detail::critical_section();
  return *lock;
}
std::map<HWND, window_layout>& layouts() {
  static auto* const records = new std::map<HWND, window_layout>();
  return *records;
}

HWND handle_of(const wnd<window_top>& window) {
  if (!window.alive()) throw exception(error_text::invalid_window);
  return window.handle();
}

// Status bars, toolbars and rebars place themselves along their parent's edge when they get a
// WM_SIZE of their own.
bool docks_itself(HWND window) {
  char name[32] = {};
  GetClassNameA(window, name, sizeof name);
  return lstrcmpiA(name, STATUSCLASSNAMEA) == 0 || lstrcmpiA(name, TOOLBARCLASSNAMEA) == 0 ||
         lstrcmpiA(name, REBARCLASSNAMEA) == 0;
}

// A form whose children move as it is sized must not draw its background over them: the
// background over a moved control is drawn first and the control a moment later, which shows
// as flicker. So the parent clips its children out of its own drawing (WS_CLIPCHILDREN). A
// group box draws its frame and caption only and leaves its inside to its parent, so it is
// left out of that clipping (WS_EX_TRANSPARENT), which also draws it after its siblings.
void clip_children(HWND parent) {
  const LONG_PTR style = GetWindowLongPtrA(parent, GWL_STYLE);
  if ((style & WS_CLIPCHILDREN) == 0) SetWindowLongPtrA(parent, GWL_STYLE, style | WS_CLIPCHILDREN);
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Button") != 0 || (GetWindowLongPtrA(child, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX) continue;
    const LONG_PTR extended = GetWindowLongPtrA(child, GWL_EXSTYLE);
    if ((extended & WS_EX_TRANSPARENT) == 0) SetWindowLongPtrA(child, GWL_EXSTYLE, extended | WS_EX_TRANSPARENT);
  }
}

}  // namespace

void anchor_to_parent(const wnd<window_top>& child, anchor::type edges) {
  const HWND handle = handle_of(child);
  const HWND parent = GetParent(handle);
  if (parent == nullptr) return;
  RECT client{};
  GetClientRect(parent, &client);
  RECT place{};
  GetWindowRect(handle, &place);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  anchored_child a;
  a.child = handle;
  a.edges = edges;
  a.left = place.left;
  a.top = place.top;
  a.right = client.right - place.right;
  a.bottom = client.bottom - place.bottom;
  a.width = place.right - place.left;
  a.height = place.bottom - place.top;
  clip_children(parent);
  std::lock_guard<detail::critical_section> g(layouts_lock());
  std::vector<anchored_child>& children = layouts()[parent].children;
  for (anchored_child& existing : children) {
    if (existing.child == handle) {
      existing = a;
      return;
    }
  }
  children.push_back(a);
}

void set_minimum_size(const wnd<window_top>& window, types::size minimum) {
  const HWND handle = handle_of(window);
  std::lock_guard<detail::critical_section> g(layouts_lock());
  layouts()[handle].minimum = minimum;
}

types::size minimum_size(const wnd<window_top>& window) {
  const HWND handle = handle_of(window);
  std::lock_guard<detail::critical_section> g(layouts_lock());
  const auto found = layouts().find(handle);
  return found == layouts().end() ? types::size() : found->second.minimum;
}

namespace detail {

void lay_out_children(HWND parent, int width, int height) {
  std::vector<anchored_child> children;
  {
    std::lock_guard<detail::critical_section> g(layouts_lock());
    const auto found = layouts().find(parent);
    if (found != layouts().end()) children = found->second.children;
  }
  // A minimised window reports a client size of 0: the children stay as they are.
  if (!children.empty() && width > 0 && height > 0) {
    HDWP batch = BeginDeferWindowPos(static_cast<int>(children.size()));
    for (const anchored_child& a : children) {
      if (!IsWindow(a.child)) continue;
      RECT place{};
      GetWindowRect(a.child, &place);
      MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
      int x = place.left, y = place.top;
      int w = place.right - place.left, h = place.bottom - place.top;
      const bool left = (a.edges & anchor::left) != 0, right = (a.edges & anchor::right) != 0;
      const bool top = (a.edges & anchor::top) != 0, bottom = (a.edges & anchor::bottom) != 0;
      if (left && right) {
        x = a.left;
        w = width - a.left - a.right;
      } else if (right) {
        x = width - a.right - a.width;
      }
      if (top && bottom) {
        y = a.top;
        h = height - a.top - a.bottom;
      } else if (bottom) {
        y = height - a.bottom - a.height;
      }
      if (w < 0) w = 0;
      if (h < 0) h = 0;
      // A moved control is drawn again whole (after a frame drag under Wine, the bits it kept
      // stayed blank); what it leaves of the parent is erased with the parent's next paint,
      // once for the whole batch, rather than at once for each control.
      const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOCOPYBITS | SWP_DEFERERASE;
      if (batch != nullptr) batch = DeferWindowPos(batch, a.child, nullptr, x, y, w, h, flags);
      if (batch == nullptr) SetWindowPos(a.child, nullptr, x, y, w, h, flags);
    }
    if (batch != nullptr) EndDeferWindowPos(batch);
  }
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!docks_itself(child)) continue;
    SendMessageA(child, WM_SIZE, 0, 0);
    // The bar moves itself keeping the bits it had; under Wine the parts that come into view
    // stay unpainted unless the whole bar is drawn again.
    InvalidateRect(child, nullptr, TRUE);
  }
}

bool apply_minimum_size(HWND window, MINMAXINFO* limits) {
  types::size minimum;
  {
    std::lock_guard<detail::critical_section> g(layouts_lock());
    const auto found = layouts().find(window);
    if (found == layouts().end()) return false;
    minimum = found->second.minimum;
  }
  if (limits == nullptr || (minimum.width <= 0 && minimum.height <= 0)) return false;
  if (minimum.width > limits->ptMinTrackSize.x) limits->ptMinTrackSize.x = minimum.width;
  if (minimum.height > limits->ptMinTrackSize.y) limits->ptMinTrackSize.y = minimum.height;
  return true;
}

void forget_layout(HWND window) {
  std::lock_guard<detail::critical_section> g(layouts_lock());
  layouts().erase(window);
}

}  // namespace detail
}  // namespace orvo
