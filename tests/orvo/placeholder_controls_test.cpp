// The tree view, status bar, toolbar, rebar and tooltip classes on real controls under Wine:
// the factory wraps each as its class, and their properties are placeholders, which read
// empty values and change nothing, whatever the control holds. The animation control has no
// properties; it is wrapped as its class.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "control_test_window.hpp"
#include "orvo/controls/animate_ctrl.hpp"
#include "orvo/controls/rebar.hpp"
#include "orvo/controls/status_bar.hpp"
#include "orvo/controls/toolbar.hpp"
#include "orvo/controls/tooltip.hpp"
#include "orvo/controls/tree.hpp"

namespace {

using orvo::wnd;
using orvo::types::color;
using orvo::types::rectangle;
using orvo::types::size;

// Most tests first fill a real control with raw messages, so that it holds something a working
// property would report. They then check that the library's properties read empty values, and ask
// the control again with raw messages to see that property writes did not reach it.
class placeholder_controls : public ::testing::Test {
 protected:
  orvo_test::control_test_window window;
};

TEST_F(placeholder_controls, tree_reads_nothing_of_its_items) {
  auto t = window.add_control<orvo::ctrl::tree>(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_CHECKBOXES);
  TVINSERTSTRUCTA insert{};
  insert.hParent = TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  // The structure's text pointer is not const because it also serves for reading. Inserting only
  // copies from it, so the literal is not written to.
  insert.item.pszText = const_cast<char*>("root");
  auto* root = reinterpret_cast<HTREEITEM>(
      SendMessageA(t.handle(), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  // Fatal, as the empty reads below mean something only if the tree really has an item.
  ASSERT_NE(root, nullptr);
  // Gives the tree a real selection, so the null read from the property differs from what the
  // control holds.
  SendMessageA(t.handle(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));

  EXPECT_EQ(t->count, 0);
  EXPECT_EQ(t->root.get(), nullptr);
  EXPECT_EQ(t->selection.get(), nullptr);
  // The handle is a valid one, so the empty text does not come from asking for an item that does
  // not exist.
  EXPECT_EQ(t->item.get(root).text, "");
  EXPECT_FALSE(t->expanded.get(root));
  EXPECT_EQ(t->check_state.get(root), orvo::types::tree_check_state::none);
  EXPECT_EQ(t->background_color.get(), color());
  EXPECT_TRUE(t->image_list.get().empty());

  t->indent = 40;
  // If this reached the control it would clear the selection; the raw query below still finds the
  // root.
  t->selection = nullptr;
  t->item_height = 50;
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageA(t.handle(), TVM_GETNEXTITEM, TVGN_CARET, 0)),
            root)
      << "writes change nothing";
  // 50 is even, so the tree would take it exactly as given if the write arrived. Odd heights may
  // be rounded, which would make this check say less.
  EXPECT_NE(SendMessageA(t.handle(), TVM_GETITEMHEIGHT, 0, 0), 50);
}

TEST_F(placeholder_controls, status_bar_reads_nothing_of_its_parts) {
  auto s = window.add_control<orvo::ctrl::status_bar>(STATUSCLASSNAMEA, 0, "ready");
  // Each number is the right edge of a part, and -1 extends the last part to the end of the bar.
  // Part 1 thus really spans 100 to 200, while part_rect reads an empty rectangle.
  int edges[] = {100, 200, -1};
  SendMessageA(s.handle(), SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));

  EXPECT_EQ(s->part_count, 0);
  EXPECT_TRUE(s->parts.get().empty());
  EXPECT_EQ(s->part_text.get(0), "");
  EXPECT_EQ(s->part_rect.get(1), rectangle());
  EXPECT_FALSE(s->simple);
  EXPECT_TRUE(s->part_icon.get(0).empty());

  s->part_text[0] = "changed";
  s->background_color = color::rgb(255, 0, 0);
  char text[64] = {};
  // SB_GETTEXTA is given no buffer length, so the buffer must be large enough for whatever the
  // part holds; "ready" with its null takes 6 of the 64.
  SendMessageA(s.handle(), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "ready") << "writes change nothing";
}

TEST_F(placeholder_controls, toolbar_reads_nothing_of_its_buttons) {
  auto t = window.add_control<orvo::ctrl::toolbar>(TOOLBARCLASSNAMEA, 0);
  // Has to come before any button is added: the toolbar learns from it which size of TBBUTTON the
  // program uses.
  SendMessageA(t.handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  TBBUTTON button{};
  button.iBitmap = I_IMAGENONE;
  button.idCommand = 7;
  // The button starts out checked and visible, so the false that button_checked reads, and the two
  // writes below, all go against the control's real state.
  button.fsState = TBSTATE_ENABLED | TBSTATE_CHECKED;
  button.fsStyle = BTNS_CHECK;
  SendMessageA(t.handle(), TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
  ASSERT_EQ(SendMessageA(t.handle(), TB_BUTTONCOUNT, 0, 0), 1);

  EXPECT_EQ(t->button_count, 0);
  EXPECT_FALSE(t->button_checked.get(7));
  EXPECT_EQ(t->button_state.get(7), orvo::types::toolbar_button_state::none);
  // Here 0 is the button's position, while button_checked and button_state take its command id, 7.
  // The real button at this position has command 7, not 0.
  EXPECT_EQ(t->button.get(0).command, 0);
  EXPECT_EQ(t->max_size.get(), size());

  t->button_checked[7] = false;
  t->button_hidden[7] = true;
  EXPECT_NE(SendMessageA(t.handle(), TB_ISBUTTONCHECKED, 7, 0), 0) << "writes change nothing";
  EXPECT_EQ(SendMessageA(t.handle(), TB_ISBUTTONHIDDEN, 7, 0), 0);
}

TEST_F(placeholder_controls, rebar_and_tooltip_read_empty_values) {
  auto r = window.add_control<orvo::ctrl::rebar>(REBARCLASSNAMEA, 0);
  EXPECT_EQ(r->band_count, 0);
  EXPECT_EQ(r->background_color.get(), color());
  EXPECT_EQ(r->band_info.get().text, "");
  r->background_color = color::rgb(1, 2, 3);
  // The colour just written is not remembered by the object either; the read still gives the
  // default colour.
  EXPECT_EQ(r->background_color.get(), color());

  // Made by hand as a popup owned by the test window, and then wrapped from its bare handle,
  // unlike the controls that add_control makes.
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP, 0, 0, 0, 0, window.handle(), nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(tip, nullptr);
  auto t = orvo::wnd_cast<orvo::ctrl::tooltip>(orvo::window_from_handle(tip));
  const orvo::types::tooltip_area area{window.handle(), 1};
  EXPECT_EQ(t->tool_count, 0);
  EXPECT_EQ(t->tool_text.get(area), "");
  EXPECT_EQ(t->bubble_size.get(area), size());
  // The 900 goes nowhere, so the next read gives 0.
  t->initial_delay = 900;
  EXPECT_EQ(t->initial_delay, 0);
  DestroyWindow(tip);
}

TEST_F(placeholder_controls, animation_control_is_wrapped_as_its_class) {
  const HWND animation = window.add(ANIMATE_CLASSA, 0);
  // The cast is the whole check, as this class has no properties to read.
  EXPECT_NO_THROW(orvo::wnd_cast<orvo::ctrl::animate_ctrl>(orvo::window_from_handle(animation)));
}

}  // namespace
