// ctrl::scroll_bar: scroll bar controls ("ScrollBar").
// Bases: control_base, handle_events::scroll_bar.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct scroll_bar : control_base, handle_events::scroll_bar {
  using ev = handle_events::scroll_bar::ev;
  struct impl;

  // ---- properties ----
  read_write<types::scroll_info> info;  // range, page and position of the control
  write_only<bool> arrows_enabled;      // both arrows at once
  write_only<bool> bar_visible;

  std::shared_ptr<impl> impl_ptr;

  scroll_bar();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~scroll_bar() override;
};

}  // namespace ctrl
}  // namespace orvo
