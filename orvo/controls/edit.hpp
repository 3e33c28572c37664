// ctrl::edit: single-line edit boxes ("Edit"); base of multi_edit.
// Bases: control_base, handle_events::edit. Properties, in declaration order: first_visible_line, password_char, read_only, can_undo, limit, selection.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of edit::impl in edit.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct edit : control_base, handle_events::edit {
  using ev = handle_events::edit::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  edit();
  ~edit() override;
};

}  // namespace ctrl
}  // namespace orvo
