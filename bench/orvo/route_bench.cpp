// How many messages per second the library routes to a registered control, against the
// same control without the library.
//
//   library, typed event   SendMessageA(button, WM_TIMER): made into window_top::ev::timer,
//                          its list run (application handler + default handler), then the
//                          button's own procedure, as default processing
//   library, notification  SendMessageA(parent, WM_COMMAND BN_CLICKED): button::ev::clicked
//                          on the button's list, then reflected to the parent's catch-all list
//   plain                  SendMessageA(button, WM_TIMER) to a button of an unhooked thread
//                          that the library never sees
//   GetDlgItem             the child lookup every WM_COMMAND / WM_NOTIFY needs (it bounds
//                          the notification figure under Wine)
#include <windows.h>

#include <cstdio>
#include <thread>

#include "orvo/controls/button.hpp"
#include "orvo/core/form.hpp"
#include "orvo/core/dispatch.hpp"

namespace {

using W = orvo::handle_events::window_top;

double seconds_now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Messages per second of `count` sends, best of three rounds.
template <class Send>
double rate(Send send, int count) {
  double best = 0;
  for (int round = 0; round < 3; ++round) {
    const double start = seconds_now();
    for (int i = 0; i < count; ++i) send(i);
    const double elapsed = seconds_now() - start;
    if (elapsed > 0 && count / elapsed > best) best = count / elapsed;
  }
  return best;
}

HWND make_button(HWND parent, int id) {
  return CreateWindowExA(0, "BUTTON", "b", WS_CHILD | BS_PUSHBUTTON, 0, 0, 50, 20, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

}  // namespace

int main() {
  const int count = 200000;

  orvo::wnd_init init;
  init.style = WS_OVERLAPPED;
  orvo::wnd<orvo::window_top> parent = orvo::new_window<orvo::window_base>("STATIC", init);
  const HWND button_handle = make_button(parent.handle(), 100);
  orvo::wnd<orvo::ctrl::button> button = orvo::wnd_cast<orvo::ctrl::button>(orvo::window_from_handle(button_handle));

  long timers = 0, clicks = 0, reflected = 0;
  orvo::add_handler<W::ev::timer>(button, [&timers](const W::ev::timer&) { ++timers; });
  orvo::add_handler<orvo::ctrl::button::ev::clicked>(button,
                                                     [&clicks](const orvo::ctrl::button::ev::clicked&) { ++clicks; });
  orvo::add_handler<orvo::ev::base>(parent, [&reflected](const orvo::ev::base&) { ++reflected; });

  const double typed = rate([&](int i) { SendMessageA(button_handle, WM_TIMER, 7, i); }, count);
  const WPARAM clicked = MAKEWPARAM(100, BN_CLICKED);
  const double notification =
      rate([&](int) { SendMessageA(parent.handle(), WM_COMMAND, clicked, reinterpret_cast<LPARAM>(button_handle)); },
           count);

  // The target lookup every WM_COMMAND and WM_NOTIFY needs; under Wine a server round trip.
  const double dialog_item = rate([&](int) { GetDlgItem(parent.handle(), 100); }, count);

  // The same kind of control in a thread whose windows the library never sees.
  double plain = 0;
  std::thread unhooked([&plain, count] {
    HWND plain_parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND plain_button = make_button(plain_parent, 100);
    plain = rate([&](int i) { SendMessageA(plain_button, WM_TIMER, 7, i); }, count);
    DestroyWindow(plain_parent);
  });
  unhooked.join();

  std::printf("messages per call batch: %d (best of 3)\n", count);
  std::printf("library, typed event (WM_TIMER to a button):      %10.0f messages/s\n", typed);
  std::printf("library, notification (BN_CLICKED, reflected):    %10.0f messages/s\n", notification);
  std::printf("plain Win32 (WM_TIMER to a button, no library):   %10.0f messages/s\n", plain);
  std::printf("GetDlgItem alone (target lookup of a notification): %8.0f calls/s\n", dialog_item);
  std::printf("ratio plain / library typed event:                %10.2f\n", typed > 0 ? plain / typed : 0.0);
  std::printf("ratio plain / library notification:               %10.2f\n", notification > 0 ? plain / notification : 0.0);
  std::printf("handlers called: %ld timer, %ld clicked, %ld catch-all\n", timers, clicks, reflected);
  DestroyWindow(parent.handle());
  return 0;
}
