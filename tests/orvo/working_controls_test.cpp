// The status bar, toolbar, tooltip, tree view and rebar classes on real controls under Wine:
// what a property writes is what the control then answers to its own messages (sent here
// directly), and what the control holds is what the property reads.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "control_test_window.hpp"
#include "form_fixture.hpp"
#include "orvo/controls/animate_ctrl.hpp"
#include "orvo/controls/rebar.hpp"
#include "orvo/controls/status_bar.hpp"
#include "orvo/controls/toolbar.hpp"
#include "orvo/controls/tooltip.hpp"
#include "orvo/controls/tree.hpp"
#include "orvo/core/dispatch.hpp"

namespace {

using orvo::wnd;
using orvo::types::color;

// GoogleTest builds a new fixture for each TEST_F, so every case gets its own parent window and no
// control state passes from one case to the next.
class working_controls : public ::testing::Test {
 protected:
  orvo_test::control_test_window window;
};

// Asks the control itself and bypasses part_text, so a property that wrote and read the same wrong
// place would still be caught.
std::string status_text(HWND bar, int part) {
  // SB_GETTEXTA is given no buffer size, so this helper is only for texts that fit in 255
  // characters and the terminator.
  char text[256] = {};
  SendMessageA(bar, SB_GETTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
  return text;
}

TEST_F(working_controls, status_bar_parts_texts_and_simple_mode) {
  auto s = window.add_control<orvo::ctrl::status_bar>(STATUSCLASSNAMEA, SBARS_TOOLTIPS, "ready");
  // Each number is the right edge of a part, not its width: the parts run from 0 to 100, from 100
  // to 250, and, by -1, from there to the end of the bar.
  s->parts = std::vector<int>{100, 250, -1};
  int edges[8] = {};
  ASSERT_EQ(SendMessageA(s.handle(), SB_GETPARTS, 8, reinterpret_cast<LPARAM>(edges)), 3);
  EXPECT_EQ(edges[0], 100);
  EXPECT_EQ(edges[1], 250);
  EXPECT_EQ(s->part_count, 3);
  EXPECT_EQ(s->parts.get(), (std::vector<int>{100, 250, -1}));

  s->part_text[1] = "3 tasks";
  s->part_text[2] = "Saved";
  EXPECT_EQ(status_text(s.handle(), 1), "3 tasks");
  EXPECT_EQ(status_text(s.handle(), 2), "Saved");
  EXPECT_EQ(s->part_text.get(1), "3 tasks");
  // 400 characters would overrun the 256 bytes in status_text, so this text is read back through
  // the property alone.
  const std::string long_text(400, 'x');
  s->part_text[0] = long_text;
  EXPECT_EQ(s->part_text.get(0), long_text);

  // Part 1 lies between the edges 100 and 250. The comparisons are inequalities because borders
  // may take some pixels off either side.
  const orvo::types::rectangle second = s->part_rect.get(1);
  EXPECT_GE(second.x, 100);
  EXPECT_LE(second.x + second.width, 250);
  EXPECT_GT(second.height, 0);

  // Part tips depend on the SBARS_TOOLTIPS style given when the bar was created above.
  s->part_tip_text[1] = "open tasks";
  EXPECT_EQ(s->part_tip_text.get(1), "open tasks");

  EXPECT_FALSE(s->simple);
  // Simple mode shows one text in place of the parts but keeps them. The simple text has an index
  // of its own, so writing it must leave part 2 at "Saved" for the check after the mode is
  // switched off.
  s->simple = true;
  EXPECT_NE(SendMessageA(s.handle(), SB_ISSIMPLE, 0, 0), 0);
  s->part_text[orvo::ctrl::status_bar::simple_part] = "Saving...";
  EXPECT_EQ(s->part_text.get(orvo::ctrl::status_bar::simple_part), "Saving...") << "the simple text reads back";
  s->simple = false;
  EXPECT_FALSE(s->simple);
  EXPECT_EQ(status_text(s.handle(), 2), "Saved") << "the parts come back as they were";

  EXPECT_GE(s->horizontal_border, 0);
  EXPECT_GE(s->vertical_border, 0);
  s->parts = std::vector<int>{};
  EXPECT_EQ(s->part_count, 1) << "no parts: one across the bar";
}

TEST_F(working_controls, status_bar_part_icon_is_the_one_set) {
  auto s = window.add_control<orvo::ctrl::status_bar>(STATUSCLASSNAMEA, 0);
  s->parts = std::vector<int>{80, -1};
  // With a null instance LoadIconA returns a shared system icon, which must not be destroyed, so
  // the test has no cleanup for it.
  HICON icon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_INFORMATION));
  ASSERT_NE(icon, nullptr);
  s->part_icon[1] = orvo::types::temporary_icon(icon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(s.handle(), SB_GETICON, 1, 0)), icon);
  EXPECT_EQ(s->part_icon.get(1).handle(), icon);
  // Part 0 was given no icon, so an empty answer shows that the write above went to its own index
  // only.
  EXPECT_TRUE(s->part_icon.get(0).empty());
}

// Buttons are addressed in two ways here. button, item_rect and remove_button take a position,
// while button_enabled, button_checked, button_state, button_hidden, button_rect and
// button_text_size take a command id. At first position 0 is command 101 and position 1 is command
// 102.
TEST_F(working_controls, toolbar_buttons_with_command_ids_states_and_images) {
  auto t = window.add_control<orvo::ctrl::toolbar>(TOOLBARCLASSNAMEA, TBSTYLE_FLAT | TBSTYLE_TOOLTIPS);
  const int images = t->add_standard_images();
  EXPECT_GE(images, 0);
  EXPECT_FALSE(t->image_list.get().empty());
  orvo::types::toolbar_button b;
  // images is where the standard set starts in the image list, and the STD_ constants count from
  // there. If it is 0, STD_FILESAVE, which is 8, gives image 8.
  b.image = images + STD_FILENEW;
  b.command = 101;
  b.text = "New";
  EXPECT_EQ(t->add_button(b), 0);
  // The same b is filled again, so a field not assigned here keeps its value from the first
  // button. The style is set only now, which leaves "New" a plain button and makes "Save" the
  // check button.
  b.image = images + STD_FILESAVE;
  b.command = 102;
  b.text = "Save";
  b.style = BTNS_CHECK;
  EXPECT_EQ(t->add_button(b), 1);
  ASSERT_EQ(SendMessageA(t.handle(), TB_BUTTONCOUNT, 0, 0), 2);
  EXPECT_EQ(t->button_count, 2);

  TBBUTTON second{};
  ASSERT_TRUE(SendMessageA(t.handle(), TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&second)));
  EXPECT_EQ(second.idCommand, 102);
  EXPECT_EQ(second.iBitmap, images + STD_FILESAVE);
  EXPECT_NE(second.fsState & TBSTATE_ENABLED, 0) << "a new button is enabled";

  const orvo::types::toolbar_button read = t->button.get(1);
  EXPECT_EQ(read.command, 102);
  EXPECT_EQ(read.text, "Save");
  // Masked, because the style read back may hold other bits beside BTNS_CHECK.
  EXPECT_EQ(read.style & BTNS_CHECK, static_cast<unsigned>(BTNS_CHECK));

  t->button_enabled[101] = false;
  EXPECT_EQ(SendMessageA(t.handle(), TB_ISBUTTONENABLED, 101, 0), 0);
  EXPECT_FALSE(t->button_enabled.get(101));
  t->button_checked[102] = true;
  EXPECT_NE(SendMessageA(t.handle(), TB_ISBUTTONCHECKED, 102, 0), 0);
  EXPECT_TRUE(t->button_checked.get(102));
  EXPECT_EQ(t->button_state.get(102) & orvo::types::toolbar_button_state::checked,
            orvo::types::toolbar_button_state::checked);
  t->button_hidden[101] = true;
  EXPECT_NE(SendMessageA(t.handle(), TB_ISBUTTONHIDDEN, 101, 0), 0);
  t->button_hidden[101] = false;

  EXPECT_GT(t->button_rect.get(102).width, 0);
  EXPECT_GT(t->item_rect.get(0).width, 0);
  EXPECT_GT(t->button_text_size.get(102).width, 0);

  // Reading the whole button, changing one field and writing it back keeps the command and image
  // of the button as they were.
  orvo::types::toolbar_button renamed = t->button.get(0);
  renamed.text = "Create";
  t->button[0] = renamed;
  EXPECT_EQ(t->button.get(0).text, "Create");

  // Positions close up after a removal: "Save" moves from 1 to 0, while its command stays 102.
  t->remove_button(0);
  EXPECT_EQ(t->button_count, 1);
  EXPECT_EQ(t->button.get(0).command, 102);
  // Only position 0 is left. A read past the end gives a button with command 0 instead of
  // throwing.
  EXPECT_EQ(t->button.get(5).command, 0) << "no such button";
}

TEST_F(working_controls, tooltip_texts_for_controls_and_areas) {
  const HWND button = window.add(WC_BUTTONA, BS_PUSHBUTTON, "Save", RECT{10, 10, 110, 40});
  wnd<orvo::ctrl::tooltip> tip = orvo::ctrl::tooltip::create(orvo::window_from_handle(window.handle()));
  ASSERT_TRUE(tip.alive());
  tip->add_tool(orvo::window_from_handle(button), "Saves the task list");
  ASSERT_EQ(SendMessageA(tip.handle(), TTM_GETTOOLCOUNT, 0, 0), 1);
  EXPECT_EQ(tip->tool_count, 1);
  // A tool is identified by a window and an id together. The same pair goes into hwnd and uId of
  // the record below when the control is asked directly.
  const orvo::types::tooltip_area area = orvo::ctrl::tooltip::area_of(orvo::window_from_handle(button));
  EXPECT_EQ(tip->tool_text.get(area), "Saves the task list");

  tip->tool_text[area] = "Saves every task";
  char text[128] = {};
  TTTOOLINFOA record{};
  // The control tells the version of the structure by cbSize, so it must be set before the message
  // is sent, and lpszText must already point to the caller's buffer.
  record.cbSize = sizeof record;
  record.hwnd = area.window;
  record.uId = area.tool_id;
  record.lpszText = text;
  SendMessageA(tip.handle(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&record));
  EXPECT_STREQ(text, "Saves every task");

  // This tool is a rectangle of the parent window, not a window of its own. Its id 77 has to
  // differ from the ids of other tools of the same window.
  orvo::types::tooltip_area corner{window.handle(), 77};
  orvo::types::rectangle place;
  place.x = 200;
  place.y = 100;
  place.width = 50;
  place.height = 20;
  tip->add_area(corner, place, "a corner");
  EXPECT_EQ(tip->tool_count, 2);
  EXPECT_EQ(tip->tool_text.get(corner), "a corner");
  EXPECT_EQ(tip->tool_rect.get(corner), place);
  // Only the left side is changed; with a width of 50 the area moves from 200..250 to 300..350.
  place.x = 300;
  tip->tool_rect[corner] = place;
  EXPECT_EQ(tip->tool_rect.get(corner), place);

  tip->initial_delay = 900;
  EXPECT_EQ(SendMessageA(tip.handle(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), 900);
  EXPECT_EQ(tip->initial_delay, 900);
  tip->max_tip_width = 300;
  EXPECT_EQ(tip->max_tip_width, 300);
  tip->background_color = color::rgb(255, 255, 200);
  EXPECT_EQ(tip->background_color.get(), color::rgb(255, 255, 200));

  tip->remove_tool(corner);
  EXPECT_EQ(tip->tool_count, 1);
  // The tooltip came from tooltip::create, not from the fixture's window, so the case destroys it
  // itself.
  DestroyWindow(tip.handle());
}

TEST_F(working_controls, tree_items_inserted_read_selected_expanded_and_deleted) {
  auto t = window.add_control<orvo::ctrl::tree>(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                                                  TVS_CHECKBOXES | TVS_SHOWSELALWAYS);
  // The tree's notifications reach its parent, which must be a window of the library's.
  orvo::window_from_handle(window.handle());
  // The handler below collects the new item of every selection change, to be compared once a
  // selection has been made.
  std::vector<void*> selected;
  orvo::add_handler<orvo::ctrl::tree::ev::sel_changed>(
      t, [&selected](const orvo::ctrl::tree::ev::sel_changed& e) { selected.push_back(e.new_item); });

  // The arguments are the parent, the text and the item's data; a null parent puts the item at the
  // top level. The tree becomes Tasks (Write the report, Mail it) and Other, which is four items.
  void* tasks = t->insert(nullptr, "Tasks", 7);
  void* write = t->insert(tasks, "Write the report", 8);
  void* mail = t->insert(tasks, "Mail it", 9);
  void* other = t->insert(nullptr, "Other");
  ASSERT_NE(tasks, nullptr);
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(SendMessageA(t.handle(), TVM_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(t->count, 4);
  EXPECT_EQ(t->root.get(), tasks);
  EXPECT_EQ(t->first_child(tasks), write);
  EXPECT_EQ(t->next_sibling(write), mail) << "children appended in order";
  EXPECT_EQ(t->next_sibling(tasks), other);
  EXPECT_EQ(t->parent_of(mail), tasks);
  EXPECT_EQ(t->parent_of(tasks), nullptr);

  EXPECT_EQ(t->item.get(write).text, "Write the report");
  EXPECT_TRUE(t->item.get(tasks).has_children);
  EXPECT_EQ(t->item_data.get(mail), 9);
  t->item_data[mail] = 42;
  EXPECT_EQ(t->item_data.get(mail), 42);
  orvo::types::tree_item renamed = t->item.get(mail);
  // 300 letters do not fit a 256-byte buffer, so a read that cut the text short would fail the
  // comparison.
  renamed.text = std::string(300, 'm');
  t->item[mail] = renamed;
  EXPECT_EQ(t->item.get(mail).text, std::string(300, 'm'));

  EXPECT_FALSE(t->expanded.get(tasks));
  t->expanded[tasks] = true;
  EXPECT_NE(SendMessageA(t.handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(tasks), TVIS_EXPANDED) & TVIS_EXPANDED, 0);
  EXPECT_TRUE(t->item_state.get(tasks).expanded);

  // The control sends its selection notification while the selection is being set, so the handler
  // has run by the next line and no messages need pumping. Only the last entry is compared, so
  // earlier changes would not matter.
  t->selection = mail;
  EXPECT_EQ(reinterpret_cast<void*>(SendMessageA(t.handle(), TVM_GETNEXTITEM, TVGN_CARET, 0)), mail);
  EXPECT_EQ(t->selection.get(), mail);
  ASSERT_FALSE(selected.empty());
  EXPECT_EQ(selected.back(), mail) << "the selection event names the item";

  t->check_state[write] = orvo::types::tree_check_state::checked;
  EXPECT_EQ(t->check_state.get(write), orvo::types::tree_check_state::checked);
  // The check box is a state image whose index is held in bits 12 to 15: 1 is unchecked and 2 is
  // checked, so 0x2000 shifted by 12 gives 2.
  EXPECT_EQ((SendMessageA(t.handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(write), TVIS_STATEIMAGEMASK) >> 12), 2);

  orvo::types::tree_state bold;
  bold.bold = true;
  bold.expanded = true;
  t->item_state[write] = bold;
  EXPECT_TRUE(t->item_state.get(write).bold);

  t->indent = 30;
  // Compared with the control's own answer and not with 30, since a tree view may raise an indent
  // that is below its minimum.
  EXPECT_EQ(t->indent, static_cast<int>(SendMessageA(t.handle(), TVM_GETINDENT, 0, 0)));
  t->background_color = color::rgb(250, 250, 240);
  EXPECT_EQ(t->background_color.get(), color::rgb(250, 250, 240));
  // color::none takes the tree's own colour away again, and it reads back as none, not as the
  // system colour then in use.
  t->background_color = color::none;
  EXPECT_EQ(t->background_color.get(), color::none);

  // Three of the four items go, so one is left. The handles tasks, write and mail are invalid from
  // here on and must not be passed to the tree again.
  t->remove(tasks);
  EXPECT_EQ(t->count, 1) << "an item goes with its children";
  EXPECT_EQ(t->root.get(), other);
  t->clear();
  EXPECT_EQ(t->count, 0);
  EXPECT_EQ(t->root.get(), nullptr);
}

TEST_F(working_controls, rebar_bands_hold_child_windows) {
  auto r = window.add_control<orvo::ctrl::rebar>(REBARCLASSNAMEA, RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NODIVIDER,
                                                 "", RECT{0, 0, 600, 40});
  const HWND combo = window.add(WC_COMBOBOXA, CBS_DROPDOWNLIST, "", RECT{0, 0, 200, 200});
  const HWND edit = window.add(WC_EDITA, WS_BORDER, "find", RECT{0, 0, 150, 22});
  // add_band answers with the index of the new band, and later calls address the band by it.
  EXPECT_EQ(r->add_band(orvo::window_from_handle(combo), "Filter", 220), 0);
  EXPECT_EQ(r->add_band(orvo::window_from_handle(edit), "Find"), 1);
  ASSERT_EQ(SendMessageA(r.handle(), RB_GETBANDCOUNT, 0, 0), 2);
  EXPECT_EQ(r->band_count, 2);

  REBARBANDINFOA info{};
  info.cbSize = sizeof info;
  // The control fills only the fields named in fMask, so hwndChild is valid after this query and
  // the style needs a second one below.
  info.fMask = RBBIM_CHILD;
  SendMessageA(r.handle(), RB_GETBANDINFOA, 1, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.hwndChild, edit);
  // The edit was made in the test window; adding the band gave it a new parent.
  EXPECT_EQ(GetParent(edit), r.handle()) << "the band's child lives in the rebar";
  EXPECT_EQ(r->band.get(1).text, "Find");
  // band_info is read without an index and answers for the first band.
  EXPECT_EQ(r->band_info.get().text, "Filter");
  EXPECT_GT(r->bar_height, 0);
  EXPECT_GE(r->row_count, 1);
  EXPECT_GT(r->band_rect.get(0).width, 0);

  orvo::types::rebar_band renamed = r->band.get(1);
  renamed.text = "Search";
  // The id is separate from the position: the band is still read at index 1 after its id has
  // become 12.
  renamed.id = 12;
  r->band[1] = renamed;
  EXPECT_EQ(r->band.get(1).text, "Search");
  EXPECT_EQ(r->band.get(1).id, 12u);

  EXPECT_TRUE(r->band_visible.get(1));
  r->band_visible[1] = false;
  // Cleared before it is used again, so nothing from the child query can be taken for an answer
  // about the style.
  info = REBARBANDINFOA{};
  info.cbSize = sizeof info;
  info.fMask = RBBIM_STYLE;
  SendMessageA(r.handle(), RB_GETBANDINFOA, 1, reinterpret_cast<LPARAM>(&info));
  EXPECT_NE(info.fStyle & RBBS_HIDDEN, 0u);
  EXPECT_FALSE(r->band_visible.get(1));

  // "Search" moves from index 1 to 0. It is still hidden, yet it counts as a band, so the count is
  // 1 and not 0.
  r->remove_band(0);
  EXPECT_EQ(r->band_count, 1);
  EXPECT_EQ(r->band.get(0).text, "Search");
}

TEST_F(working_controls, animation_control_is_wrapped_as_its_class) {
  // add returns a bare handle, so window_from_handle must find the fitting class by itself for the
  // cast to succeed.
  const HWND animation = window.add(ANIMATE_CLASSA, 0);
  EXPECT_NO_THROW(orvo::wnd_cast<orvo::ctrl::animate_ctrl>(orvo::window_from_handle(animation)));
}

}  // namespace
