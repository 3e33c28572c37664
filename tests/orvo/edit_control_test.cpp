// ctrl::edit and ctrl::multi_edit on real edit controls.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "control_test_window.hpp"
#include "orvo/controls/edit.hpp"
#include "orvo/controls/multi_edit.hpp"

namespace {

using orvo::ctrl::edit;
using orvo::ctrl::multi_edit;

// Google Test builds a new fixture object for each test, so no test sees controls or state left by
// another.
class edit_controls : public ::testing::Test {
 protected:
  orvo_test::control_test_window window;
};

TEST_F(edit_controls, read_only_follows_the_style_and_em_setreadonly) {
  auto locked = window.add_control<edit>("edit", ES_READONLY | WS_BORDER, "fixed");
  EXPECT_TRUE(locked->read_only);
  locked->read_only = false;
  EXPECT_FALSE(locked->read_only);
  // Reads the style straight from the window, so the property is not checked only against itself.
  EXPECT_EQ(GetWindowLongPtrA(locked.handle(), GWL_STYLE) & ES_READONLY, 0);
  locked->read_only = true;
  EXPECT_TRUE(locked->read_only);

  auto open = window.add_control<edit>("edit", WS_BORDER, "", RECT{10, 220, 200, 245});
  EXPECT_FALSE(open->read_only);
}

TEST_F(edit_controls, password_char_is_set_and_removed_with_0) {
  auto secret = window.add_control<edit>("edit", ES_PASSWORD | WS_BORDER, "hidden");
  secret->password_char = '#';
  EXPECT_EQ(secret->password_char, '#');
  EXPECT_EQ(SendMessageA(secret.handle(), EM_GETPASSWORDCHAR, 0, 0), '#');
  secret->password_char = '\0';
  EXPECT_EQ(secret->password_char, '\0');
  EXPECT_EQ(SendMessageA(secret.handle(), EM_GETPASSWORDCHAR, 0, 0), 0);
}

TEST_F(edit_controls, selection_limit_and_undo) {
  auto e = window.add_control<edit>("edit", WS_BORDER | ES_AUTOHSCROLL, "hello world");
  // The struct keyword is needed because edit also has a member called selection, which hides the
  // type of that name; selection_type names the same type without it.
  struct edit::selection word;
  // Positions count from 0 and the end is exclusive: in "hello world" the w is at 6, and 11 is the
  // length of the text.
  word.start = 6;
  word.end = 11;
  e->selection = word;
  edit::selection_type read = e->selection;
  EXPECT_EQ(read.start, 6);
  EXPECT_EQ(read.end, 11);
  // End -1 selects to the end of the text.
  edit::selection_type all;
  all.start = 0;
  all.end = -1;
  e->selection = all;
  read = e->selection;
  EXPECT_EQ(read.start, 0);
  EXPECT_EQ(read.end, 11);

  e->limit = 20;
  EXPECT_EQ(e->limit, 20);

  EXPECT_FALSE(e->can_undo);
  // The whole text is still selected from the step above, so "typed" replaces it instead of being
  // inserted. TRUE in wparam makes the replacement undoable, which can_undo depends on.
  SendMessageA(e.handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("typed"));
  EXPECT_TRUE(e->can_undo);
  EXPECT_EQ(e->text.get(), "typed");
}

TEST_F(edit_controls, multi_edit_counts_lines_and_is_an_edit) {
  std::string text;
  // Twelve lines that end in a break, plus "last" without one, give 13 lines.
  for (int i = 0; i < 12; ++i) text += "line " + std::to_string(i) + "\r\n";
  text += "last";
  auto m = window.add_control<multi_edit>("edit", ES_MULTILINE | WS_VSCROLL | WS_BORDER, text,
                                          RECT{10, 10, 300, 80});
  EXPECT_EQ(m->line_count, 13);
  EXPECT_EQ(m->first_visible_line, 0);
  SendMessageA(m.handle(), EM_LINESCROLL, 0, 4);
  EXPECT_EQ(m->first_visible_line, 4);

  // Goes through the general window type and back to edit. Both handles refer to one control, so a
  // write through as_edit shows in m.
  auto as_edit = orvo::wnd_cast<edit>(orvo::wnd<orvo::window_top>(m));
  EXPECT_FALSE(as_edit->read_only);
  as_edit->read_only = true;
  EXPECT_TRUE(m->read_only);
}

}  // namespace
