// ctrl::slider: trackbars (msctls_trackbar32).
// Bases: control_base, handle_events::slider.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct slider : control_base, handle_events::slider {
  using ev = handle_events::slider::ev;
  struct impl;

  // ---- properties ----
  read_write<int> line_size;
  read_write<int> page_size;
  read_write<int> minimum;
  read_write<int> maximum;
  read_write<int> selection_start;
  read_write<int> selection_end;
  read_write<int> position;
  write_only<int> tic_frequency;
  // The windows shown at the two ends: left and right of a horizontal slider, top and bottom
  // of a vertical one (left_buddy and top_buddy are the same end). Writing an empty wnd
  // removes the buddy.
  read_write<wnd<window_top>> left_buddy;
  read_write<wnd<window_top>> right_buddy;
  read_write<wnd<window_top>> top_buddy;
  read_write<wnd<window_top>> bottom_buddy;

  std::shared_ptr<impl> impl_ptr;

  slider();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~slider() override;
};

}  // namespace ctrl
}  // namespace orvo
