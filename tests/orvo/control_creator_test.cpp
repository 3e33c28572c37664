// The control factory's table: every class name and the button, edit and tab style cases.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "form_fixture.hpp"
#include "orvo/controls/control_creator.hpp"

using namespace orvo;

namespace {

// The expected type is held by reference because std::type_info cannot be copied. The objects
// typeid names live until the program ends, so the reference stays valid.
struct factory_case {
  const char* class_name;
  DWORD style;
  const std::type_info& expected;
};

// The button types are values in the low bits of the style, not independent flags: BS_GROUPBOX is
// 7 and contains the bits of BS_AUTO3STATE, 6. The factory must therefore compare the whole type,
// and the table has a row for each kind that could be confused. SysAnimate32 appears twice in
// different case because window class names ignore case. For Edit and the tab control a single
// style bit picks the other wrapper.
const factory_case factory_cases[] = {
    {"Button", BS_PUSHBUTTON, typeid(window_instance_t<ctrl::button>)},
    {"Button", BS_DEFPUSHBUTTON, typeid(window_instance_t<ctrl::button>)},
    {"Button", BS_OWNERDRAW, typeid(window_instance_t<ctrl::button>)},
    {"Button", BS_PUSHBOX, typeid(window_instance_t<ctrl::button>)},
    {"Button", BS_CHECKBOX, typeid(window_instance_t<ctrl::check_box>)},
    {"Button", BS_AUTOCHECKBOX, typeid(window_instance_t<ctrl::check_box>)},
    {"Button", BS_3STATE, typeid(window_instance_t<ctrl::check_box>)},
    {"Button", BS_AUTO3STATE, typeid(window_instance_t<ctrl::check_box>)},
    {"Button", BS_RADIOBUTTON, typeid(window_instance_t<ctrl::radio_button>)},
    {"Button", BS_AUTORADIOBUTTON, typeid(window_instance_t<ctrl::radio_button>)},
    {"Button", BS_GROUPBOX, typeid(window_instance_t<ctrl::group_box>)},
    {"Edit", 0, typeid(window_instance_t<ctrl::edit>)},
    {"Edit", ES_MULTILINE, typeid(window_instance_t<ctrl::multi_edit>)},
    {"SysTabControl32", 0, typeid(window_instance_t<ctrl::tab>)},
    {"SysTabControl32", 0x00010000, typeid(window_instance_t<ctrl::tab_form>)},
    {"SysAnimate32", 0, typeid(window_instance_t<ctrl::animate_ctrl>)},
    {"SYSANIMATE32", 0, typeid(window_instance_t<ctrl::animate_ctrl>)},
    {"ComboBox", 0, typeid(window_instance_t<ctrl::combo_box>)},
    {"SysDateTimePick32", 0, typeid(window_instance_t<ctrl::date_time>)},
    {"Static", 0, typeid(window_instance_t<ctrl::label>)},
    {"Static", SS_ICON, typeid(window_instance_t<ctrl::label>)},
    {"SysListView32", 0, typeid(window_instance_t<ctrl::list>)},
    {"ListBox", 0, typeid(window_instance_t<ctrl::list_box>)},
    {"SysHeader32", 0, typeid(window_instance_t<ctrl::list_header>)},
    {"SysMonthCal32", 0, typeid(window_instance_t<ctrl::month_cal>)},
    {"msctls_progress32", 0, typeid(window_instance_t<ctrl::progress_bar>)},
    {"ReBarWindow32", 0, typeid(window_instance_t<ctrl::rebar>)},
    {"ScrollBar", 0, typeid(window_instance_t<ctrl::scroll_bar>)},
    {"msctls_trackbar32", 0, typeid(window_instance_t<ctrl::slider>)},
    {"msctls_updown32", 0, typeid(window_instance_t<ctrl::spin_button>)},
    {"msctls_statusbar32", 0, typeid(window_instance_t<ctrl::status_bar>)},
    {"ToolbarWindow32", 0, typeid(window_instance_t<ctrl::toolbar>)},
    {"tooltips_class32", 0, typeid(window_instance_t<ctrl::tooltip>)},
    {"SysTreeView32", 0, typeid(window_instance_t<ctrl::tree>)},
};

// A window procedure has to pass WM_NCCREATE on to the default one, or CreateWindowExA fails and
// returns null.
LRESULT CALLBACK plain_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

}  // namespace

// Calls the factory directly on a new control for each row, without the registry, so a wrong type
// can only come from the factory's own choice.
TEST(orvo_control_creator, every_class_name_and_style_case_of_the_table) {
  HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
  for (const factory_case& c : factory_cases) {
    // Adds the row to any failure message below, for example "Edit style 4" for ES_MULTILINE.
    SCOPED_TRACE(std::string(c.class_name) + " style " + std::to_string(c.style));
    HWND control = CreateWindowExA(0, c.class_name, "", WS_CHILD | c.style, 0, 0, 50, 20, parent, nullptr, nullptr,
                                   nullptr);
    ASSERT_NE(control, nullptr);
    // The factory returns a raw pointer that the caller owns. Here the unique_ptr frees the object
    // at the end of each round, after the control's window has been destroyed.
    std::unique_ptr<window_top> made(ctrl::control_creator(control));
    ASSERT_NE(made, nullptr);
    // Dereferencing gives the dynamic type of the object, so the match is exact and a base class
    // would not pass. The null check has to come before it.
    EXPECT_EQ(typeid(*made), c.expected);
    // Every control is a window_base and a control_base.
    EXPECT_NE(dynamic_cast<ctrl::control_base*>(made.get()), nullptr);
    DestroyWindow(control);
  }
  DestroyWindow(parent);
}

// wnd_cast accepts an object as its own class or as a base of it: the multi-line edit passes as
// both edit and multi_edit. A check box is a button but not a radio button, and that cast throws
// instead of giving an empty wnd.
TEST(orvo_control_creator, a_multi_edit_is_also_an_edit_and_a_check_box_a_button) {
  HWND edit = CreateWindowExA(0, "Edit", "", ES_MULTILINE, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  HWND check = CreateWindowExA(0, "Button", "", BS_AUTOCHECKBOX, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  wnd<window_top> e = window_from_handle(edit);
  wnd<window_top> c = window_from_handle(check);
  EXPECT_NO_THROW(wnd_cast<ctrl::edit>(e));
  EXPECT_NO_THROW(wnd_cast<ctrl::multi_edit>(e));
  EXPECT_NO_THROW(wnd_cast<ctrl::button>(c));
  EXPECT_THROW(wnd_cast<ctrl::radio_button>(c), orvo::exception);
  DestroyWindow(edit);
  DestroyWindow(check);
}

// A null result from the factory means "not mine", not an error. The registry then goes on to its
// generic creator, which wraps the same window as a plain window_base.
TEST(orvo_control_creator, an_unknown_class_is_left_to_the_generic_wrapper) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &plain_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "orvo_unknown_control";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "orvo_unknown_control", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(ctrl::control_creator(w), nullptr);
  wnd<window_top> object = window_from_handle(w);
  EXPECT_EQ(typeid(*object.typed()), typeid(window_instance_t<window_base>));
  DestroyWindow(w);
}

TEST(orvo_control_creator, registering_twice_leaves_one_creator) {
  window_registry& r = window_registry::instance();
  // Counts the registry entries that are this factory, holding the registry lock while it walks
  // the list. The guard ends with the lambda, so the lock is free again when
  // register_control_creator is called below.
  const auto count_factories = [&r] {
    std::lock_guard<detail::critical_section> g(*r.lock);
    int n = 0;
    for (const auto& c : r.creators) {
      // target() gives null unless the std::function holds exactly this function pointer type, so
      // other kinds of creator are skipped before the addresses are compared.
      auto target = c.target<window_top* (*)(HWND)>();
      if (target != nullptr && *target == &ctrl::control_creator) ++n;
    }
    return n;
  };
  EXPECT_EQ(count_factories(), 1);  // by the start-up
  // The total is compared as well as the factory's own count, so a second registration may neither
  // add an entry nor push another creator out.
  const std::size_t before = r.creator_count();
  ctrl::register_control_creator();
  ctrl::register_control_creator();
  EXPECT_EQ(count_factories(), 1);
  EXPECT_EQ(r.creator_count(), before);
  // The factory is tried before the generic creator, which is last.
  std::lock_guard<detail::critical_section> g(*r.lock);
  auto last = r.creators.back().target<window_top* (*)(HWND)>();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(*last, &generic_creator);
}
