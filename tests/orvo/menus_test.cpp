// Menus and accelerators of a form run by the library's loop: keys of the form's accelerator
// table and a menu item chosen with the keyboard arrive as the typed menu event with their
// command, and menu items are grayed, checked and renamed through the window's properties.
// Real key presses through the X server, after a real click on the form's edit.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "form_fixture.hpp"
#include "orvo/core/menus.hpp"
#include "real_input.hpp"
#include "test_deadline.hpp"

using namespace orvo;
using W = handle_events::window_top;

namespace {

struct editor_form : form {
  enum { dialog_id = IDD_EDITOR };
  // The default handler of the menu event: every command, and whether a key sent it.
  void on_menu(const W::ev::menu& e) override { commands.emplace_back(e.command, e.accelerator); }
  std::vector<std::pair<int, bool>> commands;
};

using commands = std::vector<std::pair<int, bool>>;

HWND deadline_window = nullptr;
void CALLBACK destroy_at_deadline(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (deadline_window != nullptr && IsWindow(deadline_window)) DestroyWindow(deadline_window);
}

// run_until the form gets a menu event; after 10 s (on an idle machine) without one the form
// is destroyed, which ends the wait too. True when the form is still there (the event came).
bool wait_for_menu_event(const wnd<window_top>& form) {
  deadline_window = form.handle();
  const UINT_PTR deadline = SetTimer(nullptr, 0, test_deadline::ms(10000), &destroy_at_deadline);
  run_until(form, W::ev::menu());
  KillTimer(nullptr, deadline);
  return IsWindow(form.object()->handle) != FALSE;
}

class orvo_menus : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new_<editor_form>();
    ASSERT_TRUE(form.alive());
    orvo_test::place_on_top(form.handle(), 60, 640);
    orvo_test::pump_messages();
    const HWND edit = GetDlgItem(form.handle(), IDC_NAME);
    ASSERT_TRUE(orvo_test::click_at(edit, 10, 8));
    ASSERT_TRUE(orvo_test::pump_until([edit] { return GetFocus() == edit; }));
  }
  void TearDown() override {
    if (form.alive()) DestroyWindow(form.handle());
    orvo_test::pump_messages();
  }
  editor_form& editor() { return *wnd_cast<editor_form>(form).typed(); }
  UINT state_of(int command) { return GetMenuState(GetMenu(form.handle()), command, MF_BYCOMMAND); }

  wnd<window_top> form;
};

}  // namespace

TEST_F(orvo_menus, accelerator_keys_become_menu_events_with_their_commands) {
  use_accelerators(form, IDR_EDITOR_KEYS);
  ASSERT_TRUE(orvo_test::press("ctrl+s"));
  ASSERT_TRUE(wait_for_menu_event(form));
  ASSERT_TRUE(orvo_test::press("F5"));
  ASSERT_TRUE(wait_for_menu_event(form));
  EXPECT_EQ(editor().commands, (commands{{ID_SAVE, true}, {ID_REFRESH, true}}));
  // The keys became commands: the edit got no letter.
  EXPECT_EQ(child_by_id(form, IDC_NAME)->text.get(), "");
}

// The key's command is IDOK, the OK button's identifier: it names no window, so it is a menu
// event of the form, not the button's click; a real click on the button stays its click.
TEST_F(orvo_menus, an_accelerator_with_the_id_of_a_button_is_a_menu_event_not_the_buttons_click) {
  int clicks = 0;
  add_handler<ctrl::button::ev::clicked>(child_by_id(form, IDOK), [&clicks](const ctrl::button::ev::clicked&) { ++clicks; });
  use_accelerators(form, IDR_BUTTON_KEYS);
  ASSERT_TRUE(orvo_test::press("ctrl+k"));
  ASSERT_TRUE(wait_for_menu_event(form));
  EXPECT_EQ(editor().commands, (commands{{IDOK, true}}));
  EXPECT_EQ(clicks, 0);
  ASSERT_TRUE(orvo_test::click(GetDlgItem(form.handle(), IDOK)));
  EXPECT_TRUE(orvo_test::pump_until([&clicks] { return clicks == 1; }));
  EXPECT_EQ(editor().commands, (commands{{IDOK, true}}));
}

TEST_F(orvo_menus, without_a_table_the_keys_reach_the_focused_control) {
  use_accelerators(form, IDR_EDITOR_KEYS);
  drop_accelerators(form);
  ASSERT_TRUE(orvo_test::press("ctrl+s"));
  ASSERT_TRUE(orvo_test::type_text("x"));
  ASSERT_TRUE(orvo_test::pump_until([this] { return child_by_id(form, IDC_NAME)->text.get() == "x"; }));
  EXPECT_TRUE(editor().commands.empty());
}

TEST_F(orvo_menus, a_menu_item_chosen_with_the_keyboard_is_a_menu_event) {
  ASSERT_TRUE(orvo_test::press("alt+f s"));
  ASSERT_TRUE(wait_for_menu_event(form));
  EXPECT_EQ(editor().commands, (commands{{ID_SAVE, false}}));
}

TEST_F(orvo_menus, a_grayed_item_sends_no_command_until_it_is_enabled_again) {
  use_accelerators(form, IDR_EDITOR_KEYS);
  form->menu_enabled[ID_SAVE] = false;
  EXPECT_FALSE(form->menu_enabled[ID_SAVE]);
  EXPECT_NE(state_of(ID_SAVE) & MF_GRAYED, 0u);
  // Neither its accelerator nor its mnemonic in the open menu gives the command; F5, pressed
  // after them, does.
  ASSERT_TRUE(orvo_test::press("ctrl+s alt+f s Escape Escape F5"));
  ASSERT_TRUE(wait_for_menu_event(form));
  EXPECT_EQ(editor().commands, (commands{{ID_REFRESH, true}}));

  form->menu_enabled[ID_SAVE] = true;
  EXPECT_TRUE(form->menu_enabled[ID_SAVE]);
  EXPECT_EQ(state_of(ID_SAVE) & (MF_GRAYED | MF_DISABLED), 0u);
  ASSERT_TRUE(orvo_test::press("ctrl+s"));
  ASSERT_TRUE(wait_for_menu_event(form));
  EXPECT_EQ(editor().commands, (commands{{ID_REFRESH, true}, {ID_SAVE, true}}));
}

TEST_F(orvo_menus, items_are_checked_and_renamed_and_an_unknown_command_throws) {
  EXPECT_FALSE(form->menu_checked[ID_WRAP]);
  form->menu_checked[ID_WRAP] = true;
  EXPECT_TRUE(form->menu_checked[ID_WRAP]);
  EXPECT_NE(state_of(ID_WRAP) & MF_CHECKED, 0u);
  form->menu_checked[ID_WRAP] = false;
  EXPECT_EQ(state_of(ID_WRAP) & MF_CHECKED, 0u);

  EXPECT_EQ(std::string(form->menu_text[ID_SAVE]), "&Save\tCtrl+S");
  form->menu_text[ID_SAVE] = std::string("S&tore\tCtrl+S");
  char text[64] = {};
  GetMenuStringA(GetMenu(form.handle()), ID_SAVE, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "S&tore\tCtrl+S");
  // The new mnemonic chooses it.
  ASSERT_TRUE(orvo_test::press("alt+f t"));
  ASSERT_TRUE(wait_for_menu_event(form));
  EXPECT_EQ(editor().commands, (commands{{ID_SAVE, false}}));

  EXPECT_THROW(form->menu_enabled[4711] = false, orvo::exception);
  EXPECT_THROW(std::string(form->menu_text[4711]), orvo::exception);
  EXPECT_THROW(use_accelerators(form, 4711), orvo::exception);
}
