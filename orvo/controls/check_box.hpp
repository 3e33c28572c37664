// ctrl::check_box: check boxes and three-state buttons ("Button", styles 2, 3, 5, 6).
// Bases: button; it has the state property and the events of a button.
#pragma once

#include "orvo/controls/button.hpp"
#include "orvo/types/button_state.hpp"

namespace orvo {
namespace ctrl {

struct check_box : button {
  using ev = button::ev;
  struct impl;

  // ---- properties (after state) ----
  read_write<types::check_box_state::type> check_state;
  read_write<bool> checked;  // an indeterminate box reads true; writing sets checked or unchecked

  std::shared_ptr<impl> impl_ptr;

  check_box();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~check_box() override;
};

}  // namespace ctrl
}  // namespace orvo
