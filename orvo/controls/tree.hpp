// ctrl::tree: tree views (SysTreeView32), each property one TVM_* message. Items are named by
// the handle the tree gives them (types::tree_item_handle, a null handle for none); insert
// makes them, remove and clear delete them.
// Bases: control_base, handle_events::tree.
#pragma once

#include <cstdint>
#include <string>

#include "orvo/controls/control_base.hpp"
#include "orvo/types/resource.hpp"
#include "orvo/types/tree_item.hpp"

namespace orvo {
namespace ctrl {

struct tree : control_base, handle_events::tree {
  using ev = handle_events::tree::ev;
  struct impl;

  // ---- properties, by item where indexed ----
  read_only<int> count;  // every item, expanded or not
  read_write<int> indent;  // of a child from its parent, in pixels
  read_write<types::temporary_image_list> image_list;  // the normal one; borrowed
  indexed<types::tree_item_handle, types::tree_item> item;  // text, images, has_children
  indexed<types::tree_item_handle, types::tree_state> item_state;
  read_only<int> visible_count;  // items that fit in the window
  indexed<types::tree_item_handle, bool> expanded;  // writing expands or collapses it
  indexed<types::tree_item_handle, types::tree_check_state::type> check_state;  // TVS_CHECKBOXES
  read_write<types::color> background_color;  // color::none: the system colour
  read_write<types::color> text_color;
  read_write<types::color> line_color;
  read_write<types::color> insert_mark_color;
  read_write<int> item_height;
  read_write<int> scroll_time;  // in milliseconds
  read_only<types::tree_item_handle> root;  // the first item at the top level
  read_write<types::tree_item_handle> selection;  // writing selects and shows the item
  read_write<types::tree_item_handle> first_visible;
  read_write<types::tree_item_handle> drop_highlight;
  // The value the program keeps with each item (TVIF_PARAM); 0 for a null handle.
  indexed<types::tree_item_handle, std::intptr_t> item_data;

  // ---- items ----
  // Inserts an item under `parent` (a null handle: at the top level), after the last of its
  // children; returns its handle, a null one when the tree refuses.
  types::tree_item_handle insert(types::tree_item_handle parent, const std::string& text,
                                 std::intptr_t data = 0);
  void remove(types::tree_item_handle item);  // with its children
  void clear();
  // Neighbours, a null handle where there is none.
  types::tree_item_handle parent_of(types::tree_item_handle item) const;
  types::tree_item_handle first_child(types::tree_item_handle item) const;
  types::tree_item_handle next_sibling(types::tree_item_handle item) const;

  std::shared_ptr<impl> impl_ptr;

  tree();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~tree() override;
};

}  // namespace ctrl
}  // namespace orvo
