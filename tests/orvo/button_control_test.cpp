// ctrl::button, ctrl::check_box, ctrl::radio_button and ctrl::group_box on real buttons.

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "control_test_window.hpp"
#include "orvo/controls/button.hpp"
#include "orvo/controls/check_box.hpp"
#include "orvo/controls/group_box.hpp"
#include "orvo/controls/label.hpp"
#include "orvo/controls/radio_button.hpp"

namespace {

using orvo::wnd;
using orvo::ctrl::button;
using orvo::ctrl::check_box;
using orvo::ctrl::radio_button;
using orvo::types::button_state;
using orvo::types::check_box_state;

LRESULT check_of(HWND button_window) { return SendMessageA(button_window, BM_GETCHECK, 0, 0); }

class button_controls : public ::testing::Test {
 protected:
  orvo_test::control_test_window window;
};

TEST_F(button_controls, state_write_sets_the_check_then_the_pushed_look) {
  auto box = window.add_control<check_box>("button", BS_AUTO3STATE, "three states");
  struct write_case {
    bool checked, indeterminate;
    LRESULT check;
  };
  const write_case cases[] = {
      {false, false, BST_UNCHECKED},
      {true, false, BST_CHECKED},
      {false, true, BST_INDETERMINATE},
      {true, true, BST_INDETERMINATE},  // indeterminate wins
  };
  for (const auto& c : cases) {
    button_state s;
    s.checked = c.checked;
    s.indeterminate = c.indeterminate;
    box->state = s;
    EXPECT_EQ(check_of(box.handle()), c.check) << c.checked << c.indeterminate;
    const button_state read = box->state;
    EXPECT_EQ(read.checked, c.check == BST_CHECKED);
    EXPECT_EQ(read.indeterminate, c.check == BST_INDETERMINATE);
    EXPECT_FALSE(read.pushed);
  }

  auto push = window.add_control<button>("button", BS_PUSHBUTTON, "push", RECT{10, 220, 110, 250});
  button_state pushed;
  pushed.pushed = true;
  push->state = pushed;
  EXPECT_NE(SendMessageA(push.handle(), BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  EXPECT_TRUE(push->state.get().pushed);
  push->state = button_state{};
  EXPECT_EQ(SendMessageA(push.handle(), BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
}

// A state read from a button that has the focus and written back leaves it as it was.
TEST_F(button_controls, state_read_and_written_back_changes_nothing) {
  ShowWindow(window.handle(), SW_SHOWNORMAL);
  auto push = window.add_control<button>("button", BS_PUSHBUTTON, "push");
  SetFocus(push.handle());
  const LRESULT before = SendMessageA(push.handle(), BM_GETSTATE, 0, 0);
  ASSERT_NE(before & BST_FOCUS, 0);
  const button_state read = push->state;
  EXPECT_TRUE(read.focused);
  push->state = read;
  EXPECT_EQ(SendMessageA(push.handle(), BM_GETSTATE, 0, 0), before);
  ShowWindow(window.handle(), SW_HIDE);
}

TEST_F(button_controls, check_box_reads_indeterminate_as_checked) {
  auto box = window.add_control<check_box>("button", BS_3STATE, "box");
  const check_box_state::type states[] = {check_box_state::unchecked, check_box_state::checked,
                                          check_box_state::indeterminate};
  for (auto s : states) {
    box->check_state = s;
    EXPECT_EQ(check_of(box.handle()), static_cast<LRESULT>(s));
    EXPECT_EQ(box->check_state, s);
    EXPECT_EQ(box->checked, s != check_box_state::unchecked);
  }
  box->checked = false;
  EXPECT_EQ(check_of(box.handle()), BST_UNCHECKED);
  box->checked = true;
  EXPECT_EQ(check_of(box.handle()), BST_CHECKED);
  // A check box is a button: it has the button's state as well.
  EXPECT_TRUE(box->state.get().checked);
}

// One row of siblings for the radio walks: what each window is and whether it starts
// checked; after writing `value` to `checked` of window `written`, the checks expected.
enum sibling_kind { radio, group_radio, box };
struct walk_case {
  const char* name;
  std::vector<sibling_kind> kinds;
  std::vector<int> checked_before;
  int written;
  bool value;
  std::vector<int> checked_after;
};

void PrintTo(const walk_case& c, std::ostream* out) { *out << c.name; }

class radio_walk : public button_controls, public ::testing::WithParamInterface<walk_case> {};

TEST_P(radio_walk, unchecks_at_most_one_other_button_of_the_group) {
  const walk_case& c = GetParam();
  std::vector<HWND> row;
  for (std::size_t i = 0; i < c.kinds.size(); ++i) {
    DWORD style = c.kinds[i] == box ? BS_AUTOCHECKBOX : BS_AUTORADIOBUTTON;
    if (c.kinds[i] == group_radio) style |= WS_GROUP;
    const int top = 10 + 30 * static_cast<int>(i);
    row.push_back(window.add("button", style, "button " + std::to_string(i), RECT{10, top, 200, top + 25}));
  }
  for (int i : c.checked_before) SendMessageA(row[i], BM_SETCHECK, BST_CHECKED, 0);

  auto target = orvo::wnd_cast<radio_button>(orvo::window_from_handle(row[c.written]));
  target->checked = c.value;

  std::vector<int> after;
  for (std::size_t i = 0; i < row.size(); ++i)
    if (check_of(row[i]) == BST_CHECKED) after.push_back(static_cast<int>(i));
  EXPECT_EQ(after, c.checked_after);
  EXPECT_EQ(target->checked, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    button_controls, radio_walk,
    ::testing::Values(
        // A(group) B C with B checked: checking C unchecks B (found backwards), A unchanged.
        walk_case{"backward_finds_the_checked_one", {group_radio, radio, radio}, {1}, 2, true, {2}},
        // A(group) checked, B, C, D(group) checked: checking B unchecks A, D is another group.
        walk_case{"backward_stops_at_the_group_start", {group_radio, radio, radio, group_radio}, {0, 3}, 1, true, {1, 3}},
        // An unchecked group start ends the backward walk.
        walk_case{"backward_stops_after_the_group_start", {group_radio, group_radio, radio}, {0}, 2, true, {0, 2}},
        // Checking a group's first button looks forwards only.
        walk_case{"forward_only_from_the_group_start", {radio, group_radio, radio}, {0, 2}, 1, true, {0, 1}},
        // The forward walk stops before the next group's first button.
        walk_case{"forward_stops_at_the_next_group", {group_radio, radio, group_radio}, {2}, 1, true, {1, 2}},
        // A check box ends the group in both directions.
        walk_case{"check_box_ends_the_walk_forwards", {group_radio, radio, box, radio}, {3}, 1, true, {1, 3}},
        walk_case{"check_box_ends_the_walk_backwards", {group_radio, box, radio, radio}, {0}, 3, true, {0, 3}},
        // Writing false on an unchecked button still unchecks the group's checked one.
        walk_case{"false_unchecks_the_other_button", {group_radio, radio, radio}, {0}, 2, false, {}},
        // Only the first checked neighbour is unchecked.
        walk_case{"at_most_one_other_button", {group_radio, radio, radio, radio}, {0, 3}, 1, true, {1, 3}}),
    [](const ::testing::TestParamInfo<walk_case>& info) { return std::string(info.param.name); });

TEST_F(button_controls, radio_reads_checked_only_for_the_checked_state) {
  auto r = window.add_control<radio_button>("button", BS_RADIOBUTTON | WS_GROUP, "radio");
  EXPECT_FALSE(r->checked);
  SendMessageA(r.handle(), BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_TRUE(r->checked);
  r->checked = false;
  EXPECT_EQ(check_of(r.handle()), BST_UNCHECKED);
  EXPECT_FALSE(r->state.get().checked);
}

TEST_F(button_controls, group_box_and_label_have_the_shared_properties) {
  auto group = window.add_control<orvo::ctrl::group_box>("button", BS_GROUPBOX, "group");
  auto as_button = orvo::wnd_cast<button>(orvo::wnd<orvo::window_top>(group));
  const button_state s = as_button->state;
  EXPECT_FALSE(s.checked);
  EXPECT_FALSE(s.indeterminate);
  EXPECT_EQ(group->text.get(), "group");

  auto label = window.add_control<orvo::ctrl::label>("static", SS_LEFT, "Now monitoring:");
  EXPECT_EQ(label->text.get(), "Now monitoring:");
  label->text = "changed";
  EXPECT_EQ(label->text.get(), "changed");
}

}  // namespace
