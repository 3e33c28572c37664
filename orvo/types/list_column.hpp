#pragma once
// A column of a list view, as LVCOLUMNA carries it with mask 0x3E (width, text, sub-item,
// image, order); the format is always 0 (left-aligned).

#include <string>

namespace orvo {
namespace ctrl {
struct list;
}
}

namespace orvo {
namespace types {

struct list_column {
  int width = 0;
  int sub_item = 0;
  int image = 0;
  int order = 0;
  std::string text;

  // Inserts this column after the last column of the list.
  void add_to(ctrl::list& list) const;
};

}  // namespace types
}  // namespace orvo
