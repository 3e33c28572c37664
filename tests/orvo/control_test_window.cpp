/*
 * Gives each test its own hidden top-level window and creates visible children of any window class
 * inside it. The window class is registered once, on first use, and shared by all later objects.
 * Destroying the object destroys the window and with it the children, so handles returned by add()
 * must not be used afterwards. Failure to create either kind of window throws.
 */
#include "control_test_window.hpp"

#include <commctrl.h>

#include <stdexcept>

namespace orvo_test {

namespace {

// The lambda runs only for the first call, since a static local is initialised once. The returned
// name is a string literal and stays valid.
const char* test_window_class() {
  static const char* const name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // Windows expects a system color index plus 1 here, so that index 0 is not taken for a null
    // brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "orvo_control_test_window";
    RegisterClassA(&wc);
    return wc.lpszClassName;
  }();
  return name;
}

}  // namespace

control_test_window::control_test_window() {
  INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&init);
  // Not shown: under Wine without a window manager, destroying a shown top-level window
  // waits two seconds for the X server. The controls in it are real all the same.
  window_ = CreateWindowExA(0, test_window_class(), "control test", WS_OVERLAPPEDWINDOW,
                            20, 20, 640, 480, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window_) throw std::runtime_error("could not create the test window");
}

control_test_window::~control_test_window() { DestroyWindow(window_); }

HWND control_test_window::add(const char* window_class, DWORD style, const std::string& text, RECT place,
                              DWORD extended_style) {
  // The RECT holds edges while Windows wants a size: {10, 10, 410, 210} becomes 400 by 200.
  HWND child = CreateWindowExA(extended_style, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                               place.left, place.top, place.right - place.left, place.bottom - place.top,
                               window_, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!child) throw std::runtime_error(std::string("could not create a child of class ") + window_class);
  // Windows puts a new child at the top of the Z order. The flags leave position, size and
  // activation alone, so only the order changes.
  SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return child;
}

}  // namespace orvo_test
