#include "real_input.hpp"

#include <commctrl.h>

#include "form_fixture.hpp"
#include "test_deadline.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace orvo_test {

// Wine starts a Unix program for CreateProcessA but gives no handle of it (hProcess is null, a
// wait on it fails at once), so nothing would tell when xdotool is done: the next input could
// overtake this one (a click before the typed text). xdotool runs under /bin/sh instead, which
// writes xdotool's exit status into a marker file once it has ended; the marker is awaited.
bool run_shell(const std::string& commands) {
  static std::atomic<unsigned> serial{0};
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);  // with the process id: unique among the Wine prefixes here
  const std::string marker = "/tmp/orvo_xdotool_" + std::to_string(GetCurrentProcessId()) + "_" +
                             std::to_string(now.QuadPart) + "_" + std::to_string(serial++);
  std::string windows_marker = "Z:" + marker;
  std::replace(windows_marker.begin(), windows_marker.end(), '/', '\\');
  DeleteFileA(windows_marker.c_str());
  // The command line reaches sh as Windows splits one: a quote inside the script is \".
  std::string script = "{ " + commands + "; }; echo $? > " + marker + ".tmp && mv " + marker + ".tmp " + marker;
  std::string quoted;
  for (char c : script) {
    if (c == '"') quoted += '\\';
    quoted += c;
  }
  std::string command = "Z:\\bin\\sh -c \"" + quoted + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  if (process.hThread) CloseHandle(process.hThread);
  if (process.hProcess) CloseHandle(process.hProcess);
  const DWORD start = GetTickCount();
  while (GetFileAttributesA(windows_marker.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (GetTickCount() - start > test_deadline::ms(10000)) return false;
    Sleep(5);
  }
  char status[16] = {};
  const HANDLE file = CreateFileA(windows_marker.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  DWORD read = 0;
  if (file != INVALID_HANDLE_VALUE) {
    ReadFile(file, status, sizeof(status) - 1, &read, nullptr);
    CloseHandle(file);
  }
  DeleteFileA(windows_marker.c_str());
  return status[0] == '0';
}

bool run_xdotool(const std::string& arguments) { return run_shell("/usr/bin/xdotool " + arguments); }

bool click_at(HWND window, int x, int y) {
  RECT r{};
  GetWindowRect(window, &r);
  const std::string at = std::to_string(r.left + x) + " " + std::to_string(r.top + y);
  // Wine's X11 driver keeps the X window of a top-level window as this property. A window just
  // shown or raised may not be on the X server's screen yet on a loaded machine, and a click
  // then lands on whatever was there before: the pointer is moved until the X server reports
  // it over the window (for up to 2 s, longer on a loaded machine), and only then pressed; a
  // click that goes ahead without it says where the pointer was.
  const auto x_window =
      reinterpret_cast<std::uintptr_t>(GetPropA(GetAncestor(window, GA_ROOT), "__wine_x11_whole_window"));
  if (x_window == 0) return run_xdotool("mousemove " + at + " click 1");
  const std::string target = std::to_string(x_window);
  return run_shell("for i in $(seq " + std::to_string(test_deadline::ms(40)) + "); do /usr/bin/xdotool mousemove " +
                   at + "; under=$(/usr/bin/xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'); [ \"$under\" = " +
                   target + " ] && break; sleep 0.05; done; [ \"$under\" = " + target +
                   " ] || echo \"click at " + at + ": the pointer is over X window $under, not " + target +
                   "; clicking all the same\" >&2; /usr/bin/xdotool click 1");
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
    if (GetTickCount() - start > test_deadline::ms(milliseconds)) return false;
    Sleep(5);
  }
}

void place_on_top(HWND window, int x, int y) {
  SetWindowPos(window, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

}  // namespace orvo_test
