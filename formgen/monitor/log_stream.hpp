#pragma once
// The trace of the export calls in "c:\rc_log.txt".
//
// One record is one temporary rc_stream: stream text into it, and when it is destroyed at the
// end of the statement the text and a line feed are appended to the log file in text mode
// (the line feed reaches the disk as CR LF):
//
//     rc_stream() << "add monitor " << path;
//
// The record is gathered in a string of its own: the library takes texts only (strings, C
// strings and views), and the iostreams and locale machinery of a string stream would add
// some 400 KB to formgen.dll for that. A record that cannot be written is lost without a
// report; the destructor never fails.
#include <string>
#include <string_view>

namespace formgen {

// Fixed; the root of drive C:.
extern const char* const log_file_path;

class rc_stream {
public:
    rc_stream() = default;
    rc_stream(const rc_stream&) = delete;
    rc_stream& operator=(const rc_stream&) = delete;
    ~rc_stream();

    // A null C string adds nothing.
    rc_stream& operator<<(const char* text) {
        if (text) append(text);
        return *this;
    }
    rc_stream& operator<<(const std::string& text) {
        append(text);
        return *this;
    }
    rc_stream& operator<<(std::string_view text) {
        append(text);
        return *this;
    }

    // The text streamed so far.
    const std::string& str() const { return text_; }

private:
    void append(std::string_view text) noexcept;

    std::string text_;
    bool lost_ = false;   // out of memory: the record is not written at all
};

}  // namespace formgen
