// ctrl::button: push buttons (class "Button" with a push-button style); base of check_box,
// radio_button and group_box. The caption is the window's text property.
// Bases: control_base, handle_events::button.
#pragma once

#include "orvo/controls/control_base.hpp"
#include "orvo/types/button_state.hpp"

namespace orvo {
namespace ctrl {

struct button : control_base, handle_events::button {
  using ev = handle_events::button::ev;
  struct impl;

  // ---- properties ----
  // Reading gives all four flags of BM_GETSTATE. Writing sets the check state
  // (indeterminate before checked) and the pushed look; the focus flag is not written.
  read_write<types::button_state> state;

  std::shared_ptr<impl> impl_ptr;

  button();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~button() override;
};

}  // namespace ctrl
}  // namespace orvo
