// The README's first program on orvo, as it is printed there (the form class and the body of
// its WinMain), run by a person: a name typed into the edit, a click on "Add", and the name
// is in the list, the edit empty again.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "form_fixture.hpp"
#include "real_input.hpp"
#include "test_deadline.hpp"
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
  // Wine hands the typed keys to the edit a little later than xdotool returns, and a click
  // can overtake them (it would then move the focus to the button, and the rest of the name
  // with it): like a person, look at the edit before clicking.
  const HWND edit = GetDlgItem(form, IDC_NAME);
  char typed[64] = {};
  const DWORD typing = GetTickCount();
  while (std::string(typed) != "Ada" && GetTickCount() - typing < test_deadline::ms(5000)) {
    Sleep(20);
    GetWindowTextA(edit, typed, sizeof(typed));
  }
  orvo_test::click(GetDlgItem(form, IDC_ADD));
  const DWORD clicked = GetTickCount();
  while (SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == 0 && GetTickCount() - clicked < test_deadline::ms(5000)) Sleep(20);
  out->rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  char text[64] = {};
  LVITEMA item{};
  item.pszText = text;
  item.cchTextMax = sizeof(text);
  SendMessageA(list, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
  out->first_row = text;
  char left[64] = {};
  GetWindowTextA(edit, left, sizeof(left));
  out->edit_text = left;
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

// ---- the README's answering handlers ----

namespace {

int selected_rows(HWND list) { return static_cast<int>(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0)); }

// Paints a corner of the window red, sends it WM_ERASEBKGND with that DC and tells whether the
// corner is still red (nothing erased it) and what the message returned.
bool erasing_leaves_red(HWND window, LRESULT* answer) {
  const HDC dc = GetDC(window);
  const RECT corner{0, 0, 4, 4};
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &corner, red);
  DeleteObject(red);
  const bool painted = GetPixel(dc, 1, 1) == RGB(255, 0, 0);
  *answer = SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  const bool still_red = painted && GetPixel(dc, 1, 1) == RGB(255, 0, 0);
  ReleaseDC(window, dc);
  return still_red;
}

}  // namespace

TEST(orvo_first_program, handlers_that_take_the_event_by_reference_answer_the_message) {
  wnd<> main = new_<names_form>();
  ASSERT_TRUE(main.alive());
  orvo_test::place_on_top(main.handle(), 40, 650);
  wnd<ctrl::list> names = wnd_cast<ctrl::list>(child_by_id(main, IDC_NAMES_LIST));
  for (const char* text : {"Ada", "Grace"}) {
    types::list_item item;
    item.text = std::string(text);
    item.add_to(*names);
  }
  const HWND list = names.handle();
  orvo_test::pump_messages();

  // Without a handler a real click selects the row; the selection is cleared again before
  // the refusing handler goes on the list.
  ASSERT_TRUE(orvo_test::click_list_row(list, 0));
  EXPECT_TRUE(orvo_test::pump_until([&] { return selected_rows(list) == 1; }));
  names->selection = -1;
  ASSERT_EQ(selected_rows(list), 0);
  LRESULT erased_by_default = 0;
  ASSERT_FALSE(erasing_leaves_red(main.handle(), &erased_by_default)) << "the dialog did not erase its background";

  // As in the README:
  add_handler<ctrl::list::ev::item_changing>(names, [](ctrl::list::ev::item_changing& e) {
    e.allow = false;  // refuse the change
  });
  add_handler<handle_events::window_top::ev::erase_bg>(main, [](handle_events::window_top::ev::erase_bg& e) {
    e.erased = true;         // the message's answer...
    e.call_default = false;  // ...instead of the window's own procedure's
  });

  ASSERT_TRUE(orvo_test::click_list_row(list, 1));
  orvo_test::pump_until([] { return false; }, 500);
  EXPECT_EQ(selected_rows(list), 0) << "the refused click selected a row";

  // The dialog's own procedure erased the background before; the handler's answer
  // ("erased") now stands in its place and nothing paints over the red corner.
  LRESULT answer = 0;
  EXPECT_TRUE(erasing_leaves_red(main.handle(), &answer));
  EXPECT_EQ(answer, 1);

  DestroyWindow(main.handle());
  orvo_test::pump_messages();
}
