// ctrl::list_header: header controls (SysHeader32), above all the header of a list view;
// generated code names it header_ctrl.
// Bases: control_base, handle_events::list_header.
#pragma once

#include <vector>

#include "orvo/controls/control_base.hpp"
#include "orvo/types/list_header_item.hpp"
#include "orvo/types/resource.hpp"

namespace orvo {
namespace ctrl {

struct list_header : control_base, handle_events::list_header {
  using ev = handle_events::list_header::ev;
  struct impl;

  // ---- properties ----
  read_write<types::temporary_image_list> image_list;  // borrowed: the header keeps owning it
  read_only<int> item_count;
  // The display position of every item. Writing an order whose size is not item_count
  // throws "list_header : col orders should match item count" and changes nothing.
  read_write<std::vector<int>> order;
  indexed<int, types::list_header_item> item;

  std::shared_ptr<impl> impl_ptr;

  list_header();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~list_header() override;
};

}  // namespace ctrl
}  // namespace orvo
