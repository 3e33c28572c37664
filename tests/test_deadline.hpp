#pragma once
// Deadlines of the tests' waits (for a window, a file, a process, a thread), stretched on a
// machine with few cores or a high load. The test runner (cmake/run_test_program.sh) sets
// TEST_DEADLINE_SCALE from the cores and the load average (deadline_scale, scripts/env.sh);
// where it is not set, as in a program started by hand, the deadlines are the ones written.
#include <cstdlib>

namespace test_deadline {

inline unsigned long scale() {
  static const unsigned long value = [] {
    const char* text = std::getenv("TEST_DEADLINE_SCALE");
    if (text == nullptr) return 1ul;
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(text, &end, 10);
    return end != text && *end == '\0' && parsed >= 1 && parsed <= 100 ? parsed : 1ul;
  }();
  return value;
}

// A deadline of `milliseconds` on an idle machine, on this one.
inline unsigned long ms(unsigned long milliseconds) { return milliseconds * scale(); }

}  // namespace test_deadline
