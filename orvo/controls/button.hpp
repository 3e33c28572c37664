// ctrl::button: push buttons (class "Button" with a push-button style); base of check_box, radio_button and group_box.
// Bases: control_base, handle_events::button. Properties, in declaration order: state.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of button::impl in button.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct button : control_base, handle_events::button {
  using ev = handle_events::button::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  button();
  ~button() override;
};

}  // namespace ctrl
}  // namespace orvo
