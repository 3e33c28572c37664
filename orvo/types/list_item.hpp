#pragma once
// An item of a list view, as LVITEMA carries it with mask 0x1B (text, image, state,
// indent) for sub-item 0. The state mask is always 0, so `state` changes nothing when an
// item is inserted or set and reads back as 0: item states go through the list's
// item_state, item_checked and selection properties.

#include <string>

namespace orvo {
namespace ctrl {
struct list;
}
}

namespace orvo {
namespace types {

struct list_item {
  int state = 0;
  int image = 0;
  int indent = 0;
  std::string text;

  // Inserts this item at the top of the list (index 0): an unsorted list shows the
  // item added last first. ctrl::list::add_row appends a row with its sub-items instead.
  void add_to(ctrl::list& list) const;
};

// One cell of a list view in report view: the row (item index) and the column (0 is the
// item's own text, 1 and on its sub-items).
struct list_cell {
  int row = 0;
  int column = 0;
};

}  // namespace types
}  // namespace orvo
