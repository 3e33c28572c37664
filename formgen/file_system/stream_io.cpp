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

// One open, the size the file has now, one read straight into the string, and on in pieces
// in case it grew meanwhile (or shrank: the end of the file ends the reading). Whether more
// follows is asked with a small buffer of its own: growing the string to look would double
// its storage for every file read whole.
bool read_file_bytes(const std::string& path, std::string& bytes) {
    return read_file_bytes(path, bytes, static_cast<std::uint64_t>(-1));
}

bool read_file_bytes(const std::string& path, std::string& bytes, std::uint64_t most) {
    bytes.clear();
    detail::file_reader file(path);
    if (!file.is_open()) return false;
    const long long size = file.size();
    if (size > 0 && static_cast<unsigned long long>(size) > most) return false;
    if (size > 0 && static_cast<unsigned long long>(size) < bytes.max_size() / 2)
        bytes.resize(static_cast<std::size_t>(size));
    const long long count = file.read(&bytes[0], bytes.size());
    if (count < 0) {
        bytes.clear();
        return false;
    }
    if (static_cast<std::size_t>(count) < bytes.size()) {
        bytes.resize(static_cast<std::size_t>(count));   // it shrank: the end came first
        return true;
    }
    char more[16 * 1024];
    for (;;) {
        const long long got = file.read(more, sizeof more);
        if (got < 0) {
            bytes.clear();
            return false;
        }
        bytes.append(more, static_cast<std::size_t>(got));
        if (bytes.size() > most) {   // it grew past the bound meanwhile
            bytes.clear();
            return false;
        }
        if (got < static_cast<long long>(sizeof more)) return true;
    }
}

}  // namespace formgen::fs
