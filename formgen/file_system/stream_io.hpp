#pragma once
// What both platform implementations of the file-system module share: whole-file writing
// through C streams (narrow C stream paths reach the ANSI file functions on Windows
// unchanged), the byte search and line-end conversion of text mode, and the file reader each
// platform implements.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace formgen::fs::detail {

// Writes `bytes` to a new or truncated file; false when opening, writing, flushing or closing fails.
bool write_whole_file(const std::string& path, const std::string& bytes);

// Whether any byte of the word is `pattern`'s byte (`pattern`: that byte in every place).
inline bool has_byte(std::uint64_t word, std::uint64_t pattern) {
    const std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t x = word ^ pattern;   // a zero byte where the byte is
    return ((x - ones) & ~x & (ones << 7)) != 0;
}

inline std::uint64_t every_byte(char c) { return 0x0101010101010101ull * static_cast<unsigned char>(c); }

// The first `c` in [from, to), or `to`. The C library's memchr where it is fast; on Windows,
// whose msvcrt.dll (and Wine's) looks at one byte at a time, eight bytes a step.
inline const char* find_byte(const char* from, const char* to, char c) {
#ifdef _WIN32
    const std::uint64_t pattern = every_byte(c);
    while (to - from >= 8) {
        std::uint64_t word;
        std::memcpy(&word, from, sizeof word);
        if (has_byte(word, pattern)) break;
        from += 8;
    }
    while (from < to && *from != c) ++from;
    return from;
#else
    const void* found = std::memchr(from, c, static_cast<std::size_t>(to - from));
    return found ? static_cast<const char*>(found) : to;
#endif
}

// Whether the `size` bytes at `a` and `b` are the same: the C library's memcmp where it is
// fast; on Windows, whose msvcrt.dll (and Wine's) compares one byte at a time, eight a step.
inline bool same_bytes(const char* a, const char* b, std::size_t size) {
#ifdef _WIN32
    while (size >= 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a, sizeof x);
        std::memcpy(&y, b, sizeof y);
        if (x != y) return false;
        a += 8;
        b += 8;
        size -= 8;
    }
    while (size > 0) {
        if (*a++ != *b++) return false;
        --size;
    }
    return true;
#else
    return size == 0 || std::memcmp(a, b, size) == 0;
#endif
}

// Calls `write(data, size)` with `bytes` as they go to a file: as they are, or with each LF
// as CR LF, converted through a buffer of fixed size (no copy of the whole text) in one pass,
// eight bytes a step where they hold no LF. Stops at the first write that returns false.
template <class Write>
bool write_converted(std::string_view bytes, bool crlf, Write write) {
    if (!crlf) return bytes.empty() || write(bytes.data(), bytes.size());
    char buffer[32 * 1024];
    std::size_t used = 0;
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    const std::uint64_t feeds = every_byte('\n');
    while (from < end) {
        if (sizeof buffer - used < 8) {
            if (!write(buffer, used)) return false;
            used = 0;
        }
        if (end - from >= 8) {
            std::uint64_t word;
            std::memcpy(&word, from, sizeof word);
            if (!has_byte(word, feeds)) {
                std::memcpy(buffer + used, &word, sizeof word);
                used += 8;
                from += 8;
                continue;
            }
        }
        const char c = *from++;
        if (c == '\n') buffer[used++] = '\r';
        buffer[used++] = c;
    }
    return used == 0 || write(buffer, used);
}

// A file open for reading, shared with writers and deleters as C streams open it; only a
// regular file on a disk opens (a pipe or a device would block the reading or never end).
// Each platform implementation has its own.
class file_reader {
 public:
    explicit file_reader(const std::string& path);
    ~file_reader();
    file_reader(const file_reader&) = delete;
    file_reader& operator=(const file_reader&) = delete;

    bool is_open() const { return open_; }
    // The file's size now, or -1 when it cannot be told.
    long long size() const;
    // Fills `buffer` as far as the file goes: the count (less than `size` only at the end),
    // or -1 when reading fails.
    long long read(char* buffer, std::size_t size);

 private:
    bool open_ = false;
    std::intptr_t handle_ = -1;   // a file descriptor, or a Windows HANDLE
};

}  // namespace formgen::fs::detail
