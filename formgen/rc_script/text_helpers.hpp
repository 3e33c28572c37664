#pragma once
// Small text functions shared by the reader and the generator. Character classes and case
// mapping are the C library's in the "C" locale, applied to each byte as unsigned.
#include <cstddef>
#include <string>

namespace formgen {

// Replaces every occurrence scanning from the start; the search resumes after the inserted
// text, so a replacement containing the needle is not replaced again.
void replace_all(std::string& text, const std::string& needle, const std::string& replacement);
void trim(std::string& text);
std::string to_lower(const std::string& text);
// Returns `position` unchanged when it is npos or 0; npos when an odd number of double quotes
// precede it (the position lies inside a quoted string).
std::size_t outside_quotes(std::size_t position, const std::string& text);

}  // namespace formgen
