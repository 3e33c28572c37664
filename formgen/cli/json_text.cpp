#include "formgen/cli/json_text.hpp"

namespace formgen::cli {

namespace {

struct short_escape {
    char byte;
    const char* text;
};
const short_escape short_escapes[] = {
    {'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\f', "\\f"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"},
};

}  // namespace

void append_json_string(std::string& out, const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const short_escape* escape = nullptr;
        for (const auto& entry : short_escapes) {
            if (entry.byte == c) escape = &entry;
        }
        if (escape) {
            out += escape->text;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace formgen::cli
