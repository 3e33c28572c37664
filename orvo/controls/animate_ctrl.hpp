// ctrl::animate_ctrl: animation controls (SysAnimate32).
// Bases: control_base, handle_events::animate_ctrl. Properties, in declaration order: none.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of animate_ctrl::impl in animate_ctrl.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct animate_ctrl : control_base, handle_events::animate_ctrl {
  using ev = handle_events::animate_ctrl::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  animate_ctrl();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~animate_ctrl() override;
};

}  // namespace ctrl
}  // namespace orvo
