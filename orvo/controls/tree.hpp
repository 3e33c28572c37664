// ctrl::tree: tree views (SysTreeView32). The control raises its events; its properties are
// placeholders (controls/placeholder_property.hpp): reads give empty values, writes do nothing.
// Bases: control_base, handle_events::tree.
#pragma once

#include "orvo/controls/control_base.hpp"
#include "orvo/types/resource.hpp"
#include "orvo/types/tree_item.hpp"

namespace orvo {
namespace ctrl {

struct tree : control_base, handle_events::tree {
  using ev = handle_events::tree::ev;
  struct impl;

  // ---- properties (placeholders) ----
  read_only<int> count;
  read_write<int> indent;
  read_write<types::temporary_image_list> image_list;
  indexed<types::tree_item_handle, types::tree_item> item;
  indexed<types::tree_item_handle, types::tree_state> item_state;
  read_only<int> visible_count;
  indexed<types::tree_item_handle, bool> expanded;
  indexed<types::tree_item_handle, types::tree_check_state::type> check_state;
  read_write<types::color> background_color;
  read_write<types::color> text_color;
  read_write<types::color> line_color;
  read_write<types::color> insert_mark_color;
  read_write<int> item_height;
  read_write<int> scroll_time;
  read_only<types::tree_item_handle> root;
  read_write<types::tree_item_handle> selection;
  read_write<types::tree_item_handle> first_visible;
  read_write<types::tree_item_handle> drop_highlight;

  std::shared_ptr<impl> impl_ptr;

  tree();
  ~tree() override;
};

}  // namespace ctrl
}  // namespace orvo
