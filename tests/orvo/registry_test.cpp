// The window registry: objects for handles, lookups, casts, and windows created by foreign
// code in a hooked thread.
#include <gtest/gtest.h>

#include <thread>

#include "form_fixture.hpp"
#include "orvo/core/window_proc.hpp"

using namespace orvo;
using orvo_test::pump_messages;

namespace {

// Makes a window without WS_VISIBLE in the default style, so nothing appears on screen. The id
// travels in the menu parameter, which Windows reads as a child identifier only with WS_CHILD. For
// any other style it would be taken as a menu handle, so it must stay 0 there. The caller destroys
// the window.
HWND plain_window(const char* class_name, DWORD style = WS_OVERLAPPED, HWND parent = nullptr, int id = 0) {
  return CreateWindowExA(0, class_name, "", style, 0, 0, 80, 30, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// Counts only the calls made for counted_handle. The creator is added to the one shared registry
// and stays there after its test, so it may be asked about windows of other tests too, and those
// must not change the count.
int creator_calls = 0;
HWND counted_handle = nullptr;
window_top* counting_creator(HWND window) {
  if (window == counted_handle) ++creator_calls;
  return nullptr;  // declines: the next creators make the object
}

}  // namespace

// The registry is shared by the whole program and may already hold windows, so the size is
// compared with its value before the call and not with zero.
TEST(orvo_registry, window_from_handle_of_null_is_empty_and_makes_nothing) {
  window_registry& r = window_registry::instance();
  const std::size_t before = r.windows.size();
  EXPECT_TRUE(window_from_handle(nullptr).empty());
  EXPECT_EQ(r.windows.size(), before);
}

TEST(orvo_registry, window_from_handle_of_a_destroyed_window_throws) {
  HWND w = plain_window("STATIC");
  DestroyWindow(w);
  try {
    window_from_handle(w);
    // Reached only when the lookup did not throw; FAIL() then records the failure and leaves the
    // test.
    FAIL();
  } catch (const orvo::exception& e) {
    EXPECT_STREQ(e.what(), "invalid window handle");
  }
}

// An object can come from a direct lookup or from the notice posted at creation. The lookup is
// made to win here because messages are pumped only afterwards, and the late notice must then
// neither replace the object nor ask the creators again.
TEST(orvo_registry, a_foreign_handle_gets_one_object_and_the_creators_run_once) {
  window_registry::instance().add_creator(&counting_creator);
  // Set before the first lookup, since counting_creator compares each window it is given with this
  // handle.
  counted_handle = plain_window("BUTTON", WS_OVERLAPPED | BS_PUSHBUTTON);
  ASSERT_FALSE(find_window(counted_handle).alive());  // no notice retrieved yet
  wnd<window_top> a = window_from_handle(counted_handle);
  wnd<window_top> b = window_from_handle(counted_handle);
  EXPECT_EQ(a, b);
  // Equal wnds could still belong to two objects for one handle; the same owner pointer shows that
  // the second lookup reused the first object.
  EXPECT_EQ(a.owner().get(), b.owner().get());
  EXPECT_EQ(creator_calls, 1);
  // The notice posted at creation finds it registered and changes nothing.
  pump_messages();
  EXPECT_EQ(window_from_handle(counted_handle), a);
  EXPECT_EQ(creator_calls, 1);
  DestroyWindow(counted_handle);
}

TEST(orvo_registry, a_button_gets_its_control_class_and_a_dialog_class_the_generic_wrapper) {
  HWND button = plain_window("Button", WS_OVERLAPPED | BS_PUSHBUTTON);
  HWND dialog = plain_window("#32770");
  wnd<window_top> b = window_from_handle(button);
  wnd<window_top> d = window_from_handle(dialog);
  EXPECT_NE(dynamic_cast<ctrl::button*>(b.typed()), nullptr);
  // The dialog must not be taken for a control, and the next check names the wrapper it gets
  // instead.
  EXPECT_EQ(dynamic_cast<ctrl::control_base*>(d.typed()), nullptr);
  EXPECT_NE(dynamic_cast<window_instance_t<window_base>*>(d.typed()), nullptr);
  DestroyWindow(button);
  DestroyWindow(dialog);
}

TEST(orvo_registry, wnd_cast_to_another_class_or_of_an_empty_wnd_fails) {
  HWND edit = plain_window("EDIT");
  wnd<window_top> e = window_from_handle(edit);
  EXPECT_NO_THROW(wnd_cast<ctrl::edit>(e));
  EXPECT_THROW(wnd_cast<ctrl::button>(e), orvo::exception);
  // The window was made without ES_MULTILINE, so it is a single-line edit and the multi-line class
  // does not match, although both use the EDIT window class.
  EXPECT_THROW(wnd_cast<ctrl::multi_edit>(e), orvo::exception);
  EXPECT_THROW(wnd_cast<ctrl::edit>(wnd<window_top>()), orvo::exception);
  // A cast wnd shares the registry's count.
  const wnd<ctrl::edit> typed = wnd_cast<ctrl::edit>(e);
  EXPECT_EQ(typed.owner().get(), e.owner().get());
  DestroyWindow(edit);
  // The same cast succeeded above. The wnd still exists, but its window is gone, and that alone
  // must make the cast fail.
  EXPECT_THROW(wnd_cast<ctrl::edit>(e), orvo::exception);
}

TEST(orvo_registry, child_by_id_finds_children_and_fails_for_unknown_identifiers) {
  HWND parent = plain_window("STATIC");
  HWND child = plain_window("BUTTON", WS_CHILD | BS_PUSHBUTTON, parent, 77);
  EXPECT_EQ(child_by_id(parent, 77).handle(), child);
  EXPECT_THROW(child_by_id(parent, 78), orvo::exception);
  // Destroying the parent destroys the child with it, so the child needs no call of its own.
  DestroyWindow(parent);
}

TEST(orvo_registry, class_name_is_lower_cased) {
  HWND list = plain_window("SysListView32");
  EXPECT_EQ(window_registry::class_name(list), "syslistview32");
  DestroyWindow(list);
}

TEST(orvo_registry, is_dialog_for_the_dialog_class_before_wm_initdialog) {
  // CreateWindowExA makes the window without a dialog template or procedure, so no WM_INITDIALOG
  // is ever sent and the window class is what marks it as a dialog.
  HWND dialog = plain_window("#32770");
  HWND other = plain_window("STATIC");
  EXPECT_TRUE(window_registry::instance().is_dialog(dialog));
  EXPECT_FALSE(window_registry::instance().is_dialog(other));
  DestroyWindow(dialog);
  DestroyWindow(other);
}

// DestroyWindow sends WM_NCDESTROY before it returns, so the registry can be checked at once
// without pumping. The wnd kept in the test outlives the registration and must report a dead
// window.
TEST(orvo_registry, after_wm_ncdestroy_the_handle_is_no_longer_registered) {
  HWND w = plain_window("STATIC");
  wnd<window_top> object = window_from_handle(w);
  EXPECT_TRUE(window_registry::instance().is_registered(w));
  DestroyWindow(w);
  EXPECT_FALSE(window_registry::instance().is_registered(w));
  EXPECT_TRUE(find_window(w).empty());
  EXPECT_FALSE(object.alive());
  // A handle that is no longer registered reads as zero saved procedures instead of raising an
  // error.
  EXPECT_EQ(window_registry::instance().get_old_procs(w).window_proc, 0);
}

namespace {

// A dialog procedure of "foreign" code: answers WM_USER + 1 with 42 through DWLP_MSGRESULT.
INT_PTR CALLBACK foreign_dialog_proc(HWND dialog, UINT message, WPARAM, LPARAM) {
  // A dialog procedure returns only whether it handled the message. The real answer goes into
  // DWLP_MSGRESULT, and SendMessageA hands that value back to the sender when TRUE is returned.
  if (message == WM_USER + 1) {
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 42);
    return TRUE;
  }
  return message == WM_INITDIALOG;
}

}  // namespace

TEST(orvo_registry, windows_created_by_foreign_code_get_objects_from_the_creation_notice) {
  HWND button = plain_window("BUTTON", WS_OVERLAPPED | BS_AUTOCHECKBOX);
  HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SMALL), nullptr,
                                   &foreign_dialog_proc, 0);
  ASSERT_NE(dialog, nullptr);
  // Creation alone registers nothing; the object appears once the thread retrieves the posted
  // notice in pump_messages below.
  EXPECT_TRUE(find_window(button).empty());
  pump_messages();
  EXPECT_NE(dynamic_cast<ctrl::check_box*>(find_window(button).typed()), nullptr);
  wnd<window_top> d = find_window(dialog);
  ASSERT_TRUE(d.alive());
  // The dialog got the library's dialog procedure and still works through its own.
  EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_DLGPROC), reinterpret_cast<LONG_PTR>(&dlg_proc));
  // The procedure that was replaced is kept as the old one, so that messages can still be passed
  // on to it.
  EXPECT_EQ(window_registry::instance().get_old_procs(dialog).dialog_proc,
            reinterpret_cast<LONG_PTR>(&foreign_dialog_proc));
  EXPECT_EQ(SendMessageA(dialog, WM_USER + 1, 0, 0), 42);
  // Its children got objects too, from their own notices.
  EXPECT_TRUE(find_window(GetDlgItem(dialog, IDC_DEFAULT_BUTTON)).alive());
  DestroyWindow(dialog);
  DestroyWindow(button);
  // Retrieves whatever is still queued after the windows are destroyed; none of it may bring the
  // dialog back into the registry.
  pump_messages();
  EXPECT_TRUE(find_window(dialog).empty());
}

// Messages posted to a window go to the thread that created it, so the worker installs the hooks,
// creates the window, pumps and destroys it itself. The main thread checks the results only after
// join(), when made and had_object are no longer being written.
TEST(orvo_registry, windows_of_a_second_hooked_thread_get_objects_there) {
  HWND made = nullptr;
  bool had_object = false;
  std::thread worker([&] {
    window_registry::instance().install_hooks();
    made = plain_window("STATIC");
    pump_messages();
    had_object = find_window(made).alive();
    DestroyWindow(made);
    pump_messages();
  });
  worker.join();
  EXPECT_TRUE(had_object);
  EXPECT_TRUE(find_window(made).empty());
}
