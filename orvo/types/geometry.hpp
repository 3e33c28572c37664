// Plain geometry values shared by the window object and the control properties.
#pragma once

namespace orvo {
namespace types {

// A point in client coordinates.
struct point {
  int x = 0;
  int y = 0;
};

// A size in pixels.
struct size {
  int width = 0;
  int height = 0;
};

// Position and size; window rectangles are given relative to the parent's client area.
struct rectangle {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

inline bool operator==(const point& a, const point& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const point& a, const point& b) { return !(a == b); }
inline bool operator==(const size& a, const size& b) {
  return a.width == b.width && a.height == b.height;
}
inline bool operator!=(const size& a, const size& b) { return !(a == b); }
inline bool operator==(const rectangle& a, const rectangle& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const rectangle& a, const rectangle& b) { return !(a == b); }

}  // namespace types
}  // namespace orvo
