// Real input for the orvo tests: xdotool, started as a Unix program from the test (Wine runs
// it directly), moves the X pointer, clicks and presses keys on the display the test runs on,
// so the input reaches the windows through the X server and Wine as a person's would.
//
// Programs that use real input share one CTest resource lock (see CMakeLists.txt): two of
// them at once would take the pointer and the keyboard focus from each other.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace orvo_test {

// Runs the commands under /bin/sh and waits until they have ended; false when they could not
// be started, failed, or did not end within 10 s.
bool run_shell(const std::string& commands);
// Runs xdotool with the arguments and waits until it has ended, as run_shell.
bool run_xdotool(const std::string& arguments);

// A real left click at the centre of the window (or at an offset from its top-left corner),
// once the X server shows the window's top-level window under the pointer.
bool click(HWND window);
bool click_at(HWND window, int x, int y);
// A real left click on the middle of a row of a list view (report view).
bool click_list_row(HWND list, int row);
// Real key presses, xdotool key names: "Tab", "shift+Tab", "Return", "Escape", "alt+s".
bool press(const std::string& keys);
// Real typing of the text.
bool type_text(const std::string& text);

// Pumps the thread's messages until the condition holds or `milliseconds` have passed (times
// the deadline scale of a loaded machine, test_deadline.hpp); returns the condition's last value.
bool pump_until(const std::function<bool()>& condition, DWORD milliseconds = 5000);

// Puts a top-level window at (x, y), above the windows of the other test programs.
void place_on_top(HWND window, int x, int y);

}  // namespace orvo_test
