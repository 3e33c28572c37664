// ctrl::combo_box: combo boxes ("ComboBox").
// Bases: control_base, handle_events::combo_box.
#pragma once

#include <cstdint>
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
  // The value the program keeps with each item (CB_SETITEMDATA); 0 for an index past the end.
  indexed<int, std::intptr_t> item_data;

  // ---- items ----
  // add appends (a combo box with CBS_SORT puts it in sorted place), insert puts the item at
  // index (-1: at the end) unsorted; both return the item's index, or -1 when the control
  // refuses (CB_ERR, CB_ERRSPACE). remove deletes one item (nothing for a bad index), clear
  // every item and the edit field's text.
  int add(const std::string& text);
  int insert(int index, const std::string& text);
  void remove(int index);
  void clear();
  // The index of the first item whose text is `text` (case-insensitive, whole text), -1 if none.
  int find(const std::string& text) const;

  std::shared_ptr<impl> impl_ptr;

  combo_box();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~combo_box() override;
};

}  // namespace ctrl
}  // namespace orvo
