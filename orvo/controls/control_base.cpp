/*
 * Sends a control its message through the registry's wnd, a local that lives until SendMessageA
 * has returned.
 */
#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

LRESULT send_control_message(window_top* control, UINT message, WPARAM wparam, LPARAM lparam) {
  const wnd<window_top> self = wnd_of(control);
  return SendMessageA(self.handle(), message, wparam, lparam);
}

}  // namespace ctrl
}  // namespace orvo
