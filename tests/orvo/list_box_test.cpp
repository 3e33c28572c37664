// ctrl::list_box on real list boxes under Wine.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "control_test_window.hpp"
#include "orvo/controls/list_box.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::list_box;

class list_box_control : public ::testing::Test {
 protected:
  wnd<list_box> make_list_box(DWORD style, int items) {
    // The box is 200 by 100 pixels, small enough for 20 items to need scrolling.
    auto l = window.add_control<list_box>("LISTBOX", style | WS_VSCROLL, "", RECT{10, 10, 210, 110});
    for (int i = 0; i < items; ++i) {
      const std::string text = "item " + std::to_string(i);
      // Items go in by plain message, so tests that use this helper do not depend on
      // list_box::add. With items = 3 the box holds "item 0" to "item 2".
      SendMessageA(l.handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return l;
  }

  orvo_test::control_test_window window;
};

TEST_F(list_box_control, single_selection) {
  auto l = make_list_box(LBS_NOTIFY, 20);
  EXPECT_EQ(l->count, 20);
  EXPECT_EQ(l->selection, -1);
  l->selection = 3;
  EXPECT_EQ(l->selection, 3);
  // A list box does not scroll past its last full page. Index 10 of 20 stays on top because the 10
  // items from there on fill the box's height.
  l->top_index = 10;
  EXPECT_EQ(l->top_index, 10);
  l->horizontal_extent = 400;
  EXPECT_EQ(l->horizontal_extent, 400);
}

TEST_F(list_box_control, multiple_selection_and_caret) {
  // Selecting items one by one needs a multiple-selection style; here items 1 and 4 are selected
  // together, and clearing 1 leaves 4 alone.
  auto l = make_list_box(LBS_EXTENDEDSEL, 6);
  l->selected[1] = true;
  l->selected[4] = true;
  EXPECT_TRUE(l->selected[1]);
  EXPECT_FALSE(l->selected[2]);
  EXPECT_TRUE(l->selected[4]);
  EXPECT_EQ(l->selected_count, 2);
  l->selected[1] = false;
  EXPECT_FALSE(l->selected[1]);
  EXPECT_EQ(l->selected_count, 1);
  // LB_GETSEL answers -1 for an index the list box does not have; that reads false.
  EXPECT_FALSE(l->selected[99]);

  l->caret_index = 5;
  EXPECT_EQ(l->caret_index, 5);
}

TEST_F(list_box_control, count_of_a_no_data_list_box) {
  // LBS_NODATA needs a fixed owner-drawn box and stores no strings, so the helper adds none and
  // the count is set directly.
  auto l = make_list_box(LBS_NODATA | LBS_OWNERDRAWFIXED, 0);
  l->count = 250;
  EXPECT_EQ(l->count, 250);
}

// Items are added, inserted, found, given data and removed through the class alone; the
// control's own answers (LB_GETTEXT, LB_GETITEMDATA) agree.
TEST_F(list_box_control, items_added_inserted_removed_and_their_data) {
  auto l = make_list_box(LBS_NOTIFY, 0);
  EXPECT_EQ(l->add("first"), 0);
  EXPECT_EQ(l->add("third"), 1);
  // Inserting at 1 pushes "third" from index 1 to 2, where find then meets it regardless of case.
  EXPECT_EQ(l->insert(1, "second"), 1);
  ASSERT_EQ(SendMessageA(l.handle(), LB_GETCOUNT, 0, 0), 3);
  char text[32] = {};
  SendMessageA(l.handle(), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "second");
  EXPECT_EQ(l->item_text[2], "third");
  EXPECT_EQ(l->item_text[3], "") << "past the end";
  EXPECT_EQ(l->find("THIRD"), 2);

  l->item_data[1] = 1234;
  EXPECT_EQ(SendMessageA(l.handle(), LB_GETITEMDATA, 1, 0), 1234);
  EXPECT_EQ(l->item_data.get(1), 1234);

  // Removing item 0 moves "second" from index 1 to 0, and its data 1234 must move with it.
  l->remove(0);
  EXPECT_EQ(l->count, 2);
  EXPECT_EQ(l->item_text[0], "second");
  EXPECT_EQ(l->item_data.get(0), 1234);
  l->clear();
  EXPECT_EQ(l->count, 0);
  // The index starts at 0 again after clear, and a text of 300 characters must come back uncut.
  EXPECT_EQ(l->add(std::string(300, 'z')), 0);
  EXPECT_EQ(l->item_text[0], std::string(300, 'z'));
}

}  // namespace
