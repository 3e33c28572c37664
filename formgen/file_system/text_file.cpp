// Text-mode reading and writing on top of the byte functions of the file-system module.
#include "formgen/file_system/file_system.hpp"
#include "formgen/file_system/text_encoding.hpp"

#include <cstring>

namespace formgen::fs {

namespace {

// Text mode reads CR LF as LF; a lone CR stays.
// Moves the text between carriage returns in blocks; a text without any is left untouched.
void crlf_to_lf(std::string& text) {
    char* const begin = &text[0];
    const char* const end = begin + text.size();
    const char* cr = static_cast<const char*>(std::memchr(begin, '\r', text.size()));
    if (!cr) return;
    char* out = begin + (cr - begin);
    const char* in = cr;
    while (cr) {
        // [in, cr) is plain text; cr is a carriage return.
        const std::size_t plain = static_cast<std::size_t>(cr - in);
        if (out != in) std::memmove(out, in, plain);
        out += plain;
        const bool pair = cr + 1 < end && cr[1] == '\n';
        if (!pair) *out++ = '\r';  // a lone CR stays
        in = cr + 1;
        cr = static_cast<const char*>(std::memchr(in, '\r', static_cast<std::size_t>(end - in)));
    }
    const std::size_t rest = static_cast<std::size_t>(end - in);
    if (out != in) std::memmove(out, in, rest);
    out += rest;
    text.resize(static_cast<std::size_t>(out - begin));
}

#ifdef _WIN32
// Text mode writes every LF as CR LF.
// Counts the line feeds first, so that the result is sized once, then copies the runs between them.
std::string lf_to_crlf(const std::string& text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    std::size_t feeds = 0;
    for (const char* at = begin; (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at))));
         ++at)
        ++feeds;
    std::string out(text.size() + feeds, '\0');
    char* to = &out[0];
    const char* from = begin;
    while (from < end) {
        const char* feed = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
        const char* run_end = feed ? feed : end;
        std::memcpy(to, from, static_cast<std::size_t>(run_end - from));
        to += run_end - from;
        if (!feed) break;
        *to++ = '\r';
        *to++ = '\n';
        from = feed + 1;
    }
    return out;
}
#endif

}  // namespace

bool read_text(const std::string& path, std::string& text) {
    std::string bytes;
    if (!read_file_bytes(path, bytes)) return false;
    const text_encoding encoding = detect_encoding(bytes);
    const std::size_t mark = byte_order_mark_size(encoding);
    switch (encoding) {
    case text_encoding::eight_bit:
        text = std::move(bytes);
        break;
    case text_encoding::utf8_bom:
        if (!utf8_to_8bit(bytes.substr(mark), text)) return false;
        break;
    case text_encoding::utf16_le:
    case text_encoding::utf16_be:
        if (!utf16_to_8bit(bytes.substr(mark), encoding == text_encoding::utf16_be, text)) return false;
        break;
    }
    crlf_to_lf(text);
    return true;
}

bool write_text(const std::string& path, const std::string& text) {
#ifdef _WIN32
    return replace_file_bytes(path, lf_to_crlf(text));
#else
    return replace_file_bytes(path, text);
#endif
}

bool write_texts(const std::vector<file_replacement>& texts, replace_failure& failure) {
#ifdef _WIN32
    std::vector<file_replacement> converted;
    converted.reserve(texts.size());
    for (const file_replacement& text : texts) converted.push_back({text.path, lf_to_crlf(text.bytes)});
    return replace_files(converted, failure);
#else
    return replace_files(texts, failure);
#endif
}

bool append_text(const std::string& path, const std::string& text) {
#ifdef _WIN32
    return append_file_bytes(path, lf_to_crlf(text));
#else
    return append_file_bytes(path, text);
#endif
}

}  // namespace formgen::fs
