// ctrl::radio_button: radio buttons ("Button", styles 4 and 9).
// Bases: button, handle_events::radio_button. Properties, in declaration order: checked.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of radio_button::impl in radio_button.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/button.hpp"

namespace orvo {
namespace ctrl {

struct radio_button : button, handle_events::radio_button {
  using ev = button::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  radio_button();
  ~radio_button() override;
};

}  // namespace ctrl
}  // namespace orvo
