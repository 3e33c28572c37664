// ctrl::radio_button: radio buttons ("Button", styles 4 and 9).
// Bases: button, handle_events::radio_button; it has the state property and the events of a
// button.
#pragma once

#include "orvo/controls/button.hpp"

namespace orvo {
namespace ctrl {

struct radio_button : button, handle_events::radio_button {
  using ev = button::ev;
  struct impl;

  // ---- properties (after state) ----
  // Reads true only for a checked button. Writing (true or false) also unchecks the first
  // other checked button of its group: the neighbours up to a WS_GROUP button or a window
  // that is not a radio button, looked for backwards first, then forwards.
  read_write<bool> checked;

  std::shared_ptr<impl> impl_ptr;

  radio_button();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~radio_button() override;
};

}  // namespace ctrl
}  // namespace orvo
