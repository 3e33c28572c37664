// The program the test runner's tests run (runner_test.sh): a Google Test program with one
// test that behaves as the environment asks.
//   PROBE_CRASH_AT_EXIT=1  a static object's destructor writes through a null pointer, after
//                          main has returned and every test has passed
//   PROBE_FAIL=1           the test fails
//   PROBE_CRASH_IN_TEST=1  the test writes through a null pointer
//   PROBE_EXIT_IN_TEST=1   the test ends the program with status 0 before it is over
//   PROBE_LATE_THREADS=N   the test starts N threads as its last act (each waits for ever), as
//                          Google Test does for a thread's first thread-local value
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

bool asked(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && std::strcmp(value, "1") == 0;
}

volatile int* volatile nowhere = nullptr;

DWORD WINAPI wait_for_ever(void* event) {
  WaitForSingleObject(static_cast<HANDLE>(event), INFINITE);
  return 0;
}

struct crash_on_destruction {
  ~crash_on_destruction() {
    if (asked("PROBE_CRASH_AT_EXIT")) *nowhere = 1;
  }
};
crash_on_destruction crash;

TEST(runner_probe, behaves_as_asked) {
  if (asked("PROBE_EXIT_IN_TEST")) std::exit(0);
  if (asked("PROBE_CRASH_IN_TEST")) *nowhere = 1;
  EXPECT_FALSE(asked("PROBE_FAIL")) << "failing as asked";
  const char* late = std::getenv("PROBE_LATE_THREADS");
  const int late_threads = late != nullptr ? std::atoi(late) : 0;
  const HANDLE never = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  for (int i = 0; i < late_threads; ++i) CloseHandle(CreateThread(nullptr, 0, &wait_for_ever, never, 0, nullptr));
}

}  // namespace
