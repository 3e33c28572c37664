// ctrl::status_bar: status bars (msctls_statusbar32), each property one SB_* message. Parts
// are numbered from 0 left to right; writing part_text[simple_part] sets the text shown in
// simple mode (reading it back is not something every status bar answers).
// The bar follows its parent's size: the parent's WM_SIZE is passed on to it (a status bar
// places itself at the bottom edge only when it gets one).
// Bases: control_base, handle_events::status_bar.
#pragma once

#include <string>
#include <vector>

#include "orvo/controls/control_base.hpp"
#include "orvo/types/resource.hpp"

namespace orvo {
namespace ctrl {

struct status_bar : control_base, handle_events::status_bar {
  using ev = handle_events::status_bar::ev;
  struct impl;

  static constexpr int simple_part = 255;  // SB_SIMPLEID

  // ---- properties, by part index where indexed ----
  read_only<int> part_count;        // SB_GETPARTS
  read_only<int> horizontal_border;  // SB_GETBORDERS
  read_only<int> vertical_border;
  indexed<int, types::temporary_icon> part_icon;  // borrowed: the caller keeps the icon alive
  indexed_read_only<int, types::rectangle> part_rect;  // in the bar's client coordinates
  indexed<int, std::string> part_text;
  indexed<int, std::string> part_tip_text;  // shown when the bar has SBARS_TOOLTIPS
  read_write<bool> simple;  // one part across the bar, showing part_text[simple_part]
  write_only<types::color> background_color;  // color::none: the system colour
  write_only<int> min_height;  // of the drawing area, in pixels
  // The right edge of each part in client pixels, -1 for "to the right edge of the bar";
  // at most 256 parts.
  read_write<std::vector<int>> parts;

  std::shared_ptr<impl> impl_ptr;

  status_bar();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~status_bar() override;
};

}  // namespace ctrl
}  // namespace orvo
