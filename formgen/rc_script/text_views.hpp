#pragma once
// Helpers over string views that the normaliser and the parser share on their hot paths:
// they look at the script text where it lies instead of copying lines out of it.
#include "formgen/rc_script/char_classes.hpp"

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

// Calls `each` for every line of `text` as getline does: a final line feed ends the last
// line and does not start another.
template <class Function>
void for_each_line(std::string_view text, Function each) {
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        each(text.substr(0, feed));
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
    }
}

}  // namespace formgen::views
