#pragma once
// Byte-order marks and the conversion of UTF-16 text to the process's 8-bit text.
#include <string>

namespace formgen::fs {

enum class text_encoding { eight_bit, utf8_bom, utf16_le, utf16_be };

// Tells the encoding from a byte-order mark at the start of `bytes`; eight_bit when none.
text_encoding detect_encoding(const std::string& bytes);

// Length of the byte-order mark of that encoding (0 for eight_bit).
std::size_t byte_order_mark_size(text_encoding encoding);

// Converts UTF-16 code units (given as bytes, without the byte-order mark; an odd last byte
// is ignored) to 8-bit text: the process code page on Windows (WideCharToMultiByte with
// CP_ACP, unmappable characters become the code page's default character), UTF-8 elsewhere
// (unpaired surrogates become U+FFFD). False when the conversion fails.
bool utf16_to_8bit(const std::string& bytes, bool big_endian, std::string& text);

}  // namespace formgen::fs
