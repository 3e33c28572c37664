// A program that names one control class, ctrl::button, and no other: it links that class
// and no other (each enters the control factory and the event tables from its own source
// file). Windows of the classes it does not link get the nearest class it does: a check box
// is a ctrl::button, a list view or a multi-line edit a plain window. Built without the
// shared test support, which names every control class.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <typeinfo>

#include "orvo/controls/button.hpp"
#include "orvo/core/dispatch.hpp"
#include "orvo/core/event_registry.hpp"
#include "orvo/core/form.hpp"
#include "orvo/core/window_instance.hpp"

namespace {

HWND make_child(HWND parent, const char* window_class, DWORD style, int id) {
  return CreateWindowExA(0, window_class, "", WS_CHILD | style, 0, 0, 80, 20, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

}  // namespace

TEST(orvo_button_only, the_program_links_the_control_class_it_names_and_no_other) {
  orvo::wnd_init init;
  init.style = WS_OVERLAPPED;
  orvo::wnd<orvo::window_top> parent = orvo::new_window<orvo::window_base>("STATIC", init);
  const HWND push = make_child(parent.handle(), "BUTTON", BS_PUSHBUTTON, 101);
  const HWND check = make_child(parent.handle(), "BUTTON", BS_AUTOCHECKBOX, 102);
  const HWND list = make_child(parent.handle(), WC_LISTVIEWA, LVS_REPORT, 103);
  const HWND multi_line = make_child(parent.handle(), "EDIT", ES_MULTILINE, 104);
  ASSERT_TRUE(push && check && list && multi_line);

  // The tables hold the window kind and the button's kind.
  EXPECT_EQ(orvo::event_registry::instance().kinds.size(), 2u);
  const struct {
    HWND window;
    const std::type_info& object_class;
    const char* name;
  } cases[] = {
      {push, typeid(orvo::window_instance_t<orvo::ctrl::button>), "push button"},
      {check, typeid(orvo::window_instance_t<orvo::ctrl::button>), "check box"},
      {list, typeid(orvo::window_instance_t<orvo::window_base>), "list view"},
      {multi_line, typeid(orvo::window_instance_t<orvo::window_base>), "multi-line edit"},
  };
  for (const auto& c : cases) {
    const orvo::wnd<orvo::window_top> object = orvo::window_from_handle(c.window);
    EXPECT_EQ(typeid(*object.object()), c.object_class) << c.name;
  }

  // The button's events reach it, and its notification goes on to the parent.
  int clicks = 0, reflected = 0;
  const orvo::wnd<orvo::ctrl::button> button = orvo::wnd_cast<orvo::ctrl::button>(orvo::window_from_handle(push));
  orvo::add_handler<orvo::ctrl::button::ev::clicked>(button, [&clicks](const orvo::ctrl::button::ev::clicked&) { ++clicks; });
  orvo::add_handler<orvo::ev::base>(parent, [&reflected](const orvo::ev::base& e) {
    if (e.msg == WM_COMMAND) ++reflected;
  });
  SendMessageA(parent.handle(), WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), reinterpret_cast<LPARAM>(push));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(reflected, 1);
  DestroyWindow(parent.handle());
}
