// ctrl::list_header: header controls (SysHeader32); generated code names it header_ctrl.
// Bases: control_base, handle_events::list_header. Properties, in declaration order: image_list, item_count, order, item.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of list_header::impl in list_header.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct list_header : control_base, handle_events::list_header {
  using ev = handle_events::list_header::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  list_header();
  ~list_header() override;
};

}  // namespace ctrl
}  // namespace orvo
