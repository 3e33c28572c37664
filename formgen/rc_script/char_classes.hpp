#pragma once
// Character classes and case mapping of the C library in its "C" locale, for one byte taken
// as unsigned. Written out as tables so that a locale set elsewhere in the process cannot
// change how a script reads, and so that the hot loops of the reader call no library function.
#include <array>

namespace formgen::chars {

enum : unsigned char { space = 1, punct = 2, comma = 4 };

struct class_table {
    std::array<unsigned char, 256> classes{};
    std::array<char, 256> lower{};
    constexpr class_table() {
        for (int c = 0; c < 256; ++c) {
            lower[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            // isspace: blank, \t \n \v \f \r.
            if (c == ' ' || (c >= '\t' && c <= '\r')) classes[c] |= space;
            // ispunct: printable, not blank, not a letter or digit.
            const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            if (c > ' ' && c < 0x7F && !alnum) classes[c] |= punct;
            if (c == ',') classes[c] |= comma;
        }
    }
};

inline constexpr class_table table{};

inline bool is_space(char c) { return (table.classes[static_cast<unsigned char>(c)] & space) != 0; }
inline bool is_punct(char c) { return (table.classes[static_cast<unsigned char>(c)] & punct) != 0; }
// Whether the byte has any of the classes in `mask`.
inline bool is_any(char c, unsigned char mask) { return (table.classes[static_cast<unsigned char>(c)] & mask) != 0; }
inline char lower(char c) { return table.lower[static_cast<unsigned char>(c)]; }

}  // namespace formgen::chars
