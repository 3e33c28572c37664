// ctrl::list: list views (SysListView32); generated code names it list_ctrl.
// Bases: control_base, handle_events::list. Properties, in declaration order: background_color, text_color, text_background_color, image_list, item_count, item, item_position, column_width, top_index, selected_count, column_count, column_order, header, item_state, selection, extended_style, item_checked, view, column.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of list::impl in list.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct list : control_base, handle_events::list {
  using ev = handle_events::list::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  list();
  ~list() override;
};

}  // namespace ctrl
}  // namespace orvo
