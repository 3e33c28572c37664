#pragma once
// Helpers over string views that the normaliser and the parser share on their hot paths:
// they look at the script text where it lies instead of copying lines out of it.
#include "formgen/rc_script/char_classes.hpp"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace formgen::views {

// Whether `text`, lower-cased, equals `lower_word` (which is lower case).
inline bool equals_lower(std::string_view text, std::string_view lower_word) {
    if (text.size() != lower_word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (chars::lower(text[i]) != lower_word[i]) return false;
    }
    return true;
}

inline std::string_view trimmed(std::string_view text) {
    // Indentation is mostly spaces: four at a time first.
    while (text.size() >= 4 && std::memcmp(text.data(), "    ", 4) == 0) text.remove_prefix(4);
    while (!text.empty() && chars::is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && chars::is_space(text.back())) text.remove_suffix(1);
    return text;
}

// memchr, which must not be given the null data of an empty view.
inline bool holds(std::string_view text, char c) {
    return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

// The first `c` in [from, to), or `to`. The C library's memchr where it is fast; on Windows,
// whose msvcrt.dll (and Wine's) looks at one byte at a time, eight bytes a step.
inline const char* find_char(const char* from, const char* to, char c) {
#ifdef _WIN32
    const std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t pattern = ones * static_cast<unsigned char>(c);
    while (to - from >= 8) {
        std::uint64_t word;
        std::memcpy(&word, from, sizeof word);
        const std::uint64_t x = word ^ pattern;   // a zero byte where `c` is
        if (((x - ones) & ~x & (ones << 7)) != 0) break;
        from += 8;
    }
    while (from < to && *from != c) ++from;
    return from;
#else
    if (from == to) return to;
    const void* found = std::memchr(from, c, static_cast<std::size_t>(to - from));
    return found ? static_cast<const char*>(found) : to;
#endif
}

// Calls `each` for every line of `text` as getline does: a final line feed ends the last
// line and does not start another.
template <class Function>
void for_each_line(std::string_view text, Function each) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const char* const feed = find_char(at, end, '\n');
        each(std::string_view(at, static_cast<std::size_t>(feed - at)));
        at = feed == end ? end : feed + 1;
    }
}

}  // namespace formgen::views
