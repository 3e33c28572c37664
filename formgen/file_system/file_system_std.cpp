// Native implementation on std::filesystem and C streams. Paths are passed through as bytes.
#include "formgen/file_system/file_system.hpp"
#include "formgen/file_system/stream_io.hpp"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace formgen::fs {

namespace stdfs = std::filesystem;

namespace {

constexpr auto write_permissions =
    stdfs::perms::owner_write | stdfs::perms::group_write | stdfs::perms::others_write;

// Seconds between 1601-01-01 and 1970-01-01, the epochs of FILETIME and of Unix time.
constexpr std::int64_t epoch_difference_seconds = 11644473600;

std::string temporary_name_for(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".formgen-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + ".tmp";
}


}  // namespace

bool exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && stdfs::exists(stdfs::symlink_status(path, error));
}

bool is_folder(const std::string& path) {
    std::error_code error;
    return !path.empty() && stdfs::is_directory(path, error);
}

// Without the Windows attribute, a file that nobody may write counts as read-only (the
// tests run as root, for whom the permission bits alone stop nothing).
bool is_read_only(const std::string& path) {
    std::error_code error;
    if (path.empty()) return false;
    const stdfs::file_status status = stdfs::status(path, error);
    if (error || !stdfs::exists(status)) return false;
    return (status.permissions() & write_permissions) == stdfs::perms::none;
}

bool list_folder(const std::string& folder, std::vector<folder_entry>& entries) {
    entries.clear();
    std::error_code error;
    if (folder.empty()) return false;
    stdfs::directory_iterator it(folder, error);
    if (error) return false;
    for (; it != stdfs::directory_iterator(); it.increment(error)) {
        if (error) return false;
        folder_entry entry;
        entry.name = it->path().filename().string();
        entry.is_link = it->is_symlink(error);
        entry.is_folder = it->is_directory(error);
        entries.push_back(entry);
    }
    return !error;
}

// Like GetFullPathNameA: "." and ".." resolved, no trailing separator added.
std::string absolute_path(const std::string& path) {
    if (path.empty()) return std::string();
    std::error_code error;
    std::string result = stdfs::absolute(path, error).lexically_normal().string();
    if (error) return std::string();
    if (result.size() > 1 && result.back() == '/' && path.back() != '/') result.pop_back();
    return result;
}

bool modification_time(const std::string& path, std::int64_t& file_time) {
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return false;
    file_time = (static_cast<std::int64_t>(info.st_mtim.tv_sec) + epoch_difference_seconds) * 10000000 +
                info.st_mtim.tv_nsec / 100;
    return true;
}


bool replace_file_bytes(const std::string& path, const std::string& bytes) {
    if (path.empty() || is_folder(path) || is_read_only(path)) return false;
    const std::string temporary = temporary_name_for(path);
    std::error_code error;
    if (detail::write_whole_file(temporary, bytes)) {
        const stdfs::file_status old = stdfs::status(path, error);
        if (!error && stdfs::exists(old)) stdfs::permissions(temporary, old.permissions(), error);
        error.clear();
        stdfs::rename(temporary, path, error);
        if (!error) return true;
    }
    stdfs::remove(temporary, error);
    return false;
}

bool append_file_bytes(const std::string& path, const std::string& bytes) {
    if (path.empty() || is_folder(path) || is_read_only(path)) return false;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

}  // namespace formgen::fs
