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
//   plain notification     SendMessageA(parent, WM_COMMAND BN_CLICKED) to a plain window
//                          procedure of an unhooked thread that takes the control from lParam
//   plain + GetDlgItem     the same procedure, finding the control by its id instead
//   GetDlgItem             the child lookup by id alone (under Wine a round trip to the
//                          Wine server, which the library makes only for a notification that
//                          names no window it holds)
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

// The plain parent: counts each WM_COMMAND from the control it names, taken from lParam or,
// once `plain_by_id` is set, looked up by its id.
HWND plain_control = nullptr;
bool plain_by_id_lookup = false;
long plain_counted = 0;
LRESULT CALLBACK plain_parent_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_COMMAND) {
    const HWND control = plain_by_id_lookup ? GetDlgItem(window, LOWORD(wparam)) : reinterpret_cast<HWND>(lparam);
    if (control == plain_control) ++plain_counted;
    return 0;
  }
  return DefWindowProcA(window, msg, wparam, lparam);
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
  double plain = 0, plain_notification = 0, plain_by_id = 0;
  std::thread unhooked([&] {
    HWND plain_parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND plain_button = make_button(plain_parent, 100);
    plain = rate([&](int i) { SendMessageA(plain_button, WM_TIMER, 7, i); }, count);
    WNDCLASSA plain_class{};
    plain_class.lpfnWndProc = plain_parent_proc;
    plain_class.hInstance = GetModuleHandleA(nullptr);
    plain_class.lpszClassName = "route_bench_plain_parent";
    RegisterClassA(&plain_class);
    HWND notified = CreateWindowExA(0, plain_class.lpszClassName, "", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                    plain_class.hInstance, nullptr);
    HWND notifying = make_button(notified, 100);
    plain_control = notifying;
    plain_notification = rate(
        [&](int) { SendMessageA(notified, WM_COMMAND, clicked, reinterpret_cast<LPARAM>(notifying)); }, count);
    plain_by_id_lookup = true;
    plain_by_id = rate(
        [&](int) { SendMessageA(notified, WM_COMMAND, clicked, reinterpret_cast<LPARAM>(notifying)); }, count);
    DestroyWindow(notified);
    DestroyWindow(plain_parent);
  });
  unhooked.join();

  std::printf("messages per call batch: %d (best of 3)\n", count);
  std::printf("library, typed event (WM_TIMER to a button):      %10.0f messages/s\n", typed);
  std::printf("library, notification (BN_CLICKED, reflected):    %10.0f messages/s\n", notification);
  std::printf("plain Win32 (WM_TIMER to a button, no library):   %10.0f messages/s\n", plain);
  std::printf("plain notification (control from lParam):        %10.0f messages/s\n", plain_notification);
  std::printf("plain notification + GetDlgItem (control by id):  %10.0f messages/s\n", plain_by_id);
  std::printf("GetDlgItem alone (lookup of a child by its id):   %10.0f calls/s\n", dialog_item);
  std::printf("ratio plain / library typed event:                %10.2f\n", typed > 0 ? plain / typed : 0.0);
  std::printf("ratio plain notification / library notification:  %10.2f\n",
              notification > 0 ? plain_notification / notification : 0.0);
  std::printf("handlers called: %ld timer, %ld clicked, %ld catch-all; plain: %ld\n", timers, clicks, reflected,
              plain_counted);
  DestroyWindow(parent.handle());
  return 0;
}
