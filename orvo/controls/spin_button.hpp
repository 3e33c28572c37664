// ctrl::spin_button: up-down controls (msctls_updown32).
// Bases: control_base, handle_events::spin_button.
#pragma once

#include <cstdint>
#include <vector>

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct spin_button : control_base, handle_events::spin_button {
  using ev = handle_events::spin_button::ev;
  struct impl;

  // One acceleration step: after `seconds` of holding an arrow the position moves by
  // `increment`. Laid out as UDACCEL.
  struct accel {
    std::uint32_t seconds = 0;
    std::uint32_t increment = 0;
  };

  // ---- properties ----
  read_write<std::vector<accel>> accelerators;
  read_write<int> base;  // 10 or 16: how the buddy shows the position
  // The window that shows the position; writing an empty wnd removes the buddy.
  read_write<wnd<window_top>> buddy;
  // Sent as the 32-bit messages from common controls 5.80 on, as the 16-bit ones before.
  read_write<int> position;
  // The limits of the range; writing one keeps the other.
  read_write<int> minimum;
  read_write<int> maximum;

  std::shared_ptr<impl> impl_ptr;

  spin_button();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~spin_button() override;
};

}  // namespace ctrl
}  // namespace orvo
