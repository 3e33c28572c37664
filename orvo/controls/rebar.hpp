// ctrl::rebar: rebars (ReBarWindow32).
// Bases: control_base, handle_events::rebar. Properties, in declaration order: placeholder.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of rebar::impl in rebar.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct rebar : control_base, handle_events::rebar {
  using ev = handle_events::rebar::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  rebar();
  ~rebar() override;
};

}  // namespace ctrl
}  // namespace orvo
