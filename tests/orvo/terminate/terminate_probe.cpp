// A program on orvo that ends through std::terminate, in the way its one argument names:
//   uncaught      an orvo::exception leaves main
//   not_std       an int leaves main
//   no_exception  std::terminate() with no exception in flight
//   own_handler   the program's own handler, set with std::set_terminate, then an exception
//   restored      its own handler set and then std::set_terminate(nullptr), then an exception
// It makes a window first, so that it links the library's start-up as every windowed program
// does. check_terminate.cmake runs it and reads its status and its stderr.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "orvo/base/exception.hpp"
#include "orvo/core/form.hpp"

namespace {

[[noreturn]] void own_handler() {
  std::fputs("the program's own terminate handler ran\n", stderr);
  std::fflush(stderr);
  std::_Exit(5);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const char* mode = argv[1];
  orvo::wnd_init init;
  init.style = WS_OVERLAPPED;
  orvo::wnd<orvo::window_top> window = orvo::new_window<orvo::window_base>("STATIC", init);
  if (!window) return 2;
  if (std::strcmp(mode, "own_handler") == 0) {
    std::set_terminate(&own_handler);
  } else if (std::strcmp(mode, "restored") == 0) {
    std::set_terminate(&own_handler);
    std::set_terminate(nullptr);
  } else if (std::strcmp(mode, "no_exception") == 0) {
    std::terminate();
  } else if (std::strcmp(mode, "not_std") == 0) {
    throw 7;
  } else if (std::strcmp(mode, "uncaught") != 0) {
    return 2;
  }
  throw orvo::exception("the probe's window is gone");
}
