#include "formgen/cli/json_text.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace formgen::cli {

namespace {

char escape_of(char c) { return detail::json_escape_of(c); }

// Calls plain(run) for each run of bytes that need no escape and escaped(byte, letter) for
// each byte that does.
template <class Plain, class Escaped>
void json_pieces(std::string_view text, Plain plain, Escaped escaped) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = escape_of(text[i]);
        if (letter == 0) continue;
        if (i > start) plain(text.substr(start, i - start));
        escaped(text[i], letter);
        start = i + 1;
    }
    if (text.size() > start) plain(text.substr(start));
}

constexpr char hex[] = "0123456789abcdef";

}  // namespace

void append_json_string(std::string& out, const std::string& text) {
    out += '"';
    json_pieces(
        text, [&out](std::string_view run) { out.append(run.data(), run.size()); },
        [&out](char c, char letter) {
            out += '\\';
            out += letter;
            if (letter == 'u') {
                out += "00";
                out += hex[static_cast<unsigned char>(c) >> 4];
                out += hex[static_cast<unsigned char>(c) & 0xF];
            }
        });
    out += '"';
}

// The buffer goes out only when full, so every write but the last has the same size, a
// multiple of the C library's own buffer.
void buffered_output::text(std::string_view text) {
    while (text.size() >= capacity - used_) {
        const std::size_t room = capacity - used_;
        std::memcpy(buffer_ + used_, text.data(), room);
        used_ += room;
        text.remove_prefix(room);
        flush();
    }
    std::memcpy(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
}

void buffered_output::json_string(std::string_view text) {
    // The common case, a text of some bytes: written straight into the buffer.
    if (json_string_bound(text) <= spare) {
        commit(put_json_string(room(), text));
        return;
    }
    put('"');
    json_pieces(
        text, [this](std::string_view run) { this->text(run); },
        [this](char c, char letter) {
            put('\\');
            put(letter);
            if (letter == 'u') {
                put('0');
                put('0');
                put(hex[static_cast<unsigned char>(c) >> 4]);
                put(hex[static_cast<unsigned char>(c) & 0xF]);
            }
        });
    put('"');
}

void buffered_output::spill() {
    out_.write(buffer_, static_cast<std::streamsize>(capacity));
    used_ -= capacity;
    std::memmove(buffer_, buffer_ + capacity, used_);
}

bool buffered_output::flush() {
    if (used_ > 0) out_.write(buffer_, static_cast<std::streamsize>(used_));
    used_ = 0;
    return static_cast<bool>(out_);
}

}  // namespace formgen::cli
