#include "formgen/file_system/text_encoding.hpp"

#include <climits>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace formgen::fs {

namespace {

struct byte_order_mark {
    const char* bytes;
    std::size_t size;
    text_encoding encoding;
};

// Longest first would matter only if one mark were a prefix of another; none is.
const byte_order_mark byte_order_marks[] = {
    {"\xEF\xBB\xBF", 3, text_encoding::utf8_bom},
    {"\xFF\xFE", 2, text_encoding::utf16_le},
    {"\xFE\xFF", 2, text_encoding::utf16_be},
};

std::vector<char16_t> code_units(const std::string& bytes, bool big_endian) {
    std::vector<char16_t> units(bytes.size() / 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(big_endian ? (first << 8) | second : (second << 8) | first);
    }
    return units;
}

#ifndef _WIN32
void append_utf8(std::string& text, char32_t code_point) {
    if (code_point < 0x80) {
        text += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        text += static_cast<char>(0xC0 | (code_point >> 6));
        text += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        text += static_cast<char>(0xE0 | (code_point >> 12));
        text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code_point >> 18));
        text += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}
#endif

}  // namespace

text_encoding detect_encoding(const std::string& bytes) {
    for (const auto& mark : byte_order_marks) {
        if (bytes.compare(0, mark.size, mark.bytes, mark.size) == 0) return mark.encoding;
    }
    return text_encoding::eight_bit;
}

std::size_t byte_order_mark_size(text_encoding encoding) {
    for (const auto& mark : byte_order_marks) {
        if (mark.encoding == encoding) return mark.size;
    }
    return 0;
}

bool utf16_to_8bit(const std::string& bytes, bool big_endian, std::string& text) {
    const std::vector<char16_t> units = code_units(bytes, big_endian);
    text.clear();
    if (units.empty()) return true;
#ifdef _WIN32
    if (units.size() > static_cast<std::size_t>(INT_MAX)) return false;
    const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
    const int count = static_cast<int>(units.size());
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, count, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return false;
    text.resize(static_cast<std::size_t>(size));
    return WideCharToMultiByte(CP_ACP, 0, wide, count, &text[0], size, nullptr, nullptr) == size;
#else
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            append_utf8(text, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            append_utf8(text, 0xFFFD);
        } else {
            append_utf8(text, unit);
        }
    }
    return true;
#endif
}

}  // namespace formgen::fs
