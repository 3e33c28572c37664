#include "formgen/cli/json_text.hpp"

#include <array>
#include <cstring>

namespace formgen::cli {

namespace {

// For each byte: 0 when it goes out as it is, otherwise the letter of its short escape
// (\" \\ \b \f \n \r \t), or 'u' for \u00XX.
constexpr std::array<char, 256> escapes = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[c] = 'u';
    table['"'] = '"';
    table['\\'] = '\\';
    table['\b'] = 'b';
    table['\f'] = 'f';
    table['\n'] = 'n';
    table['\r'] = 'r';
    table['\t'] = 't';
    return table;
}();

char escape_of(char c) { return escapes[static_cast<unsigned char>(c)]; }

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
// multiple of the C library's own buffer. (Under Wine, msvcrt writes other sizes to a
// character device such as /dev/null in pieces of 2 KiB over and over: 7 s for 2.6 MB.)
void buffered_output::text(std::string_view text) {
    while (text.size() > sizeof buffer_ - used_) {
        const std::size_t room = sizeof buffer_ - used_;
        std::memcpy(buffer_ + used_, text.data(), room);
        used_ += room;
        text.remove_prefix(room);
        flush();
    }
    std::memcpy(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
}

void buffered_output::json_string(std::string_view text) {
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

bool buffered_output::flush() {
    if (used_ > 0) out_.write(buffer_, static_cast<std::streamsize>(used_));
    used_ = 0;
    return static_cast<bool>(out_);
}

}  // namespace formgen::cli
