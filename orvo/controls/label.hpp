// ctrl::label: static controls ("Static", whatever their style).
// Bases: control_base, handle_events::label. Properties, in declaration order: none.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of label::impl in label.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct label : control_base, handle_events::label {
  using ev = handle_events::label::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  label();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~label() override;
};

}  // namespace ctrl
}  // namespace orvo
