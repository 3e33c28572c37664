// The README's first program on orvo, as it is printed there (the form class and the body of
// its WinMain), run by a person: a name typed into the edit, a click on "Add", and the name
// is in the list, the edit empty again.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "real_input.hpp"
#include "test_resource.h"

// ---- as in the README ----
#include <orvo/orvo.hpp>

using namespace orvo;

struct names_form : form {
  static constexpr int dialog_id = IDD_NAMES;
  wnd<ctrl::edit> name = wnd_cast<ctrl::edit>(child_by_id(IDC_NAME));
  wnd<ctrl::list> names = wnd_cast<ctrl::list>(child_by_id(IDC_NAMES_LIST));

  void on_init() override {
    types::list_column column;
    column.text = "Name";
    column.width = 200;
    column.add_to(*names);
    add_handler<ctrl::button::ev::clicked>(child_by_id(IDC_ADD), [this](const ctrl::button::ev::clicked&) {
      types::list_item item;
      item.text = name->text;
      item.add_to(*names);
      name->text = std::string();
    });
  }
};
// ---- end of the README's program ----

namespace {

// What the person saw before closing the form.
struct seen {
  int rows = 0;
  std::string first_row;
  std::string edit_text;
};

// The person at work, on a second thread while the program's loop runs: types a name and
// clicks "Add", looks at the list and the edit, then closes the form with its close box.
void use_the_form(HWND form, seen* out) {
  const HWND list = GetDlgItem(form, IDC_NAMES_LIST);
  orvo_test::click_at(GetDlgItem(form, IDC_NAME), 10, 8);
  orvo_test::type_text("Ada");
  // As a person would, looks that the name is there before clicking: the X server may still
  // be delivering the last key.
  char typed[64] = {};
  for (int i = 0; i < 250; ++i) {
    GetWindowTextA(GetDlgItem(form, IDC_NAME), typed, sizeof(typed));
    if (std::string(typed) == "Ada") break;
    Sleep(20);
  }
  orvo_test::click(GetDlgItem(form, IDC_ADD));
  for (int i = 0; i < 250 && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == 0; ++i) Sleep(20);
  out->rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  char text[64] = {};
  LVITEMA item{};
  item.pszText = text;
  item.cchTextMax = sizeof(text);
  SendMessageA(list, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
  out->first_row = text;
  char edit[64] = {};
  GetWindowTextA(GetDlgItem(form, IDC_NAME), edit, sizeof(edit));
  out->edit_text = edit;
  PostMessageA(form, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace

TEST(orvo_first_program, a_typed_name_goes_to_the_list_when_add_is_clicked) {
  wnd<> main = new_<names_form>();
  ASSERT_TRUE(main.alive());
  orvo_test::place_on_top(main.handle(), 40, 650);
  seen person_saw;
  std::thread person(&use_the_form, main.handle(), &person_saw);
  run_until(main, ev::destroy());
  person.join();
  EXPECT_EQ(person_saw.rows, 1);
  EXPECT_EQ(person_saw.first_row, "Ada");
  EXPECT_EQ(person_saw.edit_text, "");
  EXPECT_FALSE(main.alive());
}
