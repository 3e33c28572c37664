// ctrl::tab: tab controls (SysTabControl32); base of tab_form.
// Bases: control_base, handle_events::tab. Properties, in declaration order: image_list, item_count, item, selection, item_size, padding, row_count, focused_item, min_tab_width, extended_style.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of tab::impl in tab.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct tab : control_base, handle_events::tab {
  using ev = handle_events::tab::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  tab();
  ~tab() override;
};

}  // namespace ctrl
}  // namespace orvo
