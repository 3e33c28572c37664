// A re-entrant lock over a Win32 critical section, usable with std::lock_guard.
// The registries and every window object own one, allocated on the heap.
#pragma once

#include <windows.h>

namespace orvo {
namespace detail {

class critical_section {
 public:
  critical_section() { InitializeCriticalSection(&section_); }
  ~critical_section() { DeleteCriticalSection(&section_); }
  critical_section(const critical_section&) = delete;
  critical_section& operator=(const critical_section&) = delete;

  void lock() { EnterCriticalSection(&section_); }
  void unlock() { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};

}  // namespace detail
}  // namespace orvo
