// Native implementation on std::filesystem and C streams. Paths are passed through as bytes.
#include "formgen/file_system/file_system.hpp"
#include "formgen/file_system/stream_io.hpp"

#include <atomic>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace formgen::fs {

namespace stdfs = std::filesystem;

namespace {

constexpr auto write_permissions =
    stdfs::perms::owner_write | stdfs::perms::group_write | stdfs::perms::others_write;

// Seconds between 1601-01-01 and 1970-01-01, the epochs of FILETIME and of Unix time.
constexpr std::int64_t epoch_difference_seconds = 11644473600;

// The folder part of a path with its slash, to put a name beside the file; empty for a bare name.
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A new file with a short name ("~fg" and six hex digits) beside `target`, created
// exclusively, with the target's permissions when it exists. The name is shorter than the
// name of any form file, so a temporary fits wherever its target fits.
int create_temporary(const std::string& target, std::string& path) {
    static std::atomic<unsigned> counter{0};
    const unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u;
    struct stat old;
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < 64; ++attempt) {
        char name[16];
        std::snprintf(name, sizeof name, "~fg%06x.tmp", (seed + counter.fetch_add(1) * 40503u) & 0xffffffu);
        path = folder_of(target) + name;
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file >= 0) {
            ::fchmod(file, mode);   // not narrowed by the umask
            // Held while it lives: remove_stale_temporaries takes only those nobody holds.
            ::flock(file, LOCK_EX);
            return file;
        }
        if (errno != EEXIST) break;
    }
    path.clear();
    return -1;
}

bool write_all(int handle, std::string_view bytes, bool crlf) {
    return detail::write_converted(bytes, crlf, [handle](const char* data, std::size_t size) {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t count = ::write(handle, data + done, size - done);
            if (count <= 0) {
                if (count < 0 && errno == EINTR) continue;
                return false;
            }
            done += static_cast<std::size_t>(count);
        }
        return true;
    });
}

// The bytes in a new temporary beside `target`, left open (and locked) in `handle` until it
// has replaced its target; its path in `temporary`, empty on failure. With `times` (access
// and modification), the temporary gets those.
bool write_temporary(const std::string& target, std::string_view bytes, bool crlf, std::string& temporary,
                     int& handle, const struct timespec* times = nullptr) {
    handle = create_temporary(target, temporary);
    if (handle < 0) return false;
    if (write_all(handle, bytes, crlf) && (!times || ::futimens(handle, times) == 0)) return true;
    const int error = errno;   // for the caller: why it failed, not what the clean-up did
    ::close(handle);
    handle = -1;
    ::unlink(temporary.c_str());
    temporary.clear();
    errno = error;
    return false;
}

// Why a temporary could not be made or written, from the errno it left.
replace_error error_of_failed_write(int error) {
    return error == ENOSPC || error == EDQUOT ? replace_error::disk_full : replace_error::cannot_write;
}

// The old bytes and times of a target about to be replaced.
struct old_file {
    std::string bytes;
    struct timespec times[2] = {};
};

bool read_old_file(const std::string& path, old_file& old) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !read_file_bytes(path, old.bytes)) return false;
    old.times[0] = info.st_atim;
    old.times[1] = info.st_mtim;
    return true;
}

// The old bytes and times straight back over the new ones, for a put-back that cannot make a
// temporary.
bool overwrite(const std::string& path, const old_file& old) {
    const int handle = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (handle < 0) return false;
    const bool written = write_all(handle, old.bytes, false) && ::futimens(handle, old.times) == 0;
    return ::close(handle) == 0 && written;
}

}  // namespace

namespace detail {
// Opened without waiting (a FIFO would block the open), then kept only if it is a regular file,
// which the open handle itself tells: no stat of the path before that another program could
// outrun. A regular file reads the same with O_NONBLOCK.
file_reader::file_reader(const std::string& path) {
    if (path.empty()) return;
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return;
    struct stat info;
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        return;
    }
    handle_ = file;
    open_ = true;
}

file_reader::~file_reader() {
    if (open_) ::close(static_cast<int>(handle_));
}

long long file_reader::size() const {
    struct stat info;
    return open_ && ::fstat(static_cast<int>(handle_), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

long long file_reader::read(char* buffer, std::size_t size) {
    if (!open_) return -1;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(static_cast<int>(handle_), buffer + done, size - done);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        done += static_cast<std::size_t>(count);
    }
    return static_cast<long long>(done);
}
}  // namespace detail

bool exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && stdfs::exists(stdfs::symlink_status(path, error));
}

bool stored_name(const std::string& path, std::string& name) {
    if (!exists(path)) return false;
    // A case-sensitive file system stores the name as it was asked for.
    name = stdfs::path(path).filename().string();
    return !name.empty();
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


bool file_size(const std::string& path, std::uint64_t& size) {
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

replace_error replaceable(const std::string& path) {
    if (path.empty()) return replace_error::cannot_write;
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? replace_error::none : replace_error::cannot_write;
    if (!S_ISREG(info.st_mode)) return replace_error::not_a_file;
    // As is_read_only: nobody may write it.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return replace_error::read_only;
    return replace_error::none;
}

bool readable(const std::string& path) { return detail::file_reader(path).is_open(); }

bool replace_files(const std::vector<file_replacement>& requested, replace_failure& failure) {
    failure = replace_failure();
    // The files written: each requested one, or the file its symbolic link points to (a link is
    // written through: renaming over it would turn it into a file of its own and leave the file
    // it points to with the old text).
    std::vector<file_replacement> files = requested;
    for (std::size_t i = 0; i < files.size(); ++i) {
        file_replacement& file = files[i];
        struct stat link;
        if (!file.path.empty() && ::lstat(file.path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            char* reached = ::realpath(file.path.c_str(), nullptr);
            if (!reached) {
                // A link to nothing: what it would be made to point to is not guessed.
                failure = {file.path, replace_error::not_a_file, {}};
                return false;
            }
            file.path = reached;
            std::free(reached);
        }
        const replace_error error = replaceable(file.path);
        if (error != replace_error::none) {
            failure = {requested[i].path, error, {}};
            return false;
        }
    }
    const std::size_t count = files.size();
    // What went wrong, named by the paths the caller gave.
    const auto fail = [&](std::size_t i, replace_error error) {
        failure.path = requested[i].path;
        failure.error = error;
        for (kept_backup& kept : failure.kept)
            for (std::size_t j = 0; j < count; ++j)
                if (kept.target == files[j].path) kept.target = requested[j].path;
        return false;
    };
    std::vector<std::string> temporaries(count);
    std::vector<int> handles(count, -1);
    std::vector<old_file> previous(count);
    std::vector<bool> existed(count, false);
    const auto remove_leftovers = [&] {
        for (std::size_t i = 0; i < count; ++i) {
            if (!temporaries[i].empty()) ::unlink(temporaries[i].c_str());
            if (handles[i] >= 0) ::close(handles[i]);
            handles[i] = -1;
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (!write_temporary(files[i].path, files[i].bytes, files[i].crlf, temporaries[i], handles[i])) {
            const replace_error error = error_of_failed_write(errno);
            remove_leftovers();
            return fail(i, error);
        }
    }
    // The targets replaced so far get their old bytes and times back through a temporary of
    // their own, or go again when they were new. A second link as the backup costs its own
    // removal afterwards, which on ext4 takes longer than reading the old file. A put-back that
    // cannot be moved over its target stays beside it.
    const auto put_back = [&](std::size_t replaced) {
        for (std::size_t j = 0; j < replaced; ++j) {
            if (!existed[j]) {
                ::unlink(files[j].path.c_str());
                continue;
            }
            std::string restored;
            int handle = -1;
            if (write_temporary(files[j].path, previous[j].bytes, false, restored, handle, previous[j].times)) {
                if (::rename(restored.c_str(), files[j].path.c_str()) != 0)
                    failure.kept.push_back({files[j].path, restored});
                ::close(handle);
            } else if (!overwrite(files[j].path, previous[j])) {
                // No temporary could be made now, nor the old bytes written back in place: only
                // then are they gone, and the outcome says so.
                failure.kept.push_back({files[j].path, std::string()});
            }
        }
    };
    // Everything a put-back needs is read before the first target is replaced, so that the
    // renames follow one another with nothing in between: a process killed among them leaves
    // a mixed set of old and new files only in that short stretch.
    for (std::size_t i = 0; i < count; ++i) {
        existed[i] = exists(files[i].path);
        if (existed[i] && i + 1 < count && !read_old_file(files[i].path, previous[i])) {
            remove_leftovers();
            return fail(i, replace_error::cannot_write);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
            put_back(i);
            remove_leftovers();
            return fail(i, replace_error::cannot_write);
        }
        temporaries[i].clear();
    }
    remove_leftovers();
    return true;
}

namespace {

// "~fg" and six hexadecimal digits, ".tmp": the names create_temporary gives.
bool is_temporary_name(const char* name) {
    if (std::strncmp(name, "~fg", 3) != 0 || std::strlen(name) != 13 || std::strcmp(name + 9, ".tmp") != 0)
        return false;
    for (int i = 3; i < 9; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

int remove_stale_temporaries(const std::string& folder) {
    if (folder.empty()) return 0;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return 0;
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (!is_temporary_name(entry->d_name)) continue;
        const std::string path = prefix + entry->d_name;
        const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (file < 0) continue;
        struct stat info;
        // One that a running replacement holds is locked, and stays.
        if (::fstat(file, &info) == 0 && S_ISREG(info.st_mode) && ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(file);
    }
    ::closedir(listing);
    return removed;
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
