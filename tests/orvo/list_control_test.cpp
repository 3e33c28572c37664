// ctrl::list and ctrl::list_header on real list views and their headers under Wine.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "control_test_window.hpp"
#include "form_fixture.hpp"
#include "orvo/controls/list.hpp"
#include "orvo/controls/list_header.hpp"
#include "orvo/base/exception.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::list;
using orvo::ctrl::list_header;
using orvo::types::list_column;
using orvo::types::list_item;
using orvo::types::list_image;
using orvo::types::list_item_state;
using orvo::types::list_style;
using orvo::types::list_view;
using orvo::types::temporary_image_list;

class list_control : public ::testing::Test {
 protected:
  // A report-view list view, as the monitor form has one.
  wnd<list> make_list(DWORD style = LVS_REPORT, RECT place = RECT{10, 10, 410, 210},
                      DWORD extended_style = 0) {
    return window.add_control<list>(WC_LISTVIEWA, style, "", place, extended_style);
  }
  // Appends count columns whose display order equals their index. With the order left at 0, each
  // new column would go to the front, and three columns would show as 2, 1, 0.
  static void add_columns(list& l, int count) {
    for (int i = 0; i < count; ++i) {
      list_column c;
      c.width = 40;
      c.text = "column " + std::to_string(i);
      c.order = i;  // a column goes to the display position its order names
      c.add_to(l);
    }
  }
  // Each item goes in at index 0, so the texts end up reversed: "a", "b", "c" read back as "c",
  // "b", "a". Tests that address items by index must allow for this.
  static void add_items(list& l, const std::vector<std::string>& texts) {
    for (const auto& t : texts) {
      list_item i;
      i.text = t;
      i.add_to(l);
    }
  }

  orvo_test::control_test_window window;
};

// What the monitor form does: one column "Paths to vcproj" of width 200, then the
// folders inserted at the top.
TEST_F(list_control, monitor_list_shape_reads_back_through_the_properties) {
  auto l = make_list(LVS_REPORT | LVS_ALIGNLEFT, RECT{10, 10, 372, 190}, WS_EX_CLIENTEDGE);
  list_column column;
  column.text = "Paths to vcproj";
  column.width = 200;
  column.add_to(*l);

  ASSERT_EQ(l->column_count, 1);
  // Indexing a property gives something that converts to the value and can also be assigned to.
  // Where a member is wanted at once, the tests call get(index), which returns the value itself.
  const list_column read = l->column[0];
  EXPECT_EQ(read.text, "Paths to vcproj");
  EXPECT_EQ(read.width, 200);
  EXPECT_EQ(read.sub_item, 0);
  EXPECT_EQ(read.order, 0);
  EXPECT_EQ(l->column_width[0], 200);

  for (const char* folder : {"Z:/work/first", "Z:/work/second"}) {
    list_item row;
    row.text = folder;
    row.add_to(*l);
  }
  EXPECT_EQ(l->item_count, 2);
  EXPECT_EQ(l->item.get(0).text, "Z:/work/second");
  EXPECT_EQ(l->item.get(1).text, "Z:/work/first");
  EXPECT_EQ(l->view, list_view::report);

  // The header shows the same column.
  auto header = orvo::wnd_cast<list_header>(l->header.get());
  EXPECT_EQ(header->item_count, 1);
  const orvo::types::list_header_item heading = header->item[0];
  EXPECT_EQ(heading.text, "Paths to vcproj");
  EXPECT_EQ(heading.width, 200);
}

// The same on the list view of a dialog made with new_, reached as generated forms reach
// their controls.
class list_in_form : public orvo_test::form_fixture<orvo_test::all_controls_form> {};

TEST_F(list_in_form, monitor_column_and_rows_on_a_dialog_list_view) {
  wnd<list> l = control<list>(IDC_LIST);
  ASSERT_EQ(l->column_count, 0);
  list_column column;
  column.text = "Paths to vcproj";
  column.width = 200;
  column.add_to(*l);
  list_item row;
  row.text = "Z:/projects/a";
  row.add_to(*l);
  // The same list_item serves for both rows: changing row.text after add_to leaves the row already
  // inserted as it was, as the checks on both texts show.
  row.text = "Z:/projects/b";
  row.add_to(*l);

  EXPECT_EQ(l->column_count, 1);
  EXPECT_EQ(l->column.get(0).text, "Paths to vcproj");
  EXPECT_EQ(l->column_width[0], 200);
  ASSERT_EQ(l->item_count, 2);
  EXPECT_EQ(l->item.get(0).text, "Z:/projects/b");
  EXPECT_EQ(l->item.get(1).text, "Z:/projects/a");
}

TEST_F(list_control, new_list_has_no_columns_and_no_items) {
  auto l = make_list();
  EXPECT_EQ(l->column_count, 0);
  // Without columns the order reads as an empty vector rather than raising.
  EXPECT_TRUE(l->column_order.get().empty());
  EXPECT_EQ(l->item_count, 0);
  EXPECT_EQ(l->selection, -1);
  EXPECT_EQ(l->selected_count, 0);
}

TEST_F(list_control, items_are_inserted_at_the_top) {
  auto l = make_list();
  add_columns(*l, 1);
  add_items(*l, {"a", "b", "c"});
  l->item_state[1] = list_item_state::selected;  // item reads its state as 0 all the same

  ASSERT_EQ(l->item_count, 3);
  const char* expected[] = {"c", "b", "a"};
  for (int i = 0; i < 3; ++i) {
    const list_item read = l->item[i];
    EXPECT_EQ(read.text, expected[i]) << i;
    EXPECT_EQ(read.state, 0) << i;
  }
  // The selection did take effect, so the zero states read above come from how item reads, not
  // from a lost write.
  EXPECT_EQ(l->selected_count, 1);
}

TEST_F(list_control, item_write_reads_back_and_unknown_index_gives_empty_values) {
  auto l = make_list();
  add_columns(*l, 1);
  add_items(*l, {"x", "y"});
  list_item changed;
  changed.text = "changed";
  changed.image = 3;
  changed.indent = 2;
  // Index 1 holds "x", because "y" was added later and took the top. The write must leave "y" at
  // index 0 alone.
  l->item[1] = changed;
  const list_item read = l->item[1];
  EXPECT_EQ(read.text, "changed");
  EXPECT_EQ(read.image, 3);
  EXPECT_EQ(read.indent, 2);
  EXPECT_EQ(l->item.get(0).text, "y");

  // Reading past the last item or column raises nothing; it yields a value with empty text and
  // zero numbers.
  const list_item missing = l->item[99];
  EXPECT_EQ(missing.text, "");
  EXPECT_EQ(missing.image, 0);
  EXPECT_EQ(missing.indent, 0);
  const list_column no_column = l->column[7];
  EXPECT_EQ(no_column.text, "");
  EXPECT_EQ(no_column.width, 0);
}

TEST_F(list_control, column_is_appended_after_the_last_one) {
  auto l = make_list();
  add_columns(*l, 2);
  // The order is deliberately not set here, unlike in add_columns, so the index and the display
  // position of the new column differ.
  list_column third;
  third.text = "third";
  third.width = 77;
  third.add_to(*l);
  ASSERT_EQ(l->column_count, 3);
  EXPECT_EQ(l->column.get(2).text, "third");
  EXPECT_EQ(l->column.get(2).width, 77);
  // Index 2, but its order (0 by default) puts it first on screen.
  EXPECT_EQ(l->column_order.get(), (std::vector<int>{2, 0, 1}));
  // Columns are addressed by index, not by display position, so 0 and 1 keep their texts although
  // column 2 is shown before them.
  EXPECT_EQ(l->column.get(0).text, "column 0");
  EXPECT_EQ(l->column.get(1).text, "column 1");

  // The column is read whole, changed and written back, so the fields not touched here are written
  // with their current values.
  list_column renamed = l->column[1];
  renamed.text = "renamed";
  renamed.width = 55;
  l->column[1] = renamed;
  EXPECT_EQ(l->column.get(1).text, "renamed");
  // The width alone can be set too; column and column_width must then agree on it.
  l->column_width[1] = 90;
  EXPECT_EQ(l->column_width[1], 90);
  EXPECT_EQ(l->column.get(1).width, 90);
}

// Texts longer than the first 256-character buffer come back whole.
TEST_F(list_control, long_texts_are_read_back_whole) {
  auto l = make_list();
  std::string long_text;
  // The letters repeat every 26 characters, which does not divide 256: position 256 holds 'w', not
  // 'a'. A read that started over at the buffer's limit would therefore show in the comparison.
  for (int i = 0; i < 300; ++i) long_text += static_cast<char>('a' + i % 26);
  list_column c;
  c.text = long_text;
  c.width = 100;
  c.add_to(*l);
  list_item i;
  i.text = long_text;
  i.add_to(*l);

  EXPECT_EQ(l->column.get(0).text, long_text);
  EXPECT_EQ(l->item.get(0).text, long_text);
  auto header = orvo::wnd_cast<list_header>(l->header.get());
  EXPECT_EQ(header->item.get(0).text, long_text);

  // Exactly at and past the first buffer's limit.
  for (std::size_t size : {255u, 256u, 511u, 1000u}) {
    // With its terminating null, 255 characters just fill a buffer of 256 and 256 no longer fit;
    // 511 likewise just fill one of 512.
    list_item sized;
    sized.text = std::string(size, 'q');
    l->item[0] = sized;
    EXPECT_EQ(l->item.get(0).text.size(), size);
  }
}

TEST_F(list_control, selection_write_selects_focuses_scrolls_and_clears) {
  // Room for a few rows only, so that item 20 starts out of view.
  auto l = make_list(LVS_REPORT, RECT{10, 10, 300, 90});
  add_columns(*l, 1);
  std::vector<std::string> texts;
  // The numbers run downwards because add_items reverses the order: "item 29" goes in first and
  // ends at index 29, so each text names its own index.
  for (int i = 0; i < 30; ++i) texts.push_back("item " + std::to_string(29 - i));
  add_items(*l, texts);
  // The list must start at the top, or the later check that top_index is above 0 would prove no
  // scrolling.
  ASSERT_EQ(l->top_index, 0);

  l->selection = 20;
  EXPECT_EQ(l->selection, 20);
  EXPECT_EQ(l->selected_count, 1);
  // One write sets both the selected and the focused bit; writing -1 further down has to clear
  // both again.
  EXPECT_EQ(l->item_state[20] & (list_item_state::selected | list_item_state::focused),
            list_item_state::selected | list_item_state::focused);
  // Fully in view: the item's rectangle lies inside the client area.
  RECT item_rect{LVIR_BOUNDS, 0, 0, 0};
  // The message takes the wanted part of the item from the rectangle's left member, which is why
  // item_rect starts with LVIR_BOUNDS there. The answer overwrites it with client coordinates.
  SendMessageA(l.handle(), LVM_GETITEMRECT, 20, reinterpret_cast<LPARAM>(&item_rect));
  RECT client{};
  GetClientRect(l.handle(), &client);
  EXPECT_GT(l->top_index, 0);
  EXPECT_GE(item_rect.top, 0);
  EXPECT_LE(item_rect.bottom, client.bottom);

  l->selection = -1;
  EXPECT_EQ(l->selection, -1);
  EXPECT_EQ(l->selected_count, 0);
  EXPECT_EQ(l->item_state[20] & (list_item_state::selected | list_item_state::focused), 0u);

  // Clearing with nothing selected reaches every item and harms none.
  l->selection = -1;
  EXPECT_EQ(l->item_count, 30);
}

TEST_F(list_control, item_state_writes_bits_0_to_11) {
  auto l = make_list();
  add_columns(*l, 1);
  add_items(*l, {"a", "b", "c"});
  l->item_state[1] = list_item_state::selected;
  EXPECT_EQ(l->selection, 1);
  EXPECT_EQ(l->item_state[1], list_item_state::selected);
  // An overlay image index sits in bits 8-11.
  l->item_state[2] = static_cast<list_item_state::type>(INDEXTOOVERLAYMASK(3) | LVIS_CUT);
  // INDEXTOOVERLAYMASK(3) is 3 shifted left by 8, that is 0x300; with LVIS_CUT (0x4) the state is
  // 0x304. Both parts have to survive the round trip.
  EXPECT_EQ(static_cast<unsigned>(l->item_state[2]), INDEXTOOVERLAYMASK(3) | LVIS_CUT);
}

TEST_F(list_control, item_checked_follows_the_state_image) {
  auto l = make_list();
  // With check boxes on, the list view shows an item's check through its state image: 1 is the
  // empty box, 2 the ticked one.
  l->extended_style = list_style::check_boxes;
  add_columns(*l, 1);
  add_items(*l, {"a"});
  struct state_image_case {
    UINT image;
    bool checked;
  };
  // State image 0 means none and reads as unchecked, like 1. Any of the higher images tried here
  // reads as checked, not just 2.
  const state_image_case cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (const auto& c : cases) {
    LVITEMA state{};
    state.stateMask = LVIS_STATEIMAGEMASK;
    // The state image index sits in bits 12 to 15, so image 2 becomes 0x2000. The mask above
    // limits the write to these bits.
    state.state = INDEXTOSTATEIMAGEMASK(c.image);
    SendMessageA(l.handle(), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    EXPECT_EQ(l->item_checked[0], c.checked) << "state image " << c.image;
  }
  // Writing goes the other way: false stores state image 1 (0x1000) and true stores image 2
  // (0x2000).
  l->item_checked[0] = false;
  EXPECT_EQ(SendMessageA(l.handle(), LVM_GETITEMSTATE, 0, LVIS_STATEIMAGEMASK), 0x1000);
  l->item_checked[0] = true;
  EXPECT_EQ(SendMessageA(l.handle(), LVM_GETITEMSTATE, 0, LVIS_STATEIMAGEMASK), 0x2000);
  EXPECT_TRUE(l->item_checked[0]);
}

TEST_F(list_control, column_order_reads_and_writes_any_column_count) {
  for (int columns : {3, 16, 20}) {
    SCOPED_TRACE(columns);
    auto l = make_list();
    add_columns(*l, columns);
    std::vector<int> identity(columns);
    // add_columns gives every column its own index as order, so a new list reads 0, 1, 2 and so
    // on. For three columns the reversed order is 2, 1, 0.
    for (int i = 0; i < columns; ++i) identity[i] = i;
    EXPECT_EQ(l->column_order.get(), identity);

    const std::vector<int> reversed(identity.rbegin(), identity.rend());
    l->column_order = reversed;
    EXPECT_EQ(l->column_order.get(), reversed);
    // The list's column_order and the header's order are two views of one arrangement, so a write
    // through the list must show in the header.
    auto header = orvo::wnd_cast<list_header>(l->header.get());
    EXPECT_EQ(header->order.get(), reversed);
    // The fixture's window serves all three rounds, so each list is destroyed before the next one
    // is made in the same place.
    DestroyWindow(l.handle());
  }
}

TEST_F(list_control, header_order_of_the_wrong_size_raises_and_changes_nothing) {
  auto l = make_list();
  add_columns(*l, 3);
  auto header = orvo::wnd_cast<list_header>(l->header.get());
  // An order other than the initial 0, 1, 2 is set first. Otherwise a failed write that reset the
  // order could not be told from one that changed nothing.
  header->order = std::vector<int>{1, 2, 0};
  EXPECT_EQ(l->column_order.get(), (std::vector<int>{1, 2, 0}));

  // One element too few and one too many for three columns; both must be refused before anything
  // reaches the control.
  for (const std::vector<int>& wrong : {std::vector<int>{0, 1}, std::vector<int>{0, 1, 2, 3}}) {
    try {
      header->order = wrong;
      ADD_FAILURE() << "no exception for " << wrong.size() << " elements";
    } catch (const orvo::exception& e) {
      EXPECT_STREQ(e.what(), "list_header : col orders should match item count");
    }
    EXPECT_EQ(header->order.get(), (std::vector<int>{1, 2, 0}));
  }
}

TEST_F(list_control, header_item_write_changes_the_column) {
  auto l = make_list();
  add_columns(*l, 2);
  auto header = orvo::wnd_cast<list_header>(l->header.get());
  // This is a copy: the changes to heading reach the control only when it is assigned back to
  // header->item[1].
  orvo::types::list_header_item heading = header->item[1];
  EXPECT_EQ(heading.text, "column 1");
  EXPECT_EQ(heading.order, 1);
  heading.text = "new heading";
  heading.width = 123;
  header->item[1] = heading;
  EXPECT_EQ(header->item.get(1).text, "new heading");
  EXPECT_EQ(l->column.get(1).text, "new heading");
  EXPECT_EQ(l->column_width[1], 123);
  EXPECT_EQ(header->item.get(5).text, "");
}

TEST_F(list_control, view_switch_keeps_the_other_style_bits) {
  auto l = make_list(LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, RECT{10, 10, 410, 210},
                     WS_EX_CLIENTEDGE);
  const std::uint64_t before = l->style;
  EXPECT_EQ(l->view, list_view::report);
  // The list starts in report view, so putting report last makes the test leave that view and come
  // back to it.
  for (list_view::type v : {list_view::icon, list_view::small_icon, list_view::list, list_view::report}) {
    l->view = v;
    EXPECT_EQ(l->view, v);
    const std::uint64_t after = l->style;
    // The view fills the two lowest style bits (LVS_TYPEMASK is 3). Masking them out leaves the
    // bits a view switch must not touch, such as LVS_SINGLESEL.
    EXPECT_EQ(after & ~std::uint64_t{3}, before & ~std::uint64_t{3});
    // The list_view values have to equal the LVS_ view constants, since the style bits are
    // compared with them directly.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrA(l.handle(), GWL_STYLE)) & LVS_TYPEMASK,
              static_cast<DWORD>(v));
  }
  EXPECT_NE(GetWindowLongPtrA(l.handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

TEST_F(list_control, extended_style_write_replaces_every_bit) {
  auto l = make_list();
  l->extended_style = list_style::grid_lines | list_style::full_row_select;
  EXPECT_EQ(l->extended_style, list_style::grid_lines | list_style::full_row_select);
  // The write replaces the whole set: grid lines and full row select, not named here, are gone
  // afterwards. To keep them, a caller has to include them in the new value.
  l->extended_style = list_style::check_boxes;
  EXPECT_EQ(l->extended_style, list_style::check_boxes);
}

TEST_F(list_control, colours_convert_none_both_ways) {
  auto l = make_list();
  const auto red = orvo::types::color::rgb(200, 10, 20);
  l->background_color = red;
  EXPECT_EQ(l->background_color, red);
  // A COLORREF keeps red in the lowest byte, so 200, 10, 20 is 0x00140AC8.
  EXPECT_EQ(SendMessageA(l.handle(), LVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(200, 10, 20)));
  l->background_color = orvo::types::color::none;
  // 0xFF000000 is CLR_NONE, the control's own value for no colour. The cast to DWORD compares just
  // the 32 colour bits, whatever the width of LRESULT.
  EXPECT_EQ(static_cast<DWORD>(SendMessageA(l.handle(), LVM_GETBKCOLOR, 0, 0)), 0xFF000000u);
  EXPECT_EQ(l->background_color, orvo::types::color::none);

  const auto blue = orvo::types::color::rgb(0, 0, 255);
  l->text_color = blue;
  EXPECT_EQ(l->text_color, blue);
  l->text_background_color = orvo::types::color::none;
  EXPECT_EQ(l->text_background_color, orvo::types::color::none);
  l->text_background_color = red;
  EXPECT_EQ(l->text_background_color, red);
}

// LVM_SETITEMCOUNT sets the count of a virtual (owner-data) list; an ordinary list only
// makes room and keeps its items.
TEST_F(list_control, item_count_write_sizes_a_virtual_list) {
  auto virtual_list = make_list(LVS_REPORT | LVS_OWNERDATA);
  // An owner-data list stores no items itself, so its count can be set without adding any.
  virtual_list->item_count = 50;
  EXPECT_EQ(virtual_list->item_count, 50);

  auto ordinary = make_list(LVS_REPORT, RECT{10, 220, 410, 400});
  add_items(*ordinary, {"a", "b"});
  ordinary->item_count = 100;
  EXPECT_EQ(ordinary->item_count, 2);
}

TEST_F(list_control, item_position_in_icon_view) {
  // Items can be placed freely in icon view; in report view their places follow from the rows.
  auto l = make_list(LVS_ICON);
  add_items(*l, {"a", "b"});
  orvo::types::point where;
  where.x = 150;
  where.y = 70;
  l->item_position[1] = where;
  const orvo::types::point read = l->item_position[1];
  EXPECT_EQ(read.x, 150);
  EXPECT_EQ(read.y, 70);
}

// An image list of 1 image: a destroyed list would no longer report it.
HIMAGELIST make_image_list() {
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
  HDC screen = GetDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(nullptr, screen);
  // The list is created empty with room for one image, and this call makes the count 1. The bitmap
  // is copied into the list, so it can be deleted right after.
  ImageList_Add(images, picture, nullptr);
  DeleteObject(picture);
  return images;
}

TEST_F(list_control, image_lists_read_twice_are_borrowed) {
  auto l = make_list();
  HIMAGELIST images = make_image_list();
  // The temporary ends with this statement, yet the list view goes on using the handle, so ending
  // it must not destroy the images.
  l->image_list[list_image::small] = temporary_image_list(images);
  {
    // Each read makes its own holder for the same handle, and neither owns it. When both end with
    // the block, the image list must still exist, as the count of 1 below confirms.
    temporary_image_list first = l->image_list[list_image::small];
    temporary_image_list second = l->image_list[list_image::small];
    EXPECT_EQ(first.handle(), images);
    EXPECT_EQ(second.handle(), images);
    EXPECT_NE(first.holder, second.holder);
    EXPECT_FALSE(first.holder->owned);
  }
  EXPECT_EQ(l->image_list.get(list_image::small).handle(), images);
  EXPECT_EQ(ImageList_GetImageCount(images), 1);
  EXPECT_TRUE(l->image_list.get(list_image::normal).empty());

  // A temporary of handle 0 detaches the list's image list, which is ours again.
  l->image_list[list_image::small] = temporary_image_list();
  EXPECT_TRUE(l->image_list.get(list_image::small).empty());
  EXPECT_EQ(SendMessageA(l.handle(), LVM_GETIMAGELIST, LVSIL_SMALL, 0), 0);
  EXPECT_EQ(ImageList_GetImageCount(images), 1);
  // A list view without LVS_SHAREIMAGELISTS destroys its image lists along with itself, so the
  // list had to be detached before the test destroys it; otherwise it would be destroyed twice.
  ImageList_Destroy(images);
}

TEST_F(list_control, header_image_list_is_borrowed) {
  auto l = make_list();
  add_columns(*l, 1);
  auto header = orvo::wnd_cast<list_header>(l->header.get());
  EXPECT_TRUE(header->image_list.get().empty());
  HIMAGELIST images = make_image_list();
  header->image_list = temporary_image_list(images);
  EXPECT_EQ(header->image_list.get().handle(), images);
  // Detached before the images are destroyed below, so that the header is not left with a dead
  // handle.
  header->image_list = temporary_image_list();
  EXPECT_TRUE(header->image_list.get().empty());
  EXPECT_EQ(ImageList_GetImageCount(images), 1);
  ImageList_Destroy(images);
}

TEST_F(list_control, header_of_a_list_is_a_list_header_object) {
  auto l = make_list();
  add_columns(*l, 4);
  const wnd<orvo::window_top> header = l->header;
  ASSERT_FALSE(header.empty());
  EXPECT_EQ(header.handle(), reinterpret_cast<HWND>(SendMessageA(l.handle(), LVM_GETHEADER, 0, 0)));
  EXPECT_EQ(orvo::wnd_cast<list_header>(header)->item_count, 4);
  // The same object every time.
  EXPECT_EQ(l->header.get(), header);
}

// A wnd kept from before keeps the object, but its window is gone: every property and
// value operation that sends a message fails in the registry lookup.
TEST_F(list_control, operations_after_the_window_is_destroyed_raise_invalid_window_handle) {
  auto l = make_list();
  // The reference stays valid after DestroyWindow because l still holds the object; only the
  // window behind it is gone.
  list& object = *l;
  DestroyWindow(l.handle());
  // A property read, a property write, an indexed read and both add_to calls are tried, so that
  // each way of reaching the control meets the missing window.
  const std::function<void()> operations[] = {
      [&] { (void)object.item_count.get(); },
      [&] { object.selection = 0; },
      [&] { (void)object.column.get(0); },
      [&] { list_item().add_to(object); },
      [&] { list_column().add_to(object); },
  };
  for (const auto& operation : operations) {
    try {
      operation();
      ADD_FAILURE() << "no exception";
    } catch (const orvo::exception& e) {
      EXPECT_STREQ(e.what(), "invalid window handle");
    }
  }
}

TEST_F(list_control, column_count_gives_up_after_1000_columns) {
  auto l = make_list();
  // The columns go in by plain message with a width alone, so nothing but the count read below
  // goes through the class. At 1000 columns that read raises instead of returning a number.
  for (int i = 0; i < 1000; ++i) {
    LVCOLUMNA c{};
    c.mask = LVCF_WIDTH;
    c.cx = 5;
    SendMessageA(l.handle(), LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&c));
  }
  try {
    (void)l->column_count.get();
    ADD_FAILURE() << "no exception";
  } catch (const orvo::exception& e) {
    EXPECT_STREQ(e.what(), "could not get count ???");
  }
}

}  // namespace
