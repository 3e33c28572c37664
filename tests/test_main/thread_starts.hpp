#pragma once
// The threads of a test program that are still starting, and the wait for them that the test
// programs' main (test_main.cpp) does before the program ends.
//
// Under Wine (8.0) a process that ends while one of its threads is still being set up can die
// of SIGSEGV after main has returned: ending the process ends that thread with a signal while
// the thread still waits for the Wine server's answer to its start, before the thread has a
// state its signal handler can use, and the handler faults. Google Test starts such a thread
// itself: a thread's first thread-local value (its first SCOPED_TRACE, say) starts a thread that
// waits for that thread's end, so a test that ends with one ends the program while that thread
// starts. A thread that has got as far as its DLL_THREAD_ATTACH notices is past that point, and
// ending the process then is safe.
#include <vector>

namespace thread_starts {

// The threads of this process, this one excepted, that have not yet reached their
// DLL_THREAD_ATTACH notices (threads that ran before main are taken as started). Empty outside
// Windows.
std::vector<unsigned long> starting_threads();

// Waits until starting_threads() is empty, at most `milliseconds`; true if it got empty.
bool wait_until_started(unsigned long milliseconds);

}  // namespace thread_starts
