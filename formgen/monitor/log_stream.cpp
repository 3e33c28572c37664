#include "formgen/monitor/log_stream.hpp"

#include "formgen/file_system/file_system.hpp"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace formgen {

const char* const log_file_path = "c:\\rc_log.txt";

namespace {

// Every process that loads formgen appends to the one log. An append-only handle does not keep
// concurrent appends of several processes apart everywhere (under Wine two processes logging
// at once lost and tore records), so each record is appended under a named mutex that all
// of them share. Created once per process, never closed.
HANDLE log_mutex() {
    static const HANDLE mutex = CreateMutexA(nullptr, FALSE, "formgen rc_log.txt append");
    return mutex;
}

}  // namespace

void rc_stream::append(std::string_view text) noexcept {
    try {
        if (!lost_) text_.append(text.data(), text.size());
    } catch (...) {
        lost_ = true;   // a record cut short is not written
    }
}

rc_stream::~rc_stream() {
    try {
        if (lost_) return;
        text_ += '\n';
        const HANDLE mutex = log_mutex();
        // A writer that hangs for seconds does not stop the others for good.
        const DWORD wait = mutex ? WaitForSingleObject(mutex, 5000) : WAIT_FAILED;
        // One append per record, so records of different threads never interleave.
        fs::append_text(log_file_path, text_);
        if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) ReleaseMutex(mutex);
    } catch (...) {
        // The record is lost; logging never disturbs the caller.
    }
}

}  // namespace formgen
