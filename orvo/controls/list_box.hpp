// ctrl::list_box: list boxes ("ListBox").
// Bases: control_base, handle_events::list_box.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct list_box : control_base, handle_events::list_box {
  using ev = handle_events::list_box::ev;
  struct impl;

  // ---- properties ----
  read_write<int> count;  // writing works for LBS_NODATA list boxes only
  read_write<int> selection;  // single-selection list boxes; -1 for none
  read_write<int> top_index;
  read_write<int> horizontal_extent;
  indexed<int, bool> selected;  // multiple-selection list boxes; an unknown index reads false
  read_only<int> selected_count;
  read_write<int> caret_index;

  std::shared_ptr<impl> impl_ptr;

  list_box();
  ~list_box() override;
};

}  // namespace ctrl
}  // namespace orvo
