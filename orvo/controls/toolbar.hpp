// ctrl::toolbar: toolbars (ToolbarWindow32), each property one TB_* message. A button is
// named by its command id in the state properties (button_checked ... button_state,
// button_rect, button_text_size, button_marked), as the toolbar's messages name it; `button`
// and item_rect take its position (0 the leftmost). A click on a button sends WM_COMMAND with
// its command id to the toolbar's parent (the form's menu event, or a handler on the id).
// Bases: control_base, handle_events::toolbar.
#pragma once

#include <string>

#include "orvo/controls/control_base.hpp"
#include "orvo/types/resource.hpp"
#include "orvo/types/toolbar_button.hpp"

namespace orvo {
namespace ctrl {

struct toolbar : control_base, handle_events::toolbar {
  using ev = handle_events::toolbar::ev;
  struct impl;

  // ---- properties ----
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

  // ---- buttons ----
  // Appends a button (style BTNS_SEP for a separator); returns its position, -1 when refused.
  int add_button(const types::toolbar_button& b);
  void remove_button(int position);
  // Adds the system's standard small (16x16) images (STD_FILENEW, STD_FILEOPEN, STD_FILESAVE,
  // ...: a button's image is the offset returned plus that index).
  int add_standard_images();
  // Lays the toolbar out along its parent's top edge again (also done on the parent's WM_SIZE).
  void auto_size();

  std::shared_ptr<impl> impl_ptr;

  toolbar();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~toolbar() override;
};

}  // namespace ctrl
}  // namespace orvo
