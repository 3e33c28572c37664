// ctrl::tree: tree views (SysTreeView32); generated code names it tree_ctrl.
// Bases: control_base, handle_events::tree. Properties, in declaration order: placeholder.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of tree::impl in tree.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct tree : control_base, handle_events::tree {
  using ev = handle_events::tree::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  tree();
  ~tree() override;
};

}  // namespace ctrl
}  // namespace orvo
