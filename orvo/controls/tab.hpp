// ctrl::tab: tab controls (SysTabControl32); base of tab_form.
// Bases: control_base, handle_events::tab.
#pragma once

#include "orvo/controls/control_base.hpp"
#include "orvo/types/resource.hpp"
#include "orvo/types/tab_item.hpp"
#include "orvo/types/tab_style.hpp"

namespace orvo {
namespace ctrl {

struct tab : control_base, handle_events::tab {
  using ev = handle_events::tab::ev;
  struct impl;

  // ---- properties ----
  // The control keeps owning its image list; writing sends the list's handle.
  read_write<types::temporary_image_list> image_list;
  read_only<int> item_count;
  indexed<int, types::tab_item> item;  // by tab index; texts of any length
  read_write<int> selection;           // TCM_GETCURSEL / TCM_SETCURSEL, -1 for none
  // The index reaches the control but has no effect there: the size applies to every tab
  // (the width only with TCS_FIXEDWIDTH or TCS_OWNERDRAWFIXED).
  indexed_write_only<int, types::size> item_size;
  write_only<types::size> padding;  // space around each tab's icon and label
  read_only<int> row_count;
  read_write<int> focused_item;
  write_only<int> min_tab_width;
  // Writing replaces every extended style bit.
  read_write<types::tab_style::type> extended_style;

  // ---- tabs ----
  // add appends a tab, insert puts it at index (past the last: at the end); both return its
  // index, or -1 when the control refuses. remove deletes one tab (nothing for a bad index),
  // clear every tab. Removing the selected tab leaves no tab selected (selection -1).
  int add(const types::tab_item& tab);
  int insert(int index, const types::tab_item& tab);
  void remove(int index);
  void clear();

  std::shared_ptr<impl> impl_ptr;

  tab();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~tab() override;
};

}  // namespace ctrl
}  // namespace orvo
