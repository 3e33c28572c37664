// The test programs' main: Google Test's run, and then, on Windows, a wait until every thread
// the program started is past its start (thread_starts.hpp says why), so that the process does
// not end while one is still being set up.
#include "thread_starts.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "test_deadline.hpp"

#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <set>

namespace thread_starts {
namespace {

// The threads that have started: the ones seen in their DLL_THREAD_ATTACH notice and not yet
// in their DLL_THREAD_DETACH one, and the ones that ran before main. Plain Win32 and made on
// first use: a thread's notice may come before the program's static objects are made, and
// notices come until the end (the set is never destroyed).
SRWLOCK started_lock = SRWLOCK_INIT;
std::set<unsigned long>* started_ids = nullptr;  // under started_lock

struct started_lock_guard {
  started_lock_guard() { AcquireSRWLockExclusive(&started_lock); }
  ~started_lock_guard() { ReleaseSRWLockExclusive(&started_lock); }
  std::set<unsigned long>& ids() {
    if (started_ids == nullptr) started_ids = new std::set<unsigned long>;
    return *started_ids;
  }
};

// The threads of this process, this one excepted, as the system lists them.
std::vector<unsigned long> threads_of_this_process() {
  std::vector<unsigned long> threads;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return threads;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    if (entry.th32OwnerProcessID == GetCurrentProcessId() && entry.th32ThreadID != GetCurrentThreadId())
      threads.push_back(entry.th32ThreadID);
  CloseHandle(snapshot);
  return threads;
}

void NTAPI note_thread(PVOID, DWORD reason, PVOID) {
  if (reason != DLL_THREAD_ATTACH && reason != DLL_THREAD_DETACH) return;
  started_lock_guard g;
  if (reason == DLL_THREAD_ATTACH)
    g.ids().insert(GetCurrentThreadId());
  else
    g.ids().erase(GetCurrentThreadId());
}

}  // namespace

// The program's TLS callback: the system calls it in every thread's start and end, with the
// DLLs' notices (under the loader's lock, which ending the process takes first).
#if defined(__MINGW32__)
extern "C" {
__attribute__((section(".CRT$XLY"), used)) PIMAGE_TLS_CALLBACK test_main_thread_notice = &note_thread;
}
#elif defined(_MSC_VER)
#pragma comment(linker, "/INCLUDE:_tls_used")
#pragma comment(linker, "/INCLUDE:test_main_thread_notice")
#pragma section(".CRT$XLY", long, read)
extern "C" {
__declspec(allocate(".CRT$XLY")) extern const PIMAGE_TLS_CALLBACK test_main_thread_notice = &note_thread;
}
#endif

namespace {
void take_running_threads_as_started() {
  const std::vector<unsigned long> running = threads_of_this_process();
  started_lock_guard g;
  g.ids().insert(running.begin(), running.end());
}
}  // namespace

std::vector<unsigned long> starting_threads() {
  std::vector<unsigned long> threads = threads_of_this_process();
  started_lock_guard g;
  const std::set<unsigned long>& known = g.ids();
  threads.erase(std::remove_if(threads.begin(), threads.end(),
                               [&known](unsigned long id) { return known.count(id) != 0; }),
                threads.end());
  return threads;
}

bool wait_until_started(unsigned long milliseconds) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (starting_threads().empty()) return true;
    if (GetTickCount() - start >= milliseconds) return false;
    Sleep(1);
  }
}

}  // namespace thread_starts

#else

namespace thread_starts {
namespace {
void take_running_threads_as_started() {}
}  // namespace
std::vector<unsigned long> starting_threads() { return {}; }
bool wait_until_started(unsigned long) { return true; }
}  // namespace thread_starts

#endif

int main(int argc, char** argv) {
  thread_starts::take_running_threads_as_started();
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // A thread that never gets going (one made suspended and never resumed) does not hold the
  // program for longer.
  const unsigned long deadline = test_deadline::ms(10000);
  if (!thread_starts::wait_until_started(deadline)) {
    const std::vector<unsigned long> left = thread_starts::starting_threads();
    std::fprintf(stderr, "test main: %u thread(s) had not started %lu ms after the tests; ending anyway\n",
                 static_cast<unsigned>(left.size()), deadline);
  }
  return result;
}
