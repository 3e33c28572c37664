/*
 * Edits byte strings and tests whether a find result lies inside a quoted string. The functions
 * keep no state and do not call one another; replace_all and trim change their argument, while
 * to_lower returns a copy.
 */
#include "formgen/rc_script/text_helpers.hpp"

#include "formgen/rc_script/char_classes.hpp"

#include <algorithm>

namespace formgen {

void replace_all(std::string& text, const std::string& needle, const std::string& replacement) {
    if (needle.empty()) return;  // an empty needle occurs everywhere and would never advance
    std::size_t position = text.find(needle);
    if (position == std::string::npos) return;
    // The text stays unchanged until the final swap, so positions found in it remain valid.
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    while (position != std::string::npos) {
        result.append(text, copied, position - copied);
        result += replacement;
        copied = position + needle.size();
        position = text.find(needle, copied);
    }
    result.append(text, copied, std::string::npos);
    text.swap(result);
}

void trim(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && chars::is_space(text[end - 1])) --end;
    std::size_t begin = 0;
    while (begin < end && chars::is_space(text[begin])) ++begin;
    // Cutting the tail first keeps begin valid; for all-blank text both are 0.
    text.erase(end);
    text.erase(0, begin);
}

std::string to_lower(const std::string& text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), chars::lower);
    return result;
}

std::size_t outside_quotes(std::size_t position, const std::string& text) {
    if (position == std::string::npos || position == 0) return position;
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(position, text.size()));
    // In `a "b, c", d` the comma at 4 follows one quote and gives npos; the one at 8 follows two
    // and is kept.
    const auto quotes = std::count(text.begin(), end, '"');
    return quotes % 2 == 1 ? std::string::npos : position;
}

}  // namespace formgen
