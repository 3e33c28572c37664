#include "formgen/file_system/text_encoding.hpp"
#include "formgen/file_system/file_system.hpp"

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

#ifdef _WIN32
namespace {

// UTF-16 to the process code page. With UTF-8 (an application manifest asking for it)
// every character survives. A legacy code page such as 1252 gets its default character '?'
// for each character it cannot hold (one per UTF-16 unit); the conversion's default "best
// fit" is switched off, because it turns some characters into look-alikes that mean something
// in a script: U+FF02 into '"', U+FF3C into '\\'. UTF-8 takes no flags.
bool wide_to_process_code_page(const wchar_t* wide, std::size_t size, std::string& text) {
    text.clear();
    if (size == 0) return true;
    if (size > static_cast<std::size_t>(INT_MAX)) return false;
    const int count = static_cast<int>(size);
    const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int length = WideCharToMultiByte(CP_ACP, flags, wide, count, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return false;
    text.resize(static_cast<std::size_t>(length));
    return WideCharToMultiByte(CP_ACP, flags, wide, count, &text[0], length, nullptr, nullptr) == length;
}

}  // namespace
#endif

bool utf16_to_8bit(const std::string& bytes, bool big_endian, std::string& text) {
    const std::vector<char16_t> units = code_units(bytes, big_endian);
    text.clear();
    if (units.empty()) return true;
#ifdef _WIN32
    return wide_to_process_code_page(reinterpret_cast<const wchar_t*>(units.data()), units.size(), text);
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

bool utf8_to_8bit(const std::string& bytes, std::string& text) {
#ifdef _WIN32
    if (GetACP() != CP_UTF8) {
        text.clear();
        if (bytes.empty()) return true;
        if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
        const int count = static_cast<int>(bytes.size());
        const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), count, nullptr, 0);
        if (size <= 0) return false;
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        if (MultiByteToWideChar(CP_UTF8, 0, bytes.data(), count, &wide[0], size) != size) return false;
        return wide_to_process_code_page(wide.data(), wide.size(), text);
    }
#endif
    text = bytes;
    return true;
}

// Declared in file_system.hpp: a path is text in the process code page.
std::string generic_path(const std::string& path, bool doubled_as_one) {
    std::string result;
    result.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
#ifdef _WIN32
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i])) && i + 1 < path.size()) {
            result.append(path, i, 2);   // the trail byte belongs to the character
            ++i;
            continue;
        }
#endif
        if (path[i] != '\\') {
            result += path[i];
            continue;
        }
        result += '/';
        if (doubled_as_one && i + 1 < path.size() && path[i + 1] == '\\') ++i;
    }
    return result;
}

}  // namespace formgen::fs
