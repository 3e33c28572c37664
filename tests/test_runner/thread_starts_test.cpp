// The test programs' main waits, before the program ends, until every thread the program
// started is past its start (tests/test_main/thread_starts.hpp). Here: which threads count as
// still starting, on real threads of a program linked with that main, under Wine.
#include "thread_starts.hpp"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "test_deadline.hpp"

namespace {

bool listed(const std::vector<unsigned long>& threads, DWORD id) {
  return std::find(threads.begin(), threads.end(), id) != threads.end();
}

DWORD WINAPI wait_for_event(void* event) {
  WaitForSingleObject(static_cast<HANDLE>(event), INFINITE);
  return 0;
}

struct held_threads {
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::vector<HANDLE> handles;
  std::vector<DWORD> ids;
  held_threads(int count, DWORD flags) {
    for (int i = 0; i < count; ++i) {
      DWORD id = 0;
      const HANDLE thread = CreateThread(nullptr, 0, &wait_for_event, release, flags, &id);
      if (thread == nullptr) continue;
      handles.push_back(thread);
      ids.push_back(id);
    }
  }
  ~held_threads() {
    SetEvent(release);
    for (HANDLE thread : handles) {
      ResumeThread(thread);
      WaitForSingleObject(thread, INFINITE);
      CloseHandle(thread);
    }
    CloseHandle(release);
  }
};

}  // namespace

// A thread made suspended has not started (it is held before its DLL_THREAD_ATTACH notices)
// until it is resumed; the wait returns once it runs, and an ended thread is not listed.
TEST(thread_starts, a_thread_made_suspended_is_starting_until_resumed_and_the_wait_returns_once_it_runs) {
  held_threads threads(1, CREATE_SUSPENDED);
  ASSERT_EQ(threads.ids.size(), 1u);
  const DWORD id = threads.ids[0];
  EXPECT_TRUE(listed(thread_starts::starting_threads(), id));
  // Held: the wait runs out (a short deadline: no thread of the program can end it).
  EXPECT_FALSE(thread_starts::wait_until_started(200));
  EXPECT_TRUE(listed(thread_starts::starting_threads(), id));

  ResumeThread(threads.handles[0]);
  EXPECT_TRUE(thread_starts::wait_until_started(test_deadline::ms(10000)));
  EXPECT_FALSE(listed(thread_starts::starting_threads(), id));

  SetEvent(threads.release);
  ASSERT_EQ(WaitForSingleObject(threads.handles[0], test_deadline::ms(10000)), WAIT_OBJECT_0);
  EXPECT_FALSE(listed(thread_starts::starting_threads(), id));
}

// Many threads started at once, as the program's last act: the wait returns when every one
// runs, and none is left listed.
TEST(thread_starts, the_wait_returns_when_every_thread_started_at_once_runs) {
  held_threads threads(16, 0);
  ASSERT_EQ(threads.ids.size(), 16u);
  EXPECT_TRUE(thread_starts::wait_until_started(test_deadline::ms(10000)));
  const std::vector<unsigned long> starting = thread_starts::starting_threads();
  for (DWORD id : threads.ids) EXPECT_FALSE(listed(starting, id)) << id;
}
