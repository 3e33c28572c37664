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
// in case it grew meanwhile (or shrank: the end of the file ends the reading).
bool read_file_bytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    detail::file_reader file(path);
    if (!file.is_open()) return false;
    const long long size = file.size();
    if (size > 0 && static_cast<unsigned long long>(size) < bytes.max_size() / 2)
        bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(done + 64 * 1024);
        const long long count = file.read(&bytes[done], bytes.size() - done);
        if (count < 0) {
            bytes.clear();
            return false;
        }
        done += static_cast<std::size_t>(count);
        if (done < bytes.size()) break;   // read() stops short only at the end of the file
    }
    bytes.resize(done);
    return true;
}

}  // namespace formgen::fs
