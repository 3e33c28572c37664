// Text-mode reading and writing on top of the byte functions of the file-system module.
#include "formgen/file_system/file_system.hpp"
#include "formgen/file_system/stream_io.hpp"
#include "formgen/file_system/text_encoding.hpp"

#include <algorithm>
#include <cstring>

namespace formgen::fs {

namespace {

// Text mode reads CR LF as LF; a lone CR stays.
// Moves the text between carriage returns in blocks; a text without any is left untouched.
void crlf_to_lf(std::string& text) {
    char* const begin = &text[0];
    const char* const end = begin + text.size();
    const char* cr = detail::find_byte(begin, end, '\r');
    if (cr == end) return;
    char* out = begin + (cr - begin);
    const char* in = cr;
    while (cr != end) {
        // [in, cr) is plain text; cr is a carriage return.
        const std::size_t plain = static_cast<std::size_t>(cr - in);
        if (out != in) std::memmove(out, in, plain);
        out += plain;
        const bool pair = cr + 1 < end && cr[1] == '\n';
        if (!pair) *out++ = '\r';  // a lone CR stays
        in = cr + 1;
        cr = detail::find_byte(in, end, '\r');
    }
    const std::size_t rest = static_cast<std::size_t>(end - in);
    if (out != in) std::memmove(out, in, rest);
    out += rest;
    text.resize(static_cast<std::size_t>(out - begin));
}

#ifdef _WIN32
constexpr bool text_mode_crlf = true;   // text mode writes every LF as CR LF
#else
constexpr bool text_mode_crlf = false;
#endif

// Compares a file's bytes, piece by piece, with a text as crlf_to_lf would make of them.
class text_comparison {
 public:
    explicit text_comparison(std::string_view text) : text_(text) {}

    // False as soon as the bytes so far cannot become the text.
    bool take(const char* from, const char* end) {
        if (pending_cr_ && from < end) {
            // A CR that ended the last piece: CR LF is a line feed, a lone CR stays.
            pending_cr_ = false;
            if (*from == '\n') {
                ++from;
                if (!expect('\n')) return false;
            } else if (!expect('\r')) {
                return false;
            }
        }
        while (from < end) {
            const char* const cr = detail::find_byte(from, end, '\r');
            const std::size_t run = static_cast<std::size_t>(cr - from);
            if (run > text_.size() - at_ || !detail::same_bytes(from, text_.data() + at_, run)) return false;
            at_ += run;
            if (cr == end) break;
            if (cr + 1 == end) {
                pending_cr_ = true;
                break;
            }
            const bool pair = cr[1] == '\n';
            if (!expect(pair ? '\n' : '\r')) return false;
            from = cr + (pair ? 2 : 1);
        }
        return true;
    }

    bool finish() { return (!pending_cr_ || expect('\r')) && at_ == text_.size(); }

 private:
    bool expect(char c) {
        if (at_ == text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool pending_cr_ = false;
};

// A file's bytes as read_text makes them text.
bool bytes_to_text(std::string bytes, std::string& text) {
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

// Read as read_text reads it, a file's text is at most half as long again as its bytes (only
// UTF-16 grows, two bytes to at most three; CR LF becomes LF, UTF-8 shrinks to a legacy code
// page): a file too short for the text differs.
bool too_short_for(std::uint64_t size, std::size_t text_size) { return size + size / 2 < text_size; }

bool has_byte_order_mark(const char* bytes, std::size_t size) {
    return detect_encoding(std::string(bytes, std::min<std::size_t>(size, 4))) != text_encoding::eight_bit;
}

}  // namespace

bool read_text(const std::string& path, std::string& text) {
    std::string bytes;
    return read_file_bytes(path, bytes) && bytes_to_text(std::move(bytes), text);
}

bool text_equals(const std::string& path, std::string_view text) {
    // A file too short for the text differs, which its size tells before any byte is read.
    // The size is asked of the open file: asking the folder first would look the name up twice.
    detail::file_reader file(path);
    if (!file.is_open()) return false;
    const long long size = file.size();
    if (size >= 0 && too_short_for(static_cast<std::uint64_t>(size), text.size())) return false;
    char buffer[32 * 1024];
    long long count = file.read(buffer, sizeof buffer);
    if (count < 0) return false;
    // A file with a byte-order mark is converted as a whole, as read_text converts it.
    if (has_byte_order_mark(buffer, static_cast<std::size_t>(count))) {
        std::string whole;
        return read_text(path, whole) && whole == text;
    }
    text_comparison comparison(text);
    for (;;) {
        if (!comparison.take(buffer, buffer + count)) return false;
        if (count < static_cast<long long>(sizeof buffer)) break;
        count = file.read(buffer, sizeof buffer);
        if (count < 0) return false;
    }
    return comparison.finish();
}

bool bytes_hold_text(std::string_view bytes, std::string_view text) {
    if (too_short_for(bytes.size(), text.size())) return false;
    if (has_byte_order_mark(bytes.data(), bytes.size())) {
        std::string whole;
        return bytes_to_text(std::string(bytes), whole) && whole == text;
    }
    text_comparison comparison(text);
    return comparison.take(bytes.data(), bytes.data() + bytes.size()) && comparison.finish();
}

bool write_text(const std::string& path, const std::string& text) {
    replace_failure failure;
    return replace_files({{path, text, text_mode_crlf}}, failure);
}

bool write_texts(const std::vector<file_replacement>& texts, replace_failure& failure) {
    if (!text_mode_crlf) return replace_files(texts, failure);
    std::vector<file_replacement> converted = texts;
    for (file_replacement& text : converted) text.crlf = true;
    return replace_files(converted, failure);
}

bool append_text(const std::string& path, const std::string& text) {
    if (!text_mode_crlf) return append_file_bytes(path, text);
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    detail::write_converted(text, true, [&bytes](const char* data, std::size_t size) {
        bytes.append(data, size);
        return true;
    });
    return append_file_bytes(path, bytes);
}

}  // namespace formgen::fs
