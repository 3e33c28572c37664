// ctrl::toolbar: toolbars (ToolbarWindow32).
// Bases: control_base, handle_events::toolbar. Properties, in declaration order: placeholder.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of toolbar::impl in toolbar.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct toolbar : control_base, handle_events::toolbar {
  using ev = handle_events::toolbar::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  toolbar();
  ~toolbar() override;
};

}  // namespace ctrl
}  // namespace orvo
