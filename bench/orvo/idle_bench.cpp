// The CPU an idle program costs under Wine: one dialog (an edit, a button, a list view) left
// alone for a number of seconds, shown by orvo (new_ and run_until) or by plain Win32
// (CreateDialogParamA and a GetMessageA / IsDialogMessageA loop). Each mode runs on a thread
// of its own; the process's CPU time (user + kernel, GetProcessTimes) over the idle span is
// printed. idle_bench.sh runs both modes in one go, adds the Wine server's CPU time and
// prints the ratio.
//
//   idle_bench.exe orvo|plain [SECONDS]
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "orvo/core/form.hpp"
#include "orvo/core/message_loop.hpp"

namespace {

const int dialog_id = 101;
const UINT_PTR end_timer = 1;

double process_cpu_ms() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto ticks = [](const FILETIME& t) {
    return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
  };
  return (ticks(kernel) + ticks(user)) / 10000.0;
}

struct idle_form : orvo::form {
  static constexpr int dialog_id = ::dialog_id;
};

// The idle span: from once the dialog is up and its first messages are handled to the end
// timer, which then destroys the dialog (the destruction is not part of the span).
double cpu_start = 0, cpu_end = 0;
DWORD tick_start = 0, tick_end = 0;
HWND dialog_to_end = nullptr;

void CALLBACK end_idle(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  cpu_end = process_cpu_ms();
  tick_end = GetTickCount();
  DestroyWindow(dialog_to_end);
}

void idle_for(HWND dialog, int seconds) {
  dialog_to_end = dialog;
  cpu_start = process_cpu_ms();
  tick_start = GetTickCount();
  SetTimer(nullptr, 0, static_cast<UINT>(seconds * 1000), &end_idle);
}

void print(const char* mode) {
  const double cpu = cpu_end - cpu_start;
  const double seconds = (tick_end - tick_start) / 1000.0;
  std::printf("%s: %.2f s idle, %.1f ms CPU, %.2f%% of a core\n", mode, seconds, cpu,
              seconds > 0 ? cpu / (seconds * 10.0) : 0.0);
}

void settle() {
  MSG message;
  for (int i = 0; i < 50; ++i) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(10);
  }
}

void run_orvo(int seconds) {
  orvo::wnd<orvo::window_top> form = orvo::new_<idle_form>();
  settle();
  idle_for(form.handle(), seconds);
  orvo::run_until(form, orvo::ev::destroy());
  print("orvo  (new_, run_until)");
}

INT_PTR CALLBACK plain_dialog_proc(HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return message == WM_INITDIALOG;
}

void run_plain(int seconds) {
  const HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(dialog_id), nullptr,
                                         &plain_dialog_proc, 0);
  settle();
  idle_for(dialog, seconds);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  print("plain (CreateDialogParamA, GetMessageA loop)");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (std::strcmp(argv[1], "orvo") != 0 && std::strcmp(argv[1], "plain") != 0)) {
    std::fprintf(stderr, "usage: idle_bench orvo|plain [SECONDS]\n");
    return 2;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
  INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&init);
  // A thread of its own for either mode: the main thread's creation hooks, installed when the
  // library starts, are not part of the plain program.
  std::thread mode(std::strcmp(argv[1], "orvo") == 0 ? &run_orvo : &run_plain, seconds);
  mode.join();
  std::fflush(stdout);
  return 0;
}
