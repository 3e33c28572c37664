#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace formgen::cli {

// Appends `text` as a JSON string: quotes around it, a backslash before '"' and '\\', and the
// control characters below 0x20 escaped. Bytes from 0x80 up pass unchanged: the text is in the
// process code page (UTF-8 natively), and re-encoding it would change what the script says.
void append_json_string(std::string& out, const std::string& text);

namespace detail {

// For each byte: 0 when it goes out as it is, otherwise the letter of its short escape
// (\" \\ \b \f \n \r \t), or 'u' for \u00XX.
constexpr std::array<char, 256> json_escapes = [] {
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

inline char json_escape_of(char c) { return json_escapes[static_cast<unsigned char>(c)]; }

// Writes the byte at `out`, escaped where it needs to be; returns the end of what was written.
inline char* put_json_byte(char* out, char c) {
    const char letter = json_escape_of(c);
    if (letter == 0) {
        *out = c;
        return out + 1;
    }
    out[0] = '\\';
    out[1] = letter;
    if (letter != 'u') return out + 2;
    constexpr char hex[] = "0123456789abcdef";
    out[2] = '0';
    out[3] = '0';
    out[4] = hex[static_cast<unsigned char>(c) >> 4];
    out[5] = hex[static_cast<unsigned char>(c) & 0xF];
    return out + 6;
}

// Whether any of the eight bytes needs an escape: below 0x20, a quote or a backslash.
inline bool needs_json_escape(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    const std::uint64_t quote = word ^ (ones * '"');
    const std::uint64_t backslash = word ^ (ones * '\\');
    const std::uint64_t below = (word - ones * 0x20) & ~word;
    const std::uint64_t zero_quote = (quote - ones) & ~quote;
    const std::uint64_t zero_backslash = (backslash - ones) & ~backslash;
    return ((below | zero_quote | zero_backslash) & highs) != 0;
}

}  // namespace detail

// The most put_json_string writes for `text`.
inline std::size_t json_string_bound(std::string_view text) { return text.size() * 6 + 2; }

// Writes `text` as a JSON string at `out`, which has room for json_string_bound(text) bytes;
// returns the end of what was written. Eight bytes a step where none needs an escape.
inline char* put_json_string(char* out, std::string_view text) {
    *out++ = '"';
    const char* from = text.data();
    const char* const end = from + text.size();
    while (end - from >= 8) {
        std::uint64_t word;
        std::memcpy(&word, from, 8);
        if (!detail::needs_json_escape(word)) {
            std::memcpy(out, &word, 8);
            out += 8;
        } else {
            for (int i = 0; i < 8; ++i) out = detail::put_json_byte(out, from[i]);
        }
        from += 8;
    }
    for (; from < end; ++from) out = detail::put_json_byte(out, *from);
    *out++ = '"';
    return out;
}

// Copies `text` to `out`; returns the end of what was written.
inline char* put_text(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}
template <std::size_t size>
char* put_text(char* out, const char (&literal)[size]) {
    std::memcpy(out, literal, size - 1);
    return out + size - 1;
}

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
    // Every write to the stream but the last is this long. (Under Wine, msvcrt writes other
    // sizes to a character device such as /dev/null in pieces of 2 KiB over and over: 7 s for
    // 2.6 MB.)
    static constexpr std::size_t capacity = 64 * 1024;
    // The most that room() gives.
    static constexpr std::size_t spare = 16 * 1024;
    // Room for `size` bytes, at most `spare`, at the end of the buffer: write there with the
    // put_ functions, then commit the end of what was written.
    char* room() { return buffer_ + used_; }
    void commit(const char* end) {
        used_ = static_cast<std::size_t>(end - buffer_);
        if (used_ >= capacity) spill();
    }
    // Writes what is buffered; false when the stream has failed.
    bool flush();

private:
    void put(char c) {
        buffer_[used_++] = c;
        if (used_ == capacity) flush();
    }
    // Writes the first `capacity` bytes and keeps the rest.
    void spill();

    std::ostream& out_;
    std::size_t used_ = 0;
    char buffer_[capacity + spare];   // used_ < capacity between calls
};

}  // namespace formgen::cli
