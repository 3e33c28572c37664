#pragma once
// The trace of the export calls in "c:\rc_log.txt".
//
// One record is one temporary rc_stream: stream text into it, and when it is destroyed at the
// end of the statement the text and a line feed are appended to the log file in text mode
// (the line feed reaches the disk as CR LF):
//
//     rc_stream() << "add monitor " << path;
//
// A record that cannot be written is lost without a report; the destructor never fails.
#include <sstream>
#include <string>

namespace formgen {

// Fixed; the root of drive C:.
extern const char* const log_file_path;

class rc_stream : public std::ostringstream {
public:
    rc_stream() = default;
    rc_stream(const rc_stream&) = delete;
    rc_stream& operator=(const rc_stream&) = delete;
    ~rc_stream() override;
};

}  // namespace formgen
