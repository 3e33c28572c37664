// Rows of a list view in report view through ctrl::list: appended in order with their
// sub-items, given data, deleted one by one and all at once, sorted by a column; and real
// clicks (xdotool, through the X server) whose click and selection events name the row.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "form_fixture.hpp"
#include "real_input.hpp"

using namespace orvo;

namespace {

// Asks the control itself with LVM_GETITEMTEXTA rather than ctrl::list, so what the library wrote
// is checked independently of how it reads. The buffer starts zeroed, so a cell without text gives
// "".
std::string cell(HWND list, int row, int column) {
  char text[256] = {};
  LVITEMA record{};
  record.iSubItem = column;
  record.pszText = text;
  record.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&record));
  return text;
}

std::vector<std::string> column_texts(HWND list, int column) {
  std::vector<std::string> texts;
  const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) texts.push_back(cell(list, row, column));
  return texts;
}

}  // namespace

// The names form's list view (IDD_NAMES), with three columns.
class orvo_list_rows : public orvo_test::form_fixture<orvo_test::all_controls_form> {
 protected:
  // The base SetUp runs first, since the list is then looked up by its identifier on the form.
  void SetUp() override {
    orvo_test::form_fixture<orvo_test::all_controls_form>::SetUp();
    names = control<ctrl::list>(IDC_LIST);
    // Sub-items are displayed only in report view.
    names->view = types::list_view::report;
    for (const char* title : {"Task", "Priority", "Due"}) {
      types::list_column c;
      c.text = title;
      c.width = 90;
      // The loop order gives the column indexes the tests use: 0 Task, 1 Priority, 2 Due.
      c.add_to(*names);
    }
  }
  wnd<ctrl::list> names;
};

TEST_F(orvo_list_rows, rows_are_appended_in_order_with_their_sub_items) {
  // add_row returns the new row's index; its second argument is the row's data, read back below
  // through item_data.
  EXPECT_EQ(names->add_row({"Write", "2", "Mon"}, 11), 0);
  EXPECT_EQ(names->add_row({"Mail", "10", "Tue"}, 12), 1);
  EXPECT_EQ(names->add_row({"Call"}, 13), 2) << "missing sub-items stay empty";
  const HWND l = names.handle();
  EXPECT_EQ(column_texts(l, 0), (std::vector<std::string>{"Write", "Mail", "Call"}));
  EXPECT_EQ(column_texts(l, 1), (std::vector<std::string>{"2", "10", ""}));
  EXPECT_EQ(column_texts(l, 2), (std::vector<std::string>{"Mon", "Tue", ""}));

  // The key is {row, column}: row 1 is "Mail", column 2 its "Tue". The extra parentheses stop the
  // macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ((names->cell_text.get({1, 2})), "Tue");
  names->cell_text[{2, 1}] = "5";
  EXPECT_EQ(cell(l, 2, 1), "5");
  EXPECT_EQ(names->item_data.get(1), 12);
  names->item_data[1] = 99;
  EXPECT_EQ(names->item_data.get(1), 99);
  EXPECT_EQ(names->find_data(99), 1);
  // 12 was row 1's data until 99 replaced it, so no row matches and the result is -1.
  EXPECT_EQ(names->find_data(12), -1);
  EXPECT_EQ(names->item_data.get(7), 0) << "no such row";
}

TEST_F(orvo_list_rows, rows_are_deleted_one_by_one_and_all_at_once) {
  for (const char* task : {"a", "b", "c", "d"}) names->add_row({task, "x"});
  // Later rows move up: "c" goes from index 2 to 1.
  names->remove(1);
  EXPECT_EQ(column_texts(names.handle(), 0), (std::vector<std::string>{"a", "c", "d"}));
  names->remove(10);
  EXPECT_EQ(names->item_count, 3) << "a bad index removes nothing";
  names->item_count = 0;
  EXPECT_EQ(names->item_count, 3) << "item_count sizes virtual lists only";
  names->clear();
  EXPECT_EQ(SendMessageA(names.handle(), LVM_GETITEMCOUNT, 0, 0), 0);
}

// Numbers sort by value, texts by collation without case; data and selection go with their
// rows.
TEST_F(orvo_list_rows, rows_sort_by_a_column_both_ways) {
  // The data values number the rows in insertion order, so they show where each row went after a
  // sort.
  names->add_row({"mail", "10", "b"}, 1);
  names->add_row({"Write", "2", "a"}, 2);
  names->add_row({"call", "33", "c"}, 3);
  names->add_row({"archive", "2", "d"}, 4);
  names->selection = 2;  // "call"
  const HWND l = names.handle();

  // Compared as text, "10" would come before "2". "Write" and "archive" both have "2" and stay in
  // the order they were added.
  names->sort_by_column(1);
  EXPECT_EQ(column_texts(l, 1), (std::vector<std::string>{"2", "2", "10", "33"}));
  EXPECT_EQ(column_texts(l, 0), (std::vector<std::string>{"Write", "archive", "mail", "call"}))
      << "equal values keep their order";
  EXPECT_EQ(names->item_data.get(3), 3);
  EXPECT_EQ(names->item_data.get(0), 2);
  EXPECT_EQ(names->selection, 3) << "the selected row moved with its text";

  names->sort_by_column(0);
  // A plain byte comparison would put "Write" first, as 'W' is below 'a'.
  EXPECT_EQ(column_texts(l, 0), (std::vector<std::string>{"archive", "call", "mail", "Write"}));
  names->sort_by_column(0, false);
  EXPECT_EQ(column_texts(l, 0), (std::vector<std::string>{"Write", "mail", "call", "archive"}));
  EXPECT_EQ(names->item_data.get(0), 2);
  EXPECT_EQ(names->item_data.get(3), 4);
}

TEST_F(orvo_list_rows, a_real_click_names_the_row_in_the_click_and_selection_events) {
  for (const char* task : {"first", "second", "third"}) names->add_row({task, "1", "x"});
  std::vector<int> clicked, selected;
  add_handler<ctrl::list::ev::click>(names, [&clicked](const ctrl::list::ev::click& e) {
    if (e.left && !e.double_click) clicked.push_back(e.item);
  });
  add_handler<ctrl::list::ev::item_changed>(names, [&selected](const ctrl::list::ev::item_changed& e) {
    // item_changed also reports other state changes, such as focus, so only a change from
    // unselected to selected counts.
    if ((e.new_state & LVIS_SELECTED) != 0 && (e.old_state & LVIS_SELECTED) == 0) selected.push_back(e.item);
  });
  // A real click lands on whatever window is topmost at that point, so the form is raised and its
  // pending messages handled first.
  orvo_test::place_on_top(form.handle(), 900, 500);
  orvo_test::pump_messages();
  ASSERT_TRUE(orvo_test::click_list_row(names.handle(), 2));
  EXPECT_TRUE(orvo_test::pump_until([&] { return !clicked.empty() && !selected.empty(); }));
  // Stops the test here if nothing came, because back() on an empty vector is undefined.
  ASSERT_FALSE(clicked.empty());
  EXPECT_EQ(clicked.back(), 2);
  ASSERT_FALSE(selected.empty());
  EXPECT_EQ(selected.back(), 2);
  EXPECT_EQ(names->selection, 2);
}
