#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace formgen::cli {

// Appends `text` as a JSON string: quotes around it, a backslash before '"' and '\\', and the
// control characters below 0x20 escaped. Bytes from 0x80 up pass unchanged: the text is in the
// process code page (UTF-8 natively), and re-encoding it would change what the script says.
void append_json_string(std::string& out, const std::string& text);

// Text written to a stream through a fixed buffer, with the same JSON strings as
// append_json_string: the output never has to fit in memory at once.
class buffered_output {
public:
    explicit buffered_output(std::ostream& out) : out_(out) {}
    buffered_output(const buffered_output&) = delete;
    buffered_output& operator=(const buffered_output&) = delete;
    ~buffered_output() { flush(); }

    void text(std::string_view text);
    template <std::size_t size>
    void text(const char (&literal)[size]) {
        text(std::string_view(literal, size - 1));
    }
    void json_string(std::string_view text);
    // Writes what is buffered; false when the stream has failed.
    bool flush();

private:
    void put(char c) {
        if (used_ == sizeof buffer_) flush();
        buffer_[used_++] = c;
    }

    std::ostream& out_;
    std::size_t used_ = 0;
    char buffer_[64 * 1024];
};

}  // namespace formgen::cli
