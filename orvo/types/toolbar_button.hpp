#pragma once
// Value types of the toolbar's properties.

#include <string>

namespace orvo {
namespace types {

struct toolbar_button_state {
  // A set of TBSTATE_* bits, with the values Windows gives them.
  enum type : unsigned {
    none = 0,
    checked = 0x01,
    pressed = 0x02,
    enabled = 0x04,
    hidden = 0x08,
    indeterminate = 0x10,
    wrap = 0x20,
    ellipses = 0x40,
    marked = 0x80,
  };
};

struct toolbar_style {
  // A set of TBSTYLE_* window style bits of a toolbar, with the values Windows gives them.
  enum type : unsigned {
    none = 0,
    tooltips = 0x0100,
    wrapable = 0x0200,
    alt_drag = 0x0400,
    flat = 0x0800,
    list = 0x1000,
    custom_erase = 0x2000,
    register_drop = 0x4000,
    transparent = 0x8000,
  };
};

// One button, as TB_GETBUTTON / TB_INSERTBUTTON describe it.
struct toolbar_button {
  int image = 0;    // index into the toolbar's image list
  int command = 0;  // the command id the button sends
  // none when adding: the button is enabled.
  toolbar_button_state::type state = toolbar_button_state::none;
  unsigned style = 0;  // BTNS_* bits
  std::string text;
};

}  // namespace types
}  // namespace orvo
