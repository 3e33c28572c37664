#pragma once
// One tab of a tab control, as the tab control's item messages exchange it.

#include <string>

namespace orvo {
namespace types {

// Sent and read as a TCITEMA with the text, image, state and lParam fields (mask 0x1B);
// lParam is always 0, and the state travels as the two bits below (dwStateMask 0x3).
struct tab_item {
  std::string text;
  int image = -1;            // index into the tab control's image list, -1 for none
  bool pressed = false;      // TCIS_BUTTONPRESSED: only a tab control with button style shows it
  bool highlighted = false;  // TCIS_HIGHLIGHTED
};

}  // namespace types
}  // namespace orvo
