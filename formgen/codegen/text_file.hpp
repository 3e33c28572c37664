#pragma once
#include <string>

namespace formgen {

// The file's text (text mode: CR LF read as LF); the empty text when it cannot be read.
std::string read_text_file(const std::string& path);

}  // namespace formgen
