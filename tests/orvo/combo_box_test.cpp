// ctrl::combo_box on real combo boxes under Wine.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "control_test_window.hpp"
#include "message_recorder.hpp"
#include "orvo/controls/combo_box.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::combo_box;

// GoogleTest builds a new fixture for each test, so no items or selection carry over from one test
// to the next.
class combo_box_control : public ::testing::Test {
 protected:
  wnd<combo_box> make_combo(DWORD style, std::initializer_list<const char*> items) {
    auto c = window.add_control<combo_box>("COMBOBOX", style | WS_VSCROLL, "", RECT{10, 10, 210, 160});
    // Filled with the raw message and not through combo_box::add, so the tests of reading do not
    // depend on the class's own way of adding.
    for (const char* item : items) SendMessageA(c.handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    return c;
  }

  orvo_test::control_test_window window;
};

TEST_F(combo_box_control, items_count_selection_and_texts) {
  // 400 characters show up a read that cuts the text at a shorter fixed length.
  const std::string long_text(400, 'q');
  auto c = make_combo(CBS_DROPDOWNLIST, {"alpha", "beta", "", long_text.c_str()});
  EXPECT_EQ(c->count, 4);
  // -1 means that nothing is selected; adding items does not select one.
  EXPECT_EQ(c->selection, -1);
  c->selection = 1;
  EXPECT_EQ(c->selection, 1);
  EXPECT_EQ(c->text.get(), "beta");

  EXPECT_EQ(c->item_text[0], "alpha");
  // An empty item and an index out of range both read as "", so only the count tells them apart.
  EXPECT_EQ(c->item_text[2], "");
  EXPECT_EQ(c->item_text[3], long_text);
  EXPECT_EQ(c->item_text[4], "") << "past the end";
  EXPECT_EQ(c->item_text[-1], "");
}

TEST_F(combo_box_control, edit_selection_and_text_limit) {
  auto c = make_combo(CBS_DROPDOWN, {"one"});
  SetWindowTextA(c.handle(), "hello world");
  // The end is exclusive: 2 to 7 covers the five characters "llo w".
  c->edit_selection = {2, 7};
  // The word struct is needed because combo_box also has a member called selection, which hides
  // the type of that name.
  const struct combo_box::selection read = c->edit_selection;
  EXPECT_EQ(read.start, 2);
  EXPECT_EQ(read.end, 7);

  // The limit is checked by the message sent, as a combo box has no message that reads it back.
  orvo_test::message_recorder recorder(c.handle());
  c->text_limit = 5;
  const auto sent = recorder.of(CB_LIMITTEXT);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].wparam, 5u);
}

TEST_F(combo_box_control, drop_down_top_index_and_extent) {
  auto drop_down = make_combo(CBS_DROPDOWNLIST, {"a", "b", "c"});
  EXPECT_FALSE(drop_down->dropped_down);
  drop_down->dropped_down = true;
  EXPECT_TRUE(drop_down->dropped_down);
  drop_down->dropped_down = false;
  EXPECT_FALSE(drop_down->dropped_down);

  // Wine's combo box answers CB_SETTOPINDEX without scrolling its list, so the read is
  // checked after scrolling the list itself, and the write by the message it sends.
  auto simple = make_combo(CBS_SIMPLE | WS_HSCROLL, {});
  // Forty items are more than the list can show at once, so it can scroll to item 5.
  for (int i = 0; i < 40; ++i) {
    const std::string text = "item " + std::to_string(i);
    SendMessageA(simple.handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  COMBOBOXINFO parts{};
  // GetComboBoxInfo fails unless the size is filled in before the call.
  parts.cbSize = sizeof parts;
  ASSERT_TRUE(GetComboBoxInfo(simple.handle(), &parts));
  SendMessageA(parts.hwndList, LB_SETTOPINDEX, 5, 0);
  EXPECT_EQ(simple->top_index, 5);
  {
    orvo_test::message_recorder recorder(simple.handle());
    simple->top_index = 4;
    const auto sent = recorder.of(CB_SETTOPINDEX);
    // ASSERT and not EXPECT: with no message recorded, sent[0] below would read past the end.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wparam, 4u);
  }
  simple->horizontal_extent = 500;
  EXPECT_EQ(simple->horizontal_extent, 500);
}

// Items are added, inserted, found, given data and removed through the class alone; the
// control's own answers (CB_GETLBTEXT, CB_GETITEMDATA) agree.
TEST_F(combo_box_control, items_added_inserted_removed_and_their_data) {
  auto c = make_combo(CBS_DROPDOWNLIST, {});
  EXPECT_EQ(c->add("Low"), 0);
  EXPECT_EQ(c->add("High"), 1);
  // Inserting at 1 moves "High" to 2, and "Urgent" then lands at 3. The order is Low, Normal,
  // High, Urgent, on which the indexes below rely.
  EXPECT_EQ(c->insert(1, "Normal"), 1);
  EXPECT_EQ(c->insert(-1, "Urgent"), 3) << "-1: at the end";
  ASSERT_EQ(SendMessageA(c.handle(), CB_GETCOUNT, 0, 0), 4);
  char text[32] = {};
  SendMessageA(c.handle(), CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "High");
  EXPECT_EQ(c->item_text[1], "Normal");
  EXPECT_EQ(c->find("high"), 2) << "whole text, any case";
  EXPECT_EQ(c->find("Hig"), -1);

  c->item_data[2] = 30;
  // A negative value checks that the data comes back with its sign.
  c->item_data[0] = -5;
  EXPECT_EQ(SendMessageA(c.handle(), CB_GETITEMDATA, 2, 0), 30);
  EXPECT_EQ(c->item_data.get(2), 30);
  EXPECT_EQ(c->item_data.get(0), -5);
  // The control itself answers CB_ERR, which is -1, for a bad index; the class is expected to give
  // 0.
  EXPECT_EQ(c->item_data.get(9), 0) << "past the end";

  c->selection = 2;
  // Removing "Normal" moves "High" from 2 to 1, and its 30 must be found there.
  c->remove(1);
  EXPECT_EQ(c->count, 3);
  EXPECT_EQ(c->item_text[1], "High");
  EXPECT_EQ(c->item_data.get(1), 30) << "the data goes with its item";
  c->remove(17);
  EXPECT_EQ(c->count, 3) << "a bad index removes nothing";

  c->clear();
  EXPECT_EQ(c->count, 0);
  EXPECT_EQ(c->selection, -1);
}

TEST_F(combo_box_control, a_sorted_combo_box_adds_in_sorted_place) {
  auto c = make_combo(CBS_DROPDOWNLIST | CBS_SORT, {});
  c->add("pear");
  c->add("apple");
  // add returns the place the item took, not the last index: "banana" goes between "apple" at 0
  // and "pear", which moves to 2.
  EXPECT_EQ(c->add("banana"), 1);
  EXPECT_EQ(c->item_text[0], "apple");
  EXPECT_EQ(c->item_text[2], "pear");
}

}  // namespace
