#pragma once
// An item of a header control, as HDITEMA carries it with mask 0xAF (width, text, format,
// lParam, image, order); format and lParam are always 0.

#include <string>

namespace orvo {
namespace types {

struct list_header_item {
  int width = 0;
  std::string text;
  int image = 0;
  int order = 0;
};

}  // namespace types
}  // namespace orvo
