// ctrl::list_box: list boxes ("ListBox").
// Bases: control_base, handle_events::list_box. Properties, in declaration order: count, selection, top_index, horizontal_extent, selected, selected_count, caret_index.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of list_box::impl in list_box.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct list_box : control_base, handle_events::list_box {
  using ev = handle_events::list_box::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  list_box();
  ~list_box() override;
};

}  // namespace ctrl
}  // namespace orvo
