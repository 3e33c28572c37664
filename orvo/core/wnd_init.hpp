// orvo::wnd_init: the creation parameters of a window, passed by value and copied into the
// pending-creation record, the creator and the new object (window_top::init).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "orvo/types/geometry.hpp"

namespace orvo {

struct wnd_init {
  bool has_style = false;  // apply `style` after creation (forms only)
  bool has_flag2 = false;  // kept for callers; the library does not read it
  bool has_rect = false;   // use `rect` for position and size
  HWND parent = nullptr;   // parent or owner, may be null
  // Low 32 bits: window style; high 32 bits: extended style.
  std::uint64_t style = 0;
  std::string text;
  types::rectangle rect;

  std::uint32_t window_style() const { return static_cast<std::uint32_t>(style); }
  std::uint32_t extended_style() const { return static_cast<std::uint32_t>(style >> 32); }
};

}  // namespace orvo
