#include "formgen/file_system/stream_io.hpp"

#include "formgen/file_system/file_system.hpp"

#include <cstdio>

namespace formgen::fs {

namespace detail {

bool write_whole_file(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

}  // namespace detail

// One file is a pair of one: replaced whole or left as it was.
bool replace_file_bytes(const std::string& path, const std::string& bytes) {
    replace_failure failure;
    return replace_files({{path, bytes, false}}, failure);
}

#ifndef _WIN32
// Windows has its own, on one handle (file_system_win32.cpp).
bool read_file_bytes(const std::string& path, std::string& bytes) {
    // fopen shares the file for reading and writing, so a script open in an editor is readable.
    // A pipe or a device would block the open or the reading, or never end.
    if (path.empty() || !detail::is_regular_file(path)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes.clear();
    // A first piece tells whether the file can be read at all (a folder opens, but reading it
    // fails); when more follows, the rest is read in one piece of the size the file has now,
    // and on in pieces in case it grew meanwhile.
    char buffer[64 * 1024];
    std::size_t count = std::fread(buffer, 1, sizeof buffer, file);
    bytes.append(buffer, count);
    if (count == sizeof buffer) {
        const long here = std::ftell(file);
        long end = -1;
        if (here > 0 && std::fseek(file, 0, SEEK_END) == 0) end = std::ftell(file);
        if (here > 0 && std::fseek(file, here, SEEK_SET) == 0 && end > here) {
            const std::size_t rest = static_cast<std::size_t>(end - here);
            bytes.resize(count + rest);
            bytes.resize(count + std::fread(&bytes[count], 1, rest, file));
        }
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    }
    const bool failed = std::ferror(file) != 0;  // a folder opens, but reading it fails
    std::fclose(file);
    return !failed;
}
#endif

}  // namespace formgen::fs
