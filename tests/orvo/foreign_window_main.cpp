// A second process for the orvo tests: shows one top-level window titled by its command
// line ("orvo foreign window" when empty) and runs until that window is destroyed or
// 30 seconds (times the deadline scale of a loaded machine, test_deadline.hpp) have passed. The window's properties "orvo_menu" and "orvo_new_event" hold the
// message ids the library obtained in this process.
#include <windows.h>

#include <string>

#include "orvo/core/registered_messages.hpp"
#include "test_deadline.hpp"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
  const std::string title = (command_line != nullptr && *command_line != '\0') ? command_line : "orvo foreign window";
  HWND window = CreateWindowExA(0, "STATIC", title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
                                nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  SetPropA(window, "orvo_menu", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(orvo::menu_message)));
  SetPropA(window, "orvo_new_event", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(orvo::new_event_message)));
  const DWORD start = GetTickCount();
  MSG message;
  while (IsWindow(window) && GetTickCount() - start < test_deadline::ms(30000)) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(5);
  }
  return 0;
}
