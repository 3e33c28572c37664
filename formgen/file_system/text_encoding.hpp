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
// CP_ACP), UTF-8 elsewhere (unpaired surrogates become U+FFFD). With UTF-8 as the process
// code page every character survives; a legacy code page such as 1252 gets '?' for each
// UTF-16 unit it cannot hold, never a look-alike ("best fit" is off). False when the
// conversion fails.
bool utf16_to_8bit(const std::string& bytes, bool big_endian, std::string& text);

// Converts UTF-8 text (without the byte-order mark) to 8-bit text in the same way: unchanged
// when the process code page is UTF-8 and natively, else through UTF-16 to the process code
// page with '?' for what it cannot hold (and for bytes that are not UTF-8).
bool utf8_to_8bit(const std::string& bytes, std::string& text);

}  // namespace formgen::fs
