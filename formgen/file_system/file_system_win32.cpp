// Windows implementation: ANSI Win32 functions and C streams only, so that a path in the
// process code page reaches the file system unchanged.
#include "formgen/file_system/file_system.hpp"
#include "formgen/file_system/stream_io.hpp"

#include <atomic>
#include <cstdio>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace formgen::fs {

namespace {

DWORD attributes_of(const std::string& path) { return GetFileAttributesA(path.c_str()); }

bool ends_with_separator(const std::string& path) {
    return !path.empty() && (path.back() == '/' || path.back() == '\\' || path.back() == ':');
}

std::int64_t to_int64(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

// A name in the target's folder that no other writer, thread or process, picks at once.
std::string temporary_name_for(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".formgen-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(counter.fetch_add(1)) + ".tmp";
}


// Errors after which another try may succeed: an editor, a virus scanner or the indexer
// holding the target open for a moment.
bool is_transient(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

bool move_over(const std::string& from, const std::string& to) {
    const int tries = 10;
    const DWORD pause_ms = 100;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
        if (attempt == tries || !is_transient(GetLastError())) return false;
        Sleep(pause_ms);
    }
}

}  // namespace

bool exists(const std::string& path) {
    return !path.empty() && attributes_of(path) != INVALID_FILE_ATTRIBUTES;
}

bool is_folder(const std::string& path) {
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : attributes_of(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool is_read_only(const std::string& path) {
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : attributes_of(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool list_folder(const std::string& folder, std::vector<folder_entry>& entries) {
    entries.clear();
    if (!is_folder(folder)) return false;
    const std::string pattern = folder + (ends_with_separator(folder) ? "*" : "\\*");
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        // The root of an empty drive has no "." or "..": nothing found is an empty listing.
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    }
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        folder_entry entry;
        entry.name = name;
        entry.is_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entry.is_link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        entries.push_back(entry);
    } while (FindNextFileA(search, &found));
    const DWORD error = GetLastError();
    FindClose(search);
    return error == ERROR_NO_MORE_FILES;
}

std::string absolute_path(const std::string& path) {
    if (path.empty()) return std::string();
    std::string result(MAX_PATH, '\0');
    for (;;) {
        const DWORD size = GetFullPathNameA(path.c_str(), static_cast<DWORD>(result.size()), &result[0], nullptr);
        if (size == 0) return std::string();
        if (size < result.size()) {
            result.resize(size);
            return result;
        }
        result.assign(size, '\0');  // too small: size includes the terminating NUL
    }
}

bool modification_time(const std::string& path, std::int64_t& file_time) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
    file_time = to_int64(data.ftLastWriteTime);
    return true;
}


bool replace_file_bytes(const std::string& path, const std::string& bytes) {
    if (path.empty() || is_folder(path)) return false;
    // MoveFileExA replaces a read-only target under Wine (Windows refuses); refuse on both.
    if (is_read_only(path)) return false;
    const std::string temporary = temporary_name_for(path);
    if (detail::write_whole_file(temporary, bytes) && move_over(temporary, path)) return true;
    DeleteFileA(temporary.c_str());
    return false;
}

bool append_file_bytes(const std::string& path, const std::string& bytes) {
    if (path.empty() || is_folder(path) || is_read_only(path)) return false;
    // Append access alone: every write lands at the end of the file, whoever else appends.
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}

}  // namespace formgen::fs
