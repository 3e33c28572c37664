/*
 * Gives a test its own folder below the build tree and deletes it with its contents when the
 * object is destroyed. The constructor joins the caller's name to a suffix from unique_suffix and
 * creates the folder at once; write and make_folder then add to it, both through make_folders. The
 * free functions take full paths and need no scratch_folder. Where formgen::fs has no matching
 * operation, the Win32 and the POSIX calls stand side by side.
 */
#include "codegen/scratch_folder.hpp"

#include "formgen/file_system/file_system.hpp"

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace test_support {
namespace {

// The process id keeps test programs running at the same time apart, the counter keeps the folders
// of one program apart: process 4321 gets 4321_0, then 4321_1.
std::string unique_suffix() {
    static std::atomic<unsigned> counter{0};
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const unsigned long process = static_cast<unsigned long>(::getpid());
#endif
    return std::to_string(process) + "_" + std::to_string(counter.fetch_add(1));
}

void make_folders(const std::string& path) {
    // Starting at index 3 steps over the root of "C:/x/y", so the first folder made is "C:/x". For
    // "/tmp/a/b" the passes make "/tmp", "/tmp/a" and, when no slash is left, the whole path.
    for (std::size_t slash = path.find('/', 3); ; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
#ifdef _WIN32
        CreateDirectoryA(part.c_str(), nullptr);
#else
        ::mkdir(part.c_str(), 0777);
#endif
        if (slash == std::string::npos) break;
    }
    // The results of the single calls are ignored because they also fail for folders that already
    // exist; only the outcome counts.
    if (!formgen::fs::is_folder(path)) throw std::runtime_error("cannot make folder " + path);
}

void remove_tree(const std::string& path) {
    std::vector<formgen::fs::folder_entry> entries;
    if (formgen::fs::list_folder(path, entries)) {
        for (const auto& entry : entries) {
            const std::string child = path + "/" + entry.name;
            // A linked folder is not entered: the walk would go on to delete files outside the
            // tree.
            if (entry.is_folder && !entry.is_link) {
                remove_tree(child);
            } else {
                // Windows refuses to delete a file that has the read-only attribute, and tests may
                // have set it.
                set_read_only(child, false);
#ifdef _WIN32
                DeleteFileA(child.c_str());
#else
                ::unlink(child.c_str());
#endif
            }
        }
    }
#ifdef _WIN32
    // Only an empty folder can be removed, so this comes after its entries.
    RemoveDirectoryA(path.c_str());
#else
    ::rmdir(path.c_str());
#endif
}

}  // namespace

scratch_folder::scratch_folder(const std::string& name)
    : path_(std::string(PROJECT_BINARY_DIR_TEXT) + "/scratch/" + name + "_" + unique_suffix()) {
    make_folders(path_);
}

scratch_folder::~scratch_folder() { remove_tree(path_); }

std::string scratch_folder::write(const std::string& relative, const std::string& bytes) const {
    const std::string path = path_ + "/" + relative;
    // The path holds at least the slash joined on above, so the search cannot come back empty. For
    // "res/app.rc2" the folder made is "res" below path_.
    const std::size_t slash = path.find_last_of('/');
    make_folders(path.substr(0, slash));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}

std::string scratch_folder::make_folder(const std::string& relative) const {
    const std::string path = path_ + "/" + relative;
    make_folders(path);
    return path;
}

std::string read_bytes(const std::string& path) {
    std::string bytes;
    if (!formgen::fs::read_file_bytes(path, bytes)) bytes.clear();
    return bytes;
}

void set_read_only(const std::string& path, bool read_only) {
#ifdef _WIN32
    // The present attributes are read first so that only the read-only bit changes; a missing file
    // is passed over without an error.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    SetFileAttributesA(path.c_str(), read_only ? (attributes | FILE_ATTRIBUTE_READONLY)
                                               : (attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)));
#else
    ::chmod(path.c_str(), read_only ? 0444 : 0644);
#endif
}

// A time that cannot be read comes back as 0.
std::int64_t modification_time(const std::string& path) {
    std::int64_t file_time = 0;
    if (!formgen::fs::modification_time(path, file_time)) return 0;
    return file_time;
}

void set_modification_time(const std::string& path, std::int64_t file_time) {
#ifdef _WIN32
    // Setting a time needs only the right to write attributes. OPEN_EXISTING makes a missing file
    // an error instead of creating it.
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(file_time & 0xFFFFFFFF);
    time.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(file_time) >> 32);
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
#else
    // FILETIME counts 100 ns units from 1601, Unix time seconds from 1970.
    const std::int64_t unix_100ns = file_time - 116444736000000000LL;
    // Access and modification time get the same value. A remainder of 15 units becomes 1500 ns.
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(unix_100ns / 10000000);
    times[0].tv_nsec = times[1].tv_nsec = static_cast<long>(unix_100ns % 10000000) * 100;
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("cannot set the time of " + path);
#endif
}

std::string non_ascii_folder_name() {
#ifdef _WIN32
    char bytes[64] = {};
    const int size = WideCharToMultiByte(CP_ACP, 0, L"Projekt_M\u00fcller", -1, bytes, sizeof bytes,
                                         nullptr, nullptr);
    return size > 0 ? std::string(bytes) : std::string("Projekt_Mueller");
#else
    // The escape ends at "l", which is no hexadecimal digit; a letter from a to f there would be
    // read as part of it.
    return "Projekt_M\xc3\xbcller";
#endif
}

}  // namespace test_support
