#include "real_input.hpp"

#include <commctrl.h>

#include "form_fixture.hpp"

namespace orvo_test {

bool run_xdotool(const std::string& arguments) {
  std::string command = "Z:\\usr\\bin\\xdotool " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool click_at(HWND window, int x, int y) {
  RECT r{};
  GetWindowRect(window, &r);
  return run_xdotool("mousemove " + std::to_string(r.left + x) + " " + std::to_string(r.top + y) + " click 1");
}

bool click(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return click_at(window, (r.right - r.left) / 2, (r.bottom - r.top) / 2);
}

bool click_list_row(HWND list, int row) {
  RECT item{LVIR_LABEL, 0, 0, 0};
  if (!SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item))) return false;
  POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &centre);
  RECT window{};
  GetWindowRect(list, &window);
  return click_at(list, centre.x - window.left, centre.y - window.top);
}

bool press(const std::string& keys) { return run_xdotool("key --delay 30 " + keys); }

bool type_text(const std::string& text) { return run_xdotool("type --delay 30 \"" + text + "\""); }

bool pump_until(const std::function<bool()>& condition, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  for (;;) {
    pump_messages();
    if (condition()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(5);
  }
}

void place_on_top(HWND window, int x, int y) {
  SetWindowPos(window, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

}  // namespace orvo_test
