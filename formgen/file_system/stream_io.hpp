#pragma once
// Whole-file reading and writing through C streams, shared by both platform implementations,
// and the pieces both build on. Narrow C stream paths reach the ANSI file functions on
// Windows unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace formgen::fs::detail {

// Writes `bytes` to a new or truncated file; false when opening, writing, flushing or closing fails.
bool write_whole_file(const std::string& path, const std::string& bytes);

// Whether the path names a regular file (not a folder, pipe or device), found without opening
// it in a way that could block. Each platform implementation has its own.
bool is_regular_file(const std::string& path);

// The first `c` in [from, to), or `to`. The C library's memchr where it is fast; on Windows,
// whose msvcrt.dll (and Wine's) looks at one byte at a time, eight bytes a step.
inline const char* find_byte(const char* from, const char* to, char c) {
#ifdef _WIN32
    const std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t highs = 0x8080808080808080ull;
    const std::uint64_t pattern = ones * static_cast<unsigned char>(c);
    while (to - from >= 8) {
        std::uint64_t word;
        std::memcpy(&word, from, sizeof word);
        const std::uint64_t x = word ^ pattern;   // a zero byte where `c` is
        if (((x - ones) & ~x & highs) != 0) break;
        from += 8;
    }
    while (from < to && *from != c) ++from;
    return from;
#else
    const void* found = std::memchr(from, c, static_cast<std::size_t>(to - from));
    return found ? static_cast<const char*>(found) : to;
#endif
}

// Calls `write(data, size)` with `bytes` as they go to a file: as they are, or with each LF
// as CR LF, converted through a buffer of fixed size (no copy of the whole text). Stops at the
// first write that returns false.
template <class Write>
bool write_converted(std::string_view bytes, bool crlf, Write write) {
    if (!crlf) return bytes.empty() || write(bytes.data(), bytes.size());
    char buffer[32 * 1024];
    std::size_t used = 0;
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    while (from < end) {
        const char* const feed = find_byte(from, end, '\n');
        // The run up to the feed, then CR LF for it; in pieces when the buffer is full.
        while (from < feed) {
            const std::size_t room = sizeof buffer - used;
            const std::size_t run = std::min<std::size_t>(room, static_cast<std::size_t>(feed - from));
            std::memcpy(buffer + used, from, run);
            used += run;
            from += run;
            if (used == sizeof buffer) {
                if (!write(buffer, used)) return false;
                used = 0;
            }
        }
        if (feed == end) break;
        if (sizeof buffer - used < 2) {
            if (!write(buffer, used)) return false;
            used = 0;
        }
        buffer[used++] = '\r';
        buffer[used++] = '\n';
        from = feed + 1;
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
    // Fills `buffer` as far as the file goes: the count (less than `size` only at the end),
    // or -1 when reading fails.
    long long read(char* buffer, std::size_t size);

 private:
    bool open_ = false;
    std::intptr_t handle_ = -1;   // a file descriptor, or a Windows HANDLE
};

}  // namespace formgen::fs::detail
