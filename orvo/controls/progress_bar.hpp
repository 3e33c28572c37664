// ctrl::progress_bar: progress bars (msctls_progress32).
// Bases: control_base, handle_events::progress_bar.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct progress_bar : control_base, handle_events::progress_bar {
  using ev = handle_events::progress_bar::ev;
  struct impl;

  // ---- properties ----
  // The limits of the range; writing one keeps the other.
  read_write<int> minimum;
  read_write<int> maximum;
  read_write<int> position;
  write_only<int> step;  // what PBM_STEPIT adds
  // color::none is the system's colour. Reading does not change the colour.
  read_write<types::color> bar_color;
  read_write<types::color> background_color;

  std::shared_ptr<impl> impl_ptr;

  progress_bar();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~progress_bar() override;
};

}  // namespace ctrl
}  // namespace orvo
