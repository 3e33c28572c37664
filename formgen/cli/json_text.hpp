#pragma once
#include <string>

namespace formgen::cli {

// Appends `text` as a JSON string: quotes around it, a backslash before '"' and '\\', and the
// control characters below 0x20 escaped. Bytes from 0x80 up pass unchanged: the text is in the
// process code page (UTF-8 natively), and re-encoding it would change what the script says.
void append_json_string(std::string& out, const std::string& text);

}  // namespace formgen::cli
