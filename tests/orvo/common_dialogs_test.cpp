// The message box, answered with real keys (xdotool through the X server), and the file
// dialogs, answered through their own controls, from a second thread while the test's thread
// runs the dialog's modal loop.
#include <gtest/gtest.h>

#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <atomic>
#include <cwchar>
#include <functional>
#include <string>
#include <thread>

#include "orvo/core/common_dialogs.hpp"
#include "orvo/core/window_registry.hpp"
#include "real_input.hpp"
#include "test_deadline.hpp"

namespace {

// The test's thread runs the dialog's modal loop; a second thread (the answerer) waits for the
// dialog's window on that thread, acts on it, and once the dialog's call has returned ends.

struct caption_search {
  const char* caption;
  HWND found;
};

BOOL CALLBACK find_caption(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<caption_search*>(data);
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  if (IsWindowVisible(window) && std::string(text) == search->caption) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// A dialog that is still there at the deadline, or that shows only after it, is cancelled, again
// and again until the dialog's call has returned, so that the test fails instead of waiting for
// ever in the dialog's loop.
BOOL CALLBACK cancel_shown(HWND window, LPARAM) {
  if (IsWindowVisible(window)) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  return TRUE;
}

// The answering thread of one dialog: `act` gets the dialog's top-level window (shown, on the
// test's thread, with the caption) and answers it; false when it could not. `done()` is called
// by the test's thread once the dialog's call has returned, and `join()` waits for the thread.
class answerer {
 public:
  using action = std::function<bool(HWND dialog)>;
  answerer(const char* caption, action act) {
    const DWORD dialog_thread = GetCurrentThreadId();
    thread_ = std::thread([this, caption, act, dialog_thread] {
      caption_search search{caption, nullptr};
      // The first file dialog of a process loads the shell's DLLs, which takes long on a
      // loaded machine: 20 s, stretched there.
      const DWORD start = GetTickCount();
      while (!returned_ && GetTickCount() - start < test_deadline::ms(20000)) {
        EnumThreadWindows(dialog_thread, &find_caption, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) break;
        Sleep(20);
      }
      HWND window = search.found;
      if (window == nullptr) {
        ADD_FAILURE() << "no window \"" << caption << "\" appeared";
      } else if (!act(window)) {
        ADD_FAILURE() << "could not answer the dialog \"" << caption << "\"";
      } else {
        const DWORD answered = GetTickCount();
        while (IsWindow(window) && !returned_ && GetTickCount() - answered < test_deadline::ms(20000)) Sleep(20);
        if (IsWindow(window) && !returned_) ADD_FAILURE() << "the dialog \"" << caption << "\" did not close on the answer";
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

// The message box takes real keys (xdotool through the X server): a click on its caption gives
// it the keyboard first.
answerer::action keys(std::string keys) {
  return [keys](HWND box) {
    orvo_test::place_on_top(box, 200, 150);
    orvo_test::click_at(box, 60, 10);
    return orvo_test::press(keys);
  };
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

std::wstring wide(const std::string& utf8) {
  std::wstring w(utf8.size() + 1, L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &w[0], static_cast<int>(w.size()));
  w.resize(n > 0 ? static_cast<std::size_t>(n) - 1 : 0);
  return w;
}

// A file dialog is answered through its own controls: once it shows the folder it was given
// (CDM_GETFOLDERPATH), the name goes into its file name box and its Open/Save button is pressed
// (the WM_COMMAND the button sends its dialog); an empty name presses Cancel. Keys typed through
// the X server would go to whatever window has the keyboard focus by then, which on a loaded
// machine is not always the dialog's box. Messages are sent with a time limit: a dialog whose
// thread is stuck fails the test instead of holding this thread.
bool send_within(HWND window, UINT message, WPARAM wparam, LPARAM lparam, DWORD_PTR* result) {
  return SendMessageTimeoutW(window, message, wparam, lparam, SMTO_NORMAL, test_deadline::ms(5000), result) != 0;
}

std::wstring folder_shown(HWND dialog) {
  std::wstring path(MAX_PATH * 4, L'\0');
  DWORD_PTR length = 0;
  if (!send_within(dialog, CDM_GETFOLDERPATH, path.size(), reinterpret_cast<LPARAM>(&path[0]), &length)) return {};
  path.resize(wcslen(path.c_str()));
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

answerer::action choose(const std::string& folder, const std::string& name) {
  return [folder, name](HWND dialog) {
    std::wstring wanted = wide(folder);
    while (!wanted.empty() && wanted.back() == L'\\') wanted.pop_back();
    const DWORD start = GetTickCount();
    std::wstring shown = folder_shown(dialog);
    while (lstrcmpiW(shown.c_str(), wanted.c_str()) != 0 && GetTickCount() - start < test_deadline::ms(20000)) {
      Sleep(20);
      shown = folder_shown(dialog);
    }
    EXPECT_EQ(lstrcmpiW(shown.c_str(), wanted.c_str()), 0) << "the dialog does not show the folder it was given";
    const int button_id = name.empty() ? IDCANCEL : IDOK;
    const HWND button = GetDlgItem(dialog, button_id);
    if (button == nullptr) return false;
    if (!name.empty()) {
      HWND name_box = GetDlgItem(dialog, cmb13);  // Explorer style: a combo box with an edit
      if (name_box == nullptr) name_box = GetDlgItem(dialog, edt1);
      if (name_box == nullptr) return false;
      DWORD_PTR set = 0;
      const std::wstring text = wide(name);
      if (!send_within(name_box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), &set)) return false;
      wchar_t typed[MAX_PATH] = {};
      DWORD_PTR length = 0;
      if (!send_within(name_box, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(typed), &length)) return false;
      EXPECT_EQ(std::wstring(typed), text) << "the file name box did not take the name";
    }
    return PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button_id, BN_CLICKED), reinterpret_cast<LPARAM>(button)) != 0;
  };
}

struct box_case {
  const char* keys;
  unsigned style;
  int answer;
};

class orvo_message_box : public ::testing::TestWithParam<box_case> {};

TEST_P(orvo_message_box, returns_the_button_the_user_chose) {
  const box_case c = GetParam();
  answerer answering("orvo question", keys(c.keys));
  const int answer = orvo::message_box(orvo::wnd<orvo::window_top>(), "Save the changes?", "orvo question", c.style);
  answering.join();
  EXPECT_EQ(answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(keys, orvo_message_box,
                         ::testing::Values(box_case{"n", MB_YESNO, IDNO}, box_case{"Return", MB_YESNO, IDYES},
                                           box_case{"Escape", MB_OKCANCEL, IDCANCEL}));

TEST(orvo_file_dialogs, open_returns_the_chosen_file_as_a_utf8_path) {
  const std::string folder = scratch_folder();
  const std::string file = folder + "\\plan.tasks";
  HANDLE made = CreateFileW(wide(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(made, INVALID_HANDLE_VALUE);
  CloseHandle(made);

  orvo::file_dialog_options options;
  options.title = "orvo open test";
  options.filters = {{"Task lists", "*.tasks"}, {"All files", "*.*"}};
  options.folder = folder;
  answerer answering("orvo open test", choose(folder, "plan.tasks"));
  const std::string chosen = orvo::open_file_dialog(orvo::wnd<orvo::window_top>(), options);
  answering.join();
  EXPECT_EQ(chosen, file);
  DeleteFileW(wide(file).c_str());
  RemoveDirectoryW(wide(folder).c_str());
}

TEST(orvo_file_dialogs, save_adds_the_default_extension_and_cancel_gives_an_empty_path) {
  const std::string folder = scratch_folder();
  orvo::file_dialog_options options;
  options.title = "orvo save test";
  options.filters = {{"Task lists", "*.tasks"}};
  options.folder = folder;
  options.default_extension = "tasks";
  answerer answering("orvo save test", choose(folder, "new list"));
  const std::string chosen = orvo::save_file_dialog(orvo::wnd<orvo::window_top>(), options);
  answering.join();
  EXPECT_EQ(chosen, folder + "\\new list.tasks");

  options.title = "orvo cancel test";
  answerer cancel("orvo cancel test", choose(folder, ""));
  EXPECT_EQ(orvo::save_file_dialog(orvo::wnd<orvo::window_top>(), options), "");
  cancel.join();
  RemoveDirectoryW(wide(folder).c_str());
}

}  // namespace
