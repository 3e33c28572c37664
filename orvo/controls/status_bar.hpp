// ctrl::status_bar: status bars (msctls_statusbar32).
// Bases: control_base, handle_events::status_bar. Properties, in declaration order: placeholder.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of status_bar::impl in status_bar.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct status_bar : control_base, handle_events::status_bar {
  using ev = handle_events::status_bar::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  status_bar();
  ~status_bar() override;
};

}  // namespace ctrl
}  // namespace orvo
