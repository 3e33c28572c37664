// ctrl::combo_box: combo boxes ("ComboBox").
// Bases: control_base, handle_events::combo_box.
#pragma once

#include <string>

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct combo_box : control_base, handle_events::combo_box {
  using ev = handle_events::combo_box::ev;
  struct impl;

  // The selection in the edit field, as character positions. The property `selection` (the
  // selected item) hides this name inside the class; spell the type
  // `struct combo_box::selection` where it must be named.
  struct selection {
    int start = 0;
    int end = 0;
  };

  // ---- properties ----
  read_only<int> count;
  read_write<int> selection;  // the selected item, -1 for none
  read_write<int> top_index;
  read_write<int> horizontal_extent;
  read_write<struct selection> edit_selection;
  indexed_read_only<int, std::string> item_text;  // empty for an index past the end
  read_write<bool> dropped_down;
  write_only<int> text_limit;

  std::shared_ptr<impl> impl_ptr;

  combo_box();
  ~combo_box() override;
};

}  // namespace ctrl
}  // namespace orvo
