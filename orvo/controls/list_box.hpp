// ctrl::list_box: list boxes ("ListBox").
// Bases: control_base, handle_events::list_box.
#pragma once

#include <cstdint>
#include <string>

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
  indexed_read_only<int, std::string> item_text;  // empty for an index past the end
  // The value the program keeps with each item (LB_SETITEMDATA); 0 for an index past the end.
  indexed<int, std::intptr_t> item_data;

  // ---- items ----
  // add appends (a list box with LBS_SORT puts it in sorted place), insert puts the item at
  // index (-1: at the end) unsorted; both return the item's index, or -1 when the control
  // refuses. remove deletes one item (nothing for a bad index), clear every item.
  int add(const std::string& text);
  int insert(int index, const std::string& text);
  void remove(int index);
  void clear();
  // The index of the first item whose text is `text` (case-insensitive, whole text), -1 if none.
  int find(const std::string& text) const;

  std::shared_ptr<impl> impl_ptr;

  list_box();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~list_box() override;
};

}  // namespace ctrl
}  // namespace orvo
