// The program the test runner's tests run (runner_test.sh): a Google Test program with one
// test that behaves as the environment asks.
//   PROBE_CRASH_AT_EXIT=1  a static object's destructor writes through a null pointer, after
//                          main has returned and every test has passed
//   PROBE_FAIL=1           the test fails
//   PROBE_CRASH_IN_TEST=1  the test writes through a null pointer
//   PROBE_EXIT_IN_TEST=1   the test ends the program with status 0 before it is over
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

namespace {

bool asked(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && std::strcmp(value, "1") == 0;
}

volatile int* volatile nowhere = nullptr;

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
}

}  // namespace
