// ctrl::combo_box: combo boxes ("ComboBox").
// Bases: control_base, handle_events::combo_box. Properties, in declaration order: count, selection, top_index, horizontal_extent, edit_selection, item_text, dropped_down, text_limit.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of combo_box::impl in combo_box.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct combo_box : control_base, handle_events::combo_box {
  using ev = handle_events::combo_box::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  combo_box();
  ~combo_box() override;
};

}  // namespace ctrl
}  // namespace orvo
