// ctrl::group_box: group boxes ("Button", style 7).
// Bases: virtual window_base, button. Properties, in declaration order: none of its own.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of group_box::impl in group_box.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/button.hpp"

namespace orvo {
namespace ctrl {

struct group_box : virtual window_base, button {
  using ev = button::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  group_box();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~group_box() override;
};

}  // namespace ctrl
}  // namespace orvo
