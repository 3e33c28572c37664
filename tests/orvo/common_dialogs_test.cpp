// The message box and the file dialogs, answered with real keys (xdotool through the X
// server) from a second thread while the test's thread runs the dialog's modal loop.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "orvo/core/common_dialogs.hpp"
#include "orvo/core/window_registry.hpp"
#include "real_input.hpp"
#include "test_deadline.hpp"

namespace {

// The top-level window with this caption, once it is on the screen (nullptr after 20 s,
// stretched on a loaded machine: a first file dialog loads the shell's DLLs, which takes long
// there).
HWND wait_for_window(const char* caption) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < test_deadline::ms(20000)) {
    HWND window = FindWindowA(nullptr, caption);
    if (window != nullptr && IsWindowVisible(window)) return window;
    Sleep(20);
  }
  return nullptr;
}

// Once the window shows: a click on its caption (it takes the keyboard), then the keys. A
// dialog that is still there at the deadline, or that shows only after it, is cancelled, again
// and again until the dialog's call has returned, so that the test fails instead of waiting
// for ever in the dialog's loop.
BOOL CALLBACK cancel_shown(HWND window, LPARAM) {
  if (IsWindowVisible(window)) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  return TRUE;
}

// The answering thread of one dialog; `done()` is called by the test's thread once the
// dialog's call has returned, and `join()` waits for the answering thread.
class answerer {
 public:
  answerer(const char* caption, std::string typed, std::string keys) {
    const DWORD dialog_thread = GetCurrentThreadId();
    thread_ = std::thread([this, caption, typed, keys, dialog_thread] {
      HWND window = wait_for_window(caption);
      if (window == nullptr) {
        ADD_FAILURE() << "no window \"" << caption << "\" appeared";
      } else {
        orvo_test::place_on_top(window, 200, 150);
        orvo_test::click_at(window, 60, 10);
        if (!typed.empty()) orvo_test::type_text(typed);
        orvo_test::press(keys);
        const DWORD start = GetTickCount();
        while (IsWindow(window) && !returned_ && GetTickCount() - start < test_deadline::ms(20000)) Sleep(20);
        if (IsWindow(window) && !returned_) ADD_FAILURE() << "the dialog \"" << caption << "\" did not close on the keys";
      }
      while (!returned_) {
        EnumThreadWindows(dialog_thread, &cancel_shown, 0);
        Sleep(200);
      }
    });
  }
  ~answerer() {
    if (thread_.joinable()) join();
  }
  answerer(const answerer&) = delete;
  answerer& operator=(const answerer&) = delete;
  void done() { returned_ = true; }
  void join() {
    done();
    thread_.join();
  }

 private:
  std::atomic<bool> returned_{false};
  std::thread thread_;
};

std::wstring wide(const std::string& utf8) {
  std::wstring w(utf8.size() + 1, L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &w[0], static_cast<int>(w.size()));
  w.resize(n > 0 ? static_cast<std::size_t>(n) - 1 : 0);
  return w;
}

// A fresh folder whose name has letters beyond ASCII, as UTF-8.
std::string scratch_folder() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"orvo dialogs Caf\u00e9 \u00fc " + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  const int n = WideCharToMultiByte(CP_UTF8, 0, folder.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, folder.c_str(), -1, &result[0], n, nullptr, nullptr);
  result.resize(static_cast<std::size_t>(n) - 1);
  return result;
}

struct box_case {
  const char* keys;
  unsigned style;
  int answer;
};

class orvo_message_box : public ::testing::TestWithParam<box_case> {};

TEST_P(orvo_message_box, returns_the_button_the_user_chose) {
  const box_case c = GetParam();
  answerer keys("orvo question", "", c.keys);
  const int answer = orvo::message_box(orvo::wnd<orvo::window_top>(), "Save the changes?", "orvo question", c.style);
  keys.join();
  EXPECT_EQ(answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(keys, orvo_message_box,
                         ::testing::Values(box_case{"n", MB_YESNO, IDNO}, box_case{"Return", MB_YESNO, IDYES},
                                           box_case{"Escape", MB_OKCANCEL, IDCANCEL}));

// Under wine64 on Xvfb the file dialog of a 64-bit program raised an X BadWindow error and
// never answered the keys (measured here). The 32-bit one answers on an idle machine, but on a
// loaded one its first showing in a new Wine prefix now and then took neither the keys nor a
// posted IDCANCEL, and the program waited in the dialog until CTest's limit: so these run
// only when ORVO_TEST_FILE_DIALOGS=1 is set.
#if defined(_WIN64)
#define SKIP_UNDER_WINE64() GTEST_SKIP() << "the 64-bit file dialog does not answer under wine64 on Xvfb here"
#else
#define SKIP_UNDER_WINE64()                                                                      \
  do {                                                                                           \
    const char* wanted = std::getenv("ORVO_TEST_FILE_DIALOGS");                                  \
    if (wanted == nullptr || std::string(wanted) != "1")                                         \
      GTEST_SKIP() << "the file dialog can hang under Wine on a loaded machine; "                \
                      "ORVO_TEST_FILE_DIALOGS=1 runs this test";                                 \
  } while (false)
#endif

TEST(orvo_file_dialogs, open_returns_the_chosen_file_as_a_utf8_path) {
  SKIP_UNDER_WINE64();
  const std::string folder = scratch_folder();
  const std::string file = folder + "\\plan.tasks";
  HANDLE made = CreateFileW(wide(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(made, INVALID_HANDLE_VALUE);
  CloseHandle(made);

  orvo::file_dialog_options options;
  options.title = "orvo open test";
  options.filters = {{"Task lists", "*.tasks"}, {"All files", "*.*"}};
  options.folder = folder;
  answerer keys("orvo open test", "plan.tasks", "Return");
  const std::string chosen = orvo::open_file_dialog(orvo::wnd<orvo::window_top>(), options);
  keys.join();
  EXPECT_EQ(chosen, file);
  DeleteFileW(wide(file).c_str());
  RemoveDirectoryW(wide(folder).c_str());
}

TEST(orvo_file_dialogs, save_adds_the_default_extension_and_cancel_gives_an_empty_path) {
  SKIP_UNDER_WINE64();
  const std::string folder = scratch_folder();
  orvo::file_dialog_options options;
  options.title = "orvo save test";
  options.filters = {{"Task lists", "*.tasks"}};
  options.folder = folder;
  options.default_extension = "tasks";
  answerer keys("orvo save test", "new list", "Return");
  const std::string chosen = orvo::save_file_dialog(orvo::wnd<orvo::window_top>(), options);
  keys.join();
  EXPECT_EQ(chosen, folder + "\\new list.tasks");

  options.title = "orvo cancel test";
  answerer cancel("orvo cancel test", "", "Escape");
  EXPECT_EQ(orvo::save_file_dialog(orvo::wnd<orvo::window_top>(), options), "");
  cancel.join();
  RemoveDirectoryW(wide(folder).c_str());
}

}  // namespace
