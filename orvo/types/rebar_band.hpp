#pragma once
// Value types of the rebar's properties.

#include <string>

#include "orvo/types/color.hpp"
#include "orvo/types/geometry.hpp"

namespace orvo {
namespace types {

// One band, as REBARBANDINFOA describes it.
struct rebar_band {
  std::string text;
  int image = -1;  // index into the rebar's image list, -1 for none
  color foreground;
  color background;
  int width = 0;
  size min_child_size;
  unsigned id = 0;
};

// The colours of the rebar's 3-D edges (COLORSCHEME).
struct rebar_color_scheme {
  color button_highlight;
  color button_shadow;
};

}  // namespace types
}  // namespace orvo
