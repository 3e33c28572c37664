// Layout of a window's children as the window is sized:
//
//   anchor_to_parent(child, anchor::left | anchor::right | anchor::top)
//       keeps the child's distances to those edges of its parent's client area: anchored left
//       and right it is stretched with the parent, right only it moves with the right edge,
//       neither it stays where it is (the same for top and bottom).
//   set_minimum_size(window, size)
//       the smallest window size the user can drag it to (the whole window, frame included).
//       A resizable form (WS_THICKFRAME) has its template's size as its minimum already.
//
// Anchoring gives the parent WS_CLIPCHILDREN (its background is not drawn over its controls,
// which flickers) and its group boxes WS_EX_TRANSPARENT (the parent still draws their inside).
// The children are moved together in one DeferWindowPos batch on the parent's WM_SIZE,
// before its handlers run (they see the children placed). Status bars, toolbars and rebars
// among the children are told of the new size as well, so they keep to their edge. The records live until the
// window is destroyed. Window thread only, like the windows themselves.
#pragma once

#include <windows.h>

#include "orvo/core/window_top.hpp"
#include "orvo/types/geometry.hpp"

namespace orvo {

struct anchor {
  enum type : unsigned { none = 0, left = 1, top = 2, right = 4, bottom = 8, all = 15 };
};
inline anchor::type operator|(anchor::type a, anchor::type b) {
  return static_cast<anchor::type>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Throws error_text::invalid_window for an empty or destroyed child; a child without a parent is left as
// it is.
void anchor_to_parent(const wnd<window_top>& child, anchor::type edges);
void set_minimum_size(const wnd<window_top>& window, types::size minimum);
// The minimum set for the window, a zero size when none.
types::size minimum_size(const wnd<window_top>& window);

namespace detail {
// From the window procedure: WM_SIZE (the new client size), WM_GETMINMAXINFO (true when the
// window has a minimum, written into the record) and WM_NCDESTROY.
void lay_out_children(HWND parent, int width, int height);
bool apply_minimum_size(HWND window, MINMAXINFO* limits);
void forget_layout(HWND window);
}  // namespace detail

}  // namespace orvo
