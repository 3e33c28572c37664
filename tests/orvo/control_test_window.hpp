// A top-level window (not shown) for control tests, and children of any class created in it
// the way the dialog manager creates them: each new child goes to the bottom of the Z
// order, so the sibling order (GW_HWNDNEXT) is the creation order. The children are
// foreign windows to the library; their objects come from the registry's control factory.
#pragma once

#include <windows.h>

#include <string>

#include "orvo/core/window_registry.hpp"
#include "orvo/base/wnd.hpp"

namespace orvo_test {

class control_test_window {
 public:
  control_test_window();
  ~control_test_window();
  control_test_window(const control_test_window&) = delete;
  control_test_window& operator=(const control_test_window&) = delete;

  HWND handle() const { return window_; }

  // Creates a child (WS_CHILD | WS_VISIBLE | style) and returns its window handle.
  HWND add(const char* window_class, DWORD style, const std::string& text = "",
           RECT place = RECT{10, 10, 410, 210}, DWORD extended_style = 0);

  // The same, as the control object of class T the library made for it.
  template <class T>
  orvo::wnd<T> add_control(const char* window_class, DWORD style, const std::string& text = "",
                           RECT place = RECT{10, 10, 410, 210}, DWORD extended_style = 0) {
    return orvo::wnd_cast<T>(
        orvo::window_from_handle(add(window_class, style, text, place, extended_style)));
  }

 private:
  HWND window_ = nullptr;
};

}  // namespace orvo_test
