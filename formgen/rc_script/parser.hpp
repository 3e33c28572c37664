#pragma once
#include "formgen/rc_script/resource_index.hpp"

#include <string>

namespace formgen {

// Parses already-read 8-bit script text (it is normalised first). Never fails: text it does
// not understand gives no dialog or statements with their keyword as kind.
resource_index parse_resource_text(std::string text);

// Reads the script file (formgen::fs::read_text) and parses it. A file that cannot be read
// gives an empty index; callers that must tell "unreadable" from "empty" read the file first
// and call parse_resource_text.
resource_index parse_resource_script(const std::string& path);

}  // namespace formgen
