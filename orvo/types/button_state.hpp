// The state of a button as BM_GETSTATE reports it, and the check state of a check box
// with the BST_* values.
#pragma once

namespace orvo {
namespace types {

struct button_state {
  bool checked = false;        // BST_CHECKED (0x1)
  bool focused = false;        // BST_FOCUS (0x8); read only, focus is not set this way
  bool indeterminate = false;  // BST_INDETERMINATE (0x2)
  bool pushed = false;         // BST_PUSHED (0x4), the highlight that BM_SETSTATE sets
};

struct check_box_state {
  enum type { unchecked = 0, checked = 1, indeterminate = 2 };
};

}  // namespace types
}  // namespace orvo
