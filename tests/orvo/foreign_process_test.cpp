// A window of another process: the registry wraps it, but subclassing refuses it once with
// "cannot subclass a window created by another process"; the wrapper stays registered
// (without subclassing, default handlers or on_init) and is returned from then on.
#include <gtest/gtest.h>

#include <string>

#include "form_fixture.hpp"
#include "orvo/core/window_proc.hpp"
#include "orvo/core/registered_messages.hpp"
#include "test_deadline.hpp"

using namespace orvo;

namespace {

class second_process {
 public:
  explicit second_process(const std::string& title) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string program(path);
    program = program.substr(0, program.find_last_of('\\') + 1) + "orvo_foreign_window.exe";
    std::string command = "\"" + program + "\" " + title;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    started_ = CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process_) != FALSE;
    const DWORD start = GetTickCount();
    while (started_ && window_ == nullptr && GetTickCount() - start < test_deadline::ms(10000)) {
      window_ = FindWindowA(nullptr, title.c_str());
      if (window_ == nullptr) Sleep(10);
    }
  }
  ~second_process() {
    if (!started_) return;
    if (window_ != nullptr) PostMessageA(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  HWND window() const { return window_; }
  DWORD id() const { return process_.dwProcessId; }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

}  // namespace

TEST(orvo_foreign_process, a_window_of_another_process_throws_once_then_is_returned) {
  // The process id keeps the title distinct from that of another test run at the same time, since
  // the window is found by title alone.
  const std::string title = "orvo foreign " + std::to_string(GetCurrentProcessId());
  second_process other(title);
  ASSERT_NE(other.window(), nullptr) << "the second process did not show its window";
  const HWND foreign = other.window();
  DWORD owner = 0;
  GetWindowThreadProcessId(foreign, &owner);
  ASSERT_NE(owner, GetCurrentProcessId());

  try {
    window_from_handle(foreign);
    FAIL() << "a window of another process was subclassed";
  } catch (const orvo::exception& e) {
    EXPECT_STREQ(e.what(), "cannot subclass a window created by another process");
  }
  // Registration has to survive the exception, as the calls below rely on finding the wrapper
  // already there.
  EXPECT_TRUE(window_registry::instance().is_registered(foreign));
  wnd<window_top> wrapper;
  ASSERT_NO_THROW(wrapper = window_from_handle(foreign));
  EXPECT_EQ(window_from_handle(foreign), wrapper);
  EXPECT_EQ(wrapper->process_id.get(), static_cast<std::uint64_t>(owner));
  EXPECT_EQ(wrapper->text.get(), title);
  // Not subclassed, no default handlers: the move list holds nothing.
  EXPECT_EQ(window_registry::instance().get_old_procs(foreign).window_proc, 0);
  EXPECT_NE(GetWindowLongPtrA(foreign, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&wnd_proc));
  EXPECT_TRUE(wrapper->lists[handle_events::window_top::ev::move::list_position]->empty());
}

TEST(orvo_foreign_process, two_processes_obtain_the_same_registered_message_ids) {
  const std::string title = "orvo ids " + std::to_string(GetCurrentProcessId());
  second_process other(title);
  ASSERT_NE(other.window(), nullptr);
  // The second process stores its ids right after creating the window.
  HANDLE menu = nullptr;
  const DWORD start = GetTickCount();
  while ((menu = GetPropA(other.window(), "orvo_menu")) == nullptr && GetTickCount() - start < test_deadline::ms(5000))
    Sleep(10);
  EXPECT_EQ(static_cast<UINT>(reinterpret_cast<UINT_PTR>(menu)), menu_message);
  EXPECT_EQ(static_cast<UINT>(reinterpret_cast<UINT_PTR>(GetPropA(other.window(), "orvo_new_event"))),
            new_event_message);
}
