// ctrl::check_box: check boxes and three-state buttons ("Button", styles 2, 3, 5, 6).
// Bases: button. Properties, in declaration order: check_state, checked.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of check_box::impl in check_box.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/button.hpp"

namespace orvo {
namespace ctrl {

struct check_box : button {
  using ev = button::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  check_box();
  ~check_box() override;
};

}  // namespace ctrl
}  // namespace orvo
