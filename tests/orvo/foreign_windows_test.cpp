// Windows that did not ask to be orvo windows: message boxes, dialogs of foreign code, plain
// windows with procedures of their own, a combo box's inner edit. The library gives them
// objects when their creation notices are retrieved, so typed events reach the handlers
// attached to them, but they keep their own procedures' behaviour.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <thread>
#include <vector>

#include "form_fixture.hpp"
#include "real_input.hpp"
#include "test_deadline.hpp"

using namespace orvo;
using orvo_test::pump_messages;

namespace {

BOOL CALLBACK first_visible_dialog(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && window_registry::class_name(window) == "#32770") {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// The visible dialog of the thread (a message box, a modal dialog) once it is up and the
// library has given it its object (its own loop retrieved the creation notice).
HWND wait_for_wrapped_dialog(DWORD thread) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < test_deadline::ms(5000)) {
    HWND found = nullptr;
    EnumThreadWindows(thread, &first_visible_dialog, reinterpret_cast<LPARAM>(&found));
    if (found != nullptr && find_window(found).alive()) return found;
    Sleep(10);
  }
  return nullptr;
}

// Acts on the modal window of `thread` from a second thread, as a person would; if the
// window is still there 5 s later (longer on a loaded machine), ends it through its system
// menu so that the test ends.
class modal_driver {
 public:
  template <class Act>
  modal_driver(DWORD thread, Act act)
      : worker_([this, thread, act] {
          const HWND dialog = wait_for_wrapped_dialog(thread);
          wrapped_ = dialog != nullptr;
          if (dialog == nullptr) return;
          orvo_test::place_on_top(dialog, 40, 700);
          act(dialog);
          const DWORD acted = GetTickCount();
          while (IsWindow(dialog) && GetTickCount() - acted < test_deadline::ms(5000)) Sleep(10);
          if (IsWindow(dialog)) PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        }) {}
  ~modal_driver() { finish(); }
  void finish() {
    if (worker_.joinable()) worker_.join();
  }
  bool wrapped() const { return wrapped_; }

 private:
  std::atomic<bool> wrapped_{false};
  std::thread worker_;
};

INT_PTR CALLBACK own_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wparam) == IDC_SECOND_BUTTON && HIWORD(wparam) == BN_CLICKED) {
    EndDialog(dialog, 77);
    return TRUE;
  }
  return message == WM_INITDIALOG;
}

}  // namespace

TEST(orvo_foreign_windows, a_message_box_closes_with_a_real_return_key_and_returns_idok) {
  modal_driver driver(GetCurrentThreadId(), [](HWND box) {
    orvo_test::click_at(box, 30, 40);  // on the text: activates the box
    orvo_test::press("Return");
  });
  const int answer = MessageBoxA(nullptr, "Press Return", "orvo test box", MB_OKCANCEL);
  driver.finish();
  EXPECT_TRUE(driver.wrapped());
  EXPECT_EQ(answer, IDOK);
}

TEST(orvo_foreign_windows, a_dialog_box_with_its_own_procedure_sees_its_button) {
  modal_driver driver(GetCurrentThreadId(), [](HWND dialog) {
    orvo_test::click(GetDlgItem(dialog, IDC_SECOND_BUTTON));
  });
  const INT_PTR answer = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SMALL), nullptr,
                                         &own_dialog_proc, 0);
  driver.finish();
  EXPECT_TRUE(driver.wrapped());
  EXPECT_EQ(answer, 77);
}

// ---- a plain window with a procedure of its own ----

namespace {

struct received {
  UINT msg;
  int code;  // WM_COMMAND: high word of wParam; WM_NOTIFY: NMHDR code
};
std::vector<received> parent_received;
bool refuse_close = true;

LRESULT CALLBACK own_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      parent_received.push_back({message, HIWORD(wparam)});
      return 0;
    case WM_NOTIFY:
      parent_received.push_back({message, static_cast<int>(reinterpret_cast<NMHDR*>(lparam)->code)});
      return 0;
    case WM_CLOSE:
      parent_received.push_back({message, 0});
      if (refuse_close) return 0;  // "unsaved changes"
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

const char* own_window_class() {
  static const char* const name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &own_window_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "orvo_test_own_procedure";
    RegisterClassA(&wc);
    return wc.lpszClassName;
  }();
  return name;
}

// A top-level window of that class, made by foreign code and wrapped by the library.
HWND make_own_window() {
  HWND window = CreateWindowExA(0, own_window_class(), "own", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  pump_messages();
  return window;
}

bool received_message(UINT msg, int code) {
  for (const received& r : parent_received)
    if (r.msg == msg && r.code == code) return true;
  return false;
}

void insert_list_item(HWND list) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.pszText = const_cast<char*>("row");
  SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

TEST(orvo_foreign_windows, a_plain_window_gets_the_notifications_of_its_children) {
  struct notice_case {
    const char* child_class;
    DWORD style;
    void (*act)(HWND child);
    UINT msg;
    int code;
  };
  const notice_case cases[] = {
      {"BUTTON", BS_PUSHBUTTON, [](HWND b) { SendMessageA(b, BM_CLICK, 0, 0); }, WM_COMMAND, BN_CLICKED},
      {"EDIT", ES_AUTOHSCROLL, [](HWND e) { SetWindowTextA(e, "typed"); }, WM_COMMAND, EN_CHANGE},
      {WC_LISTVIEWA, LVS_REPORT, &insert_list_item, WM_NOTIFY, static_cast<int>(LVN_INSERTITEM)},
  };
  for (const notice_case& c : cases) {
    SCOPED_TRACE(c.child_class);
    const HWND parent = make_own_window();
    const HWND child = CreateWindowExA(0, c.child_class, "", WS_CHILD | WS_VISIBLE | c.style, 10, 10, 200, 100,
                                       parent, reinterpret_cast<HMENU>(50), GetModuleHandleA(nullptr), nullptr);
    pump_messages();
    ASSERT_TRUE(find_window(parent).alive());
    ASSERT_TRUE(find_window(child).alive());
    // Handlers attached to the wrapped windows still see the notification.
    int seen = 0;
    add_handler<ev::base>(find_window(parent), [&seen, &c](const ev::base& e) {
      if (e.msg == c.msg) ++seen;
    });
    parent_received.clear();
    c.act(child);
    EXPECT_TRUE(received_message(c.msg, c.code));
    EXPECT_GE(seen, 1);
    DestroyWindow(parent);
  }
}

TEST(orvo_foreign_windows, a_plain_window_that_refuses_wm_close_survives_the_system_close_command) {
  const HWND window = make_own_window();
  ASSERT_TRUE(find_window(window).alive());
  parent_received.clear();
  SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_TRUE(received_message(WM_CLOSE, 0));
  // Allowed, the same command closes it through its own WM_CLOSE.
  refuse_close = false;
  SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(window));
  refuse_close = true;
}

// The plain window's own procedure allows every list-view change (it answers WM_NOTIFY with
// 0); a handler on the wrapped list view that refuses one answers in its place.
TEST(orvo_foreign_windows, a_refusing_handler_on_a_plain_windows_list_view_keeps_a_real_click_from_selecting) {
  const struct {
    const char* name;
    bool refuse;
    int selected;
  } cases[] = {{"own procedure only", false, 1}, {"refusing handler", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND parent = make_own_window();
    orvo_test::place_on_top(parent, 40, 650);
    const HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 250, 120,
                                      parent, reinterpret_cast<HMENU>(51), GetModuleHandleA(nullptr), nullptr);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 200;
    column.pszText = const_cast<char*>("Name");
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    insert_list_item(list);
    pump_messages();
    ASSERT_TRUE(find_window(list).alive());
    if (c.refuse)
      add_handler<ctrl::list::ev::item_changing>(find_window(list), [](ctrl::list::ev::item_changing& e) {
        e.allow = false;
      });
    ASSERT_TRUE(orvo_test::click_list_row(list, 0));
    orvo_test::pump_until([&] { return SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0) == 1; }, 1500);
    EXPECT_EQ(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0), c.selected);
    DestroyWindow(parent);
  }
}

// ---- a drop-down combo's inner edit ----

class orvo_foreign_windows_combo : public orvo_test::form_fixture<orvo_test::keyboard_form> {};

TEST_F(orvo_foreign_windows_combo, a_drop_down_combo_raises_edit_change_after_real_typing) {
  orvo_test::place_on_top(form.handle(), 40, 700);
  wnd<ctrl::combo_box> combo = control<ctrl::combo_box>(IDC_COMBO_BOX);
  // The inner edit has its object once its creation notice was retrieved (SetUp pumped).
  const HWND inner_edit = GetWindow(combo.handle(), GW_CHILD);
  ASSERT_TRUE(find_window(inner_edit).alive());
  int changes = 0, updates = 0, focus = 0;
  add_handler<ctrl::combo_box::ev::edit_change>(combo, [&changes](const ctrl::combo_box::ev::edit_change&) { ++changes; });
  add_handler<ctrl::combo_box::ev::edit_update>(combo, [&updates](const ctrl::combo_box::ev::edit_update&) { ++updates; });
  add_handler<ctrl::combo_box::ev::focus>(combo, [&focus](const ctrl::combo_box::ev::focus&) { ++focus; });
  ASSERT_TRUE(orvo_test::click_at(combo.handle(), 12, 8));
  // Typed keys can overtake the click under Wine: type once the caret is in the edit.
  ASSERT_TRUE(orvo_test::pump_until([&] { return GetFocus() == inner_edit; }));
  ASSERT_TRUE(orvo_test::type_text("abc"));
  orvo_test::pump_until([&] { return combo->text.get() == "abc" && changes >= 3; });
  EXPECT_EQ(combo->text.get(), "abc");
  EXPECT_EQ(changes, 3);
  EXPECT_GE(updates, 3);
  EXPECT_GE(focus, 1);
}
