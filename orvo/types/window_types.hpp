// Value types of the window object's properties: identity, scroll information and the
// small enumerations of show state, scroll bar and capture.
#pragma once

#include <windows.h>

#include "orvo/types/geometry.hpp"

namespace orvo {
namespace types {

// The identity of a window: its handle.
struct id {
  HWND handle = nullptr;

  id() = default;
  explicit id(HWND h) : handle(h) {}
};

inline bool operator==(const id& a, const id& b) { return a.handle == b.handle; }
inline bool operator!=(const id& a, const id& b) { return a.handle != b.handle; }

// The fields of SCROLLINFO, in its order (nMin, nMax, nPage, nPos, nTrackPos).
struct scroll_info {
  int min = 0;
  int max = 0;
  int page = 0;
  int pos = 0;
  int track_pos = 0;
};

inline bool operator==(const scroll_info& a, const scroll_info& b) {
  return a.min == b.min && a.max == b.max && a.page == b.page && a.pos == b.pos &&
         a.track_pos == b.track_pos;
}

struct shown {
  enum type { maximized = 0, normal = 1, minimized = 2 };
};

struct scroll_bar_type {
  enum type { horizontal = 0, vertical = 1, control = 2 };
};

// A flag set: both may be given at once.
struct capture {
  enum type { mouse = 1, focus = 2 };
};

}  // namespace types
}  // namespace orvo
