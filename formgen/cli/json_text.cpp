#include "formgen/cli/json_text.hpp"

#include <array>
#include <cstdint>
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

namespace {

constexpr std::uint64_t ones = 0x0101010101010101ull;
constexpr std::uint64_t highs = 0x8080808080808080ull;

// Whether any of the eight bytes needs an escape: below 0x20, a quote or a backslash.
bool needs_escape(std::uint64_t word) {
    const std::uint64_t quote = word ^ (ones * '"');
    const std::uint64_t backslash = word ^ (ones * '\\');
    const std::uint64_t below = (word - ones * 0x20) & ~word;
    const std::uint64_t zero_quote = (quote - ones) & ~quote;
    const std::uint64_t zero_backslash = (backslash - ones) & ~backslash;
    return ((below | zero_quote | zero_backslash) & highs) != 0;
}

// Writes `text` as a JSON string at `out`, which has room for six bytes per byte of the text
// and 16 more; returns the end of what was written. Eight bytes a step where none needs an
// escape (the last step may write up to seven bytes past the end, into that room).
char* put_json_string(char* out, std::string_view text) {
    *out++ = '"';
    const char* from = text.data();
    const char* const end = from + text.size();
    while (from < end) {
        const std::size_t left = static_cast<std::size_t>(end - from);
        std::uint64_t word = ones * 'a';
        std::memcpy(&word, from, left < 8 ? left : 8);
        if (!needs_escape(word)) {
            std::memcpy(out, &word, 8);
            const std::size_t step = left < 8 ? left : 8;
            out += step;
            from += step;
            continue;
        }
        // The byte that needs one is among these eight: byte by byte up to it and past it.
        const char* const stop = from + (left < 8 ? left : 8);
        for (; from < stop; ++from) {
            const char c = *from;
            const char letter = escape_of(c);
            if (letter == 0) {
                *out++ = c;
                continue;
            }
            *out++ = '\\';
            *out++ = letter;
            if (letter == 'u') {
                *out++ = '0';
                *out++ = '0';
                *out++ = hex[static_cast<unsigned char>(c) >> 4];
                *out++ = hex[static_cast<unsigned char>(c) & 0xF];
            }
        }
    }
    *out++ = '"';
    return out;
}

}  // namespace

void buffered_output::json_string(std::string_view text) {
    // The common case, a text of some bytes: written straight into the buffer.
    constexpr std::size_t largest = (sizeof buffer_ - 16) / 6;
    if (text.size() <= largest) {
        if (sizeof buffer_ - used_ < text.size() * 6 + 16) flush();
        used_ = static_cast<std::size_t>(put_json_string(buffer_ + used_, text) - buffer_);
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

bool buffered_output::flush() {
    if (used_ > 0) out_.write(buffer_, static_cast<std::streamsize>(used_));
    used_ = 0;
    return static_cast<bool>(out_);
}

}  // namespace formgen::cli
