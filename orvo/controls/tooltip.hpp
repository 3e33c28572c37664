// ctrl::tooltip: tooltips (tooltips_class32).
// Bases: control_base, handle_events::tooltip. Properties, in declaration order: placeholder.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of tooltip::impl in tooltip.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct tooltip : control_base, handle_events::tooltip {
  using ev = handle_events::tooltip::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  tooltip();
  ~tooltip() override;
};

}  // namespace ctrl
}  // namespace orvo
