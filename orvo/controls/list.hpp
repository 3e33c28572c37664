// ctrl::list: list views (SysListView32); generated code names it list_ctrl.
// Bases: control_base, handle_events::list. Columns and items are added with
// types::list_column::add_to and types::list_item::add_to; everything else is a property.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "orvo/controls/control_base.hpp"
#include "orvo/types/list_column.hpp"
#include "orvo/types/list_enums.hpp"
#include "orvo/types/list_item.hpp"
#include "orvo/types/resource.hpp"

namespace orvo {
namespace ctrl {

struct list : control_base, handle_events::list {
  using ev = handle_events::list::ev;
  struct impl;

  // ---- properties ----
  read_write<types::color> background_color;       // color::none: no background
  read_write<types::color> text_color;
  read_write<types::color> text_background_color;
  // Borrowed: the list keeps owning its image lists.
  indexed<types::list_image::type, types::temporary_image_list> image_list;
  read_write<int> item_count;
  indexed<int, types::list_item> item;  // text, image and indent of sub-item 0; state reads 0
  indexed<int, types::point> item_position;
  indexed<int, int> column_width;
  read_only<int> top_index;
  read_only<int> selected_count;
  read_only<int> column_count;  // throws "could not get count ???" past 1000 columns
  read_write<std::vector<int>> column_order;
  read_only<wnd<window_top>> header;  // the header control, as a ctrl::list_header
  indexed<int, types::list_item_state::type> item_state;  // state bits 0-11
  // The first selected item, -1 if none. Writing an index selects, focuses and scrolls it
  // into view; writing -1 clears the selection and focus of the first selected item.
  read_write<int> selection;
  read_write<types::list_style::type> extended_style;  // writing replaces every bit
  indexed<int, bool> item_checked;  // state image 2 (checked) or more
  read_write<types::list_view::type> view;  // style bits 0-1; the other bits are kept
  indexed<int, types::list_column> column;
  // The value the program keeps with each row (LVIF_PARAM); 0 for an index past the end.
  indexed<int, std::intptr_t> item_data;
  // The text of one cell, cell_text[{row, column}]; column 0 is the item's own text.
  indexed<types::list_cell, std::string> cell_text;

  // ---- rows ----
  // Appends a row after the last one: texts[0] is the item's text, texts[1] and on the texts
  // of its sub-items (columns 1, 2, ...), `data` its item_data. Returns the row's index (a list
  // with LVS_SORTASCENDING/DESCENDING puts it in sorted place), -1 when the list refuses.
  int add_row(const std::vector<std::string>& texts, std::intptr_t data = 0);
  void remove(int row);  // the rows after it move up; nothing for a bad index
  void clear();          // every row (writing item_count = 0 does not: it sizes virtual lists)
  // Sorts the rows by the texts of one column: two whole numbers by value, other texts by
  // the user's collation without regard to case; rows with equal texts keep their order.
  // Item data, selection and focus go with their rows.
  void sort_by_column(int column, bool ascending = true);
  // The first row whose item_data is `data`, -1 if none.
  int find_data(std::intptr_t data) const;

  std::shared_ptr<impl> impl_ptr;

  list();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~list() override;
};

}  // namespace ctrl
}  // namespace orvo
