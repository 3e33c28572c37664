// ctrl::slider: trackbars (msctls_trackbar32).
// Bases: control_base, handle_events::slider. Properties, in declaration order: line_size, page_size, minimum, maximum, selection_start, selection_end, position, tic_frequency, left_buddy, right_buddy, top_buddy, bottom_buddy.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of slider::impl in slider.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct slider : control_base, handle_events::slider {
  using ev = handle_events::slider::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  slider();
  ~slider() override;
};

}  // namespace ctrl
}  // namespace orvo
