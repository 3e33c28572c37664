// ctrl::scroll_bar: scroll bar controls ("ScrollBar").
// Bases: control_base, handle_events::scroll_bar. Properties, in declaration order: info, arrows_enabled, bar_visible.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of scroll_bar::impl in scroll_bar.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct scroll_bar : control_base, handle_events::scroll_bar {
  using ev = handle_events::scroll_bar::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  scroll_bar();
  ~scroll_bar() override;
};

}  // namespace ctrl
}  // namespace orvo
