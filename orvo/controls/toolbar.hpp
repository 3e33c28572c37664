// ctrl::toolbar: toolbars (ToolbarWindow32). Its properties are placeholders
// (controls/placeholder_property.hpp): reads give empty values, writes do nothing.
// Bases: control_base, handle_events::toolbar.
#pragma once

#include "orvo/controls/control_base.hpp"
#include "orvo/types/resource.hpp"
#include "orvo/types/toolbar_button.hpp"

namespace orvo {
namespace ctrl {

struct toolbar : control_base, handle_events::toolbar {
  using ev = handle_events::toolbar::ev;
  struct impl;

  // ---- properties (placeholders), by button index where indexed ----
  read_write<types::temporary_image_list> image_list;
  indexed<int, bool> button_checked;
  indexed<int, bool> button_enabled;
  indexed<int, bool> button_hidden;
  indexed<int, bool> button_indeterminate;
  indexed<int, bool> button_pressed;
  indexed<int, types::toolbar_button_state::type> button_state;
  read_only<int> button_count;
  indexed_read_only<int, types::rectangle> item_rect;
  indexed<int, types::size> button_size;
  indexed_read_only<int, types::size> button_text_size;
  write_only<wnd<window_top>> owner_window;
  read_write<int> rows;
  read_write<types::toolbar_style::type> toolbar_style;
  indexed_read_only<int, types::rectangle> button_rect;
  read_only<int> text_rows;
  read_write<int> hot_item;
  read_only<types::size> max_size;
  read_write<types::size> padding;
  indexed_write_only<int, bool> button_marked;
  indexed<int, types::toolbar_button> button;

  std::shared_ptr<impl> impl_ptr;

  toolbar();
  ~toolbar() override;
};

}  // namespace ctrl
}  // namespace orvo
