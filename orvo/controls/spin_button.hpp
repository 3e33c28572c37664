// ctrl::spin_button: up-down controls (msctls_updown32).
// Bases: control_base, handle_events::spin_button. Properties, in declaration order: accelerators, base, buddy, position, minimum, maximum.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of spin_button::impl in spin_button.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct spin_button : control_base, handle_events::spin_button {
  using ev = handle_events::spin_button::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  spin_button();
  ~spin_button() override;
};

}  // namespace ctrl
}  // namespace orvo
