#pragma once
// Value types of the tree view's properties.

#include <string>

namespace orvo {
namespace types {

// A tree item is named by the handle the tree view gives it (HTREEITEM), kept untyped.
using tree_item_handle = void*;

struct tree_item {
  std::string text;
  int image = 0;
  int selected_image = 0;
  bool has_children = false;
};

struct tree_state {
  bool selected = false;
  bool cut = false;
  bool drop_highlighted = false;
  bool bold = false;
  bool expanded = false;
};

struct tree_check_state {
  // The state image index a tree view with check boxes uses.
  enum type { none = 0, unchecked = 1, checked = 2 };
};

}  // namespace types
}  // namespace orvo
