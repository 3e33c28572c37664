// ctrl::tab and ctrl::tab_form on real tab controls under Wine.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "control_test_window.hpp"
#include "message_recorder.hpp"
#include "orvo/controls/tab.hpp"
#include "orvo/controls/tab_form.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::tab;
using orvo::types::tab_item;
using orvo::types::tab_style;

// Fixture that gives each test its own parent window with tab controls on it. The static helpers
// send raw tab messages to the control, so a test can set up tabs and measure them without relying
// on the wrapper members it is checking.
class tab_control : public ::testing::Test {
 protected:
  // A tab control with `count` tabs "tab 0", "tab 1", ...
  wnd<tab> make_tab(DWORD style, int count) {
    auto t = window.add_control<tab>(WC_TABCONTROLA, style, "", RECT{10, 10, 410, 160});
    for (int i = 0; i < count; ++i) insert(t.handle(), i, "tab " + std::to_string(i));
    return t;
  }
  // The text is taken by value because TCITEMA wants a pointer to writable characters. The copy
  // lives until SendMessageA has returned.
  static void insert(HWND control, int index, std::string text) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = &text[0];
    SendMessageA(control, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));
  }
  static RECT item_rect(HWND control, int index) {
    RECT r{};
    SendMessageA(control, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    return r;
  }

  orvo_test::control_test_window window;
};

// The pressed state has a meaning only for tabs drawn as buttons, hence TCS_BUTTONS.
TEST_F(tab_control, item_writes_read_back_with_their_state) {
  auto t = make_tab(TCS_BUTTONS, 2);
  EXPECT_EQ(t->item_count, 2);

  tab_item written;
  written.text = "pressed one";
  written.image = -1;
  written.pressed = true;
  written.highlighted = true;
  t->item[0] = written;
  const tab_item first = t->item[0];
  EXPECT_EQ(first.text, "pressed one");
  EXPECT_EQ(first.image, -1);
  EXPECT_TRUE(first.pressed);
  EXPECT_TRUE(first.highlighted);

  // Writing clears what the new item does not have.
  t->item.set(0, tab_item{"plain", -1, false, false});
  // Set and get are called by name here, while the block above goes through the index operator, so
  // both spellings are covered.
  const tab_item plain = t->item.get(0);
  EXPECT_EQ(plain.text, "plain");
  EXPECT_FALSE(plain.pressed);
  EXPECT_FALSE(plain.highlighted);

  // The neighbouring tab shows that writes to index 0 stay with that tab.
  const tab_item untouched = t->item[1];
  EXPECT_EQ(untouched.text, "tab 1");
  EXPECT_FALSE(untouched.pressed);

  // An index the control does not know reads as an empty item.
  EXPECT_EQ(t->item.get(7).text, "");
}

TEST_F(tab_control, tabs_are_added_inserted_removed_and_cleared) {
  auto t = make_tab(TCS_BUTTONS, 0);
  // Joins the texts in tab order, so one comparison checks the number of tabs and their order
  // together.
  auto texts = [&t] {
    std::string all;
    for (int i = 0; i < t->item_count; ++i) all += t->item.get(i).text + ";";
    return all;
  };
  EXPECT_EQ(t->add(tab_item{"first", -1, false, false}), 0);
  EXPECT_EQ(t->add(tab_item{"third", -1, true, true}), 1);
  // Inserting at 1 pushes "third" from index 1 to 2. Its pressed and highlighted states must move
  // with it, which is checked at index 2 below.
  EXPECT_EQ(t->insert(1, tab_item{"second", -1, false, false}), 1);
  EXPECT_EQ(t->insert(99, tab_item{"last", -1, false, false}), 3);  // past the end: appended
  EXPECT_EQ(t->insert(-5, tab_item{"also last", -1, false, false}), 4);
  EXPECT_EQ(texts(), "first;second;third;last;also last;");
  EXPECT_TRUE(t->item.get(2).pressed);
  EXPECT_TRUE(t->item.get(2).highlighted);
  EXPECT_FALSE(t->item.get(1).pressed);

  // Index 3 is "last". Removing "second" at index 1 moves it to 2, and the selection follows.
  // Removing index 2 then takes away the selected tab itself, which leaves no selection, read as
  // -1.
  t->selection = 3;
  t->remove(1);  // before the selected tab: the selection stays with it
  EXPECT_EQ(texts(), "first;third;last;also last;");
  EXPECT_EQ(t->selection, 2);
  t->remove(2);  // the selected tab
  EXPECT_EQ(texts(), "first;third;also last;");
  EXPECT_EQ(t->selection, -1);
  // With three tabs left, index 7 names none, and the removal changes nothing.
  t->remove(7);
  EXPECT_EQ(t->item_count, 3);
  t->clear();
  EXPECT_EQ(t->item_count, 0);
}

TEST_F(tab_control, texts_of_any_length_read_back_whole) {
  auto t = make_tab(0, 2);
  // Length 255 just fills a 256-byte buffer with its terminating null and 256 no longer fits, so a
  // read that stops at such a size would show up here or at the longer lengths.
  for (std::size_t length : {std::size_t(0), std::size_t(1), std::size_t(255), std::size_t(256),
                             std::size_t(300), std::size_t(1000)}) {
    std::string text;
    // The letters run from a to z and start again at position 26, so a shortened or shifted text
    // differs from the one written.
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    t->item[1] = tab_item{text, -1, false, false};
    EXPECT_EQ(t->item.get(1).text, text) << "length " << length;
  }
}

TEST_F(tab_control, padding_sends_both_halves_and_widens_the_tabs) {
  auto t = make_tab(0, 2);
  const RECT before = item_rect(t.handle(), 0);
  {
    orvo_test::message_recorder recorder(t.handle());
    t->padding = orvo::types::size{6, 3};
    const auto sent = recorder.of(TCM_SETPADDING);
    ASSERT_EQ(sent.size(), 1u);
    // The width goes into the low word and the height into the high word: 6 and 3 give 0x00030006.
    EXPECT_EQ(static_cast<DWORD>(sent[0].lparam), 0x00030006u);
  }
  // The padding takes effect when the tabs are laid out again.
  t->padding = orvo::types::size{30, 3};
  // Adding a tab makes the control lay out its tabs again, so the first tab can be measured with
  // the new padding.
  insert(t.handle(), 2, "tab 2");
  const RECT after = item_rect(t.handle(), 0);
  EXPECT_GT(after.right - after.left, before.right - before.left);
}

TEST_F(tab_control, item_size_applies_to_every_tab_whatever_the_index) {
  // With TCS_FIXEDWIDTH the tabs share one width instead of fitting their texts. Index 5 names no
  // tab here, yet both tabs must become 80 by 30.
  auto t = make_tab(TCS_FIXEDWIDTH, 2);
  t->item_size[5] = orvo::types::size{80, 30};
  for (int i = 0; i < 2; ++i) {
    const RECT r = item_rect(t.handle(), i);
    EXPECT_EQ(r.right - r.left, 80) << "tab " << i;
    EXPECT_EQ(r.bottom - r.top, 30) << "tab " << i;
  }
}

TEST_F(tab_control, selection_focus_rows_and_extended_style) {
  auto t = make_tab(TCS_BUTTONS, 3);
  t->selection = 2;
  EXPECT_EQ(t->selection, 2);
  // On a control with TCS_BUTTONS the focus can move without changing the selection. Without that
  // style, setting the focus would select the tab as well.
  t->focused_item = 1;
  EXPECT_EQ(t->focused_item, 1);
  EXPECT_EQ(t->row_count, 1);

  t->extended_style = tab_style::flat_separators;
  EXPECT_EQ(t->extended_style, tab_style::flat_separators);
  // Every bit is replaced: writing none clears the flag again.
  t->extended_style = tab_style::none;
  EXPECT_EQ(t->extended_style, tab_style::none);

  orvo_test::message_recorder recorder(t.handle());
  // The tab control has no message that reads the minimum width back, so the test checks the
  // message that was sent.
  t->min_tab_width = 120;
  const auto sent = recorder.of(TCM_SETMINTABWIDTH);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].lparam, 120);
}

TEST_F(tab_control, image_list_is_borrowed_from_the_control) {
  auto t = make_tab(0, 1);
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
  ASSERT_NE(images, nullptr);
  t->image_list = orvo::types::temporary_image_list(images);
  {
    // This wrapper ends with the block. Had it owned the handle, the list would be destroyed while
    // the control still uses it.
    const orvo::types::temporary_image_list read = t->image_list;
    EXPECT_EQ(read.handle(), images);
  }
  // The read copy is gone and the control still has its list.
  EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageA(t.handle(), TCM_GETIMAGELIST, 0, 0)), images);
  // An empty wrapper detaches the list, so the control no longer refers to it when the test
  // destroys it.
  t->image_list = orvo::types::temporary_image_list();
  EXPECT_EQ(t->image_list.get().handle(), nullptr);
  ImageList_Destroy(images);
}

TEST_F(tab_control, tab_form_behaves_as_a_tab) {
  auto form = window.add_control<orvo::ctrl::tab_form>(WC_TABCONTROLA, 0x00010000, "",
                                                      RECT{10, 10, 410, 160});
  insert(form.handle(), 0, "page");
  // Both handles refer to the same control, so a text written through the tab view must be
  // readable through the tab_form one.
  wnd<tab> as_tab = form;
  EXPECT_EQ(as_tab->item_count, 1);
  as_tab->item[0] = tab_item{"first page", -1, false, false};
  EXPECT_EQ(form->item.get(0).text, "first page");
}

}  // namespace
