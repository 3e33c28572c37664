// ctrl::progress_bar: progress bars (msctls_progress32).
// Bases: control_base, handle_events::progress_bar. Properties, in declaration order: minimum, maximum, position, step, bar_color, background_color.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of progress_bar::impl in progress_bar.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct progress_bar : control_base, handle_events::progress_bar {
  using ev = handle_events::progress_bar::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  progress_bar();
  ~progress_bar() override;
};

}  // namespace ctrl
}  // namespace orvo
