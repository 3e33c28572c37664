// ctrl::tab_form: tab controls with the 0x00010000 style bit.
// Bases: tab, handle_events::tab_form. Properties, in declaration order: none of its own.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of tab_form::impl in tab_form.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/tab.hpp"

namespace orvo {
namespace ctrl {

struct tab_form : tab, handle_events::tab_form {
  using ev = tab::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  tab_form();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~tab_form() override;
};

}  // namespace ctrl
}  // namespace orvo
