// Windows implementation: ANSI Win32 functions and C streams only, so that a path in the
// process code page reaches the file system unchanged.
#include "formgen/file_system/file_system.hpp"
#include "formgen/file_system/stream_io.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <winternl.h>

namespace formgen::fs {

namespace {

DWORD attributes_of(const std::string& path) { return GetFileAttributesA(path.c_str()); }

// Position of the last '/' or '\' that is a character of its own, not the trail byte of a
// double-byte character of the process code page (Shift-JIS has 0x5C trail bytes); npos when
// there is none.
std::size_t last_separator(const std::string& path) {
    std::size_t found = std::string::npos;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (IsDBCSLeadByte(c) && i + 1 < path.size()) {
            ++i;
            continue;
        }
        if (c == '/' || c == '\\') found = i;
    }
    return found;
}

bool ends_with_separator(const std::string& path) {
    if (path.empty()) return false;
    if (path.back() == ':') return true;
    const std::size_t last = last_separator(path);
    return last != std::string::npos && last + 1 == path.size();
}

// The folder part of a path with its separator, to put a name beside the file: "C:/p/" for
// "C:/p/x.h", "C:" for "C:x.h", empty for a bare name.
std::string folder_of(const std::string& path) {
    const std::size_t last = last_separator(path);
    if (last == std::string::npos) return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : std::string();
    return path.substr(0, last + 1);
}

std::int64_t to_int64(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

// Errors after which another try may succeed: an editor, a virus scanner or the indexer
// holding the target open for a moment.
bool is_transient(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

// Runs `attempt` until it succeeds, for about a second while it fails for a transient reason.
// GetLastError() tells the last failure.
template <class Attempt>
bool with_retries(Attempt attempt) {
    const int tries = 10;
    const DWORD pause_ms = 100;
    for (int count = 1;; ++count) {
        if (attempt()) return true;
        const DWORD error = GetLastError();
        if (count == tries || !is_transient(error)) {
            SetLastError(error);
            return false;
        }
        Sleep(pause_ms);
    }
}

bool move_over(const std::string& from, const std::string& to) {
    return with_retries([&] { return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0; });
}

// The full NT name of a path ("\\??\\C:\\..."), which Windows and Wine both take; empty when
// the path cannot be converted.
std::wstring nt_name_of(const std::string& path) {
    const int size = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.c_str(), -1, nullptr, 0);
    if (size <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.c_str(), -1, &wide[0], size) != size) return std::wstring();
    const DWORD full_size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (full_size == 0) return std::wstring();
    std::wstring full(full_size, L'\0');
    const DWORD full_length = GetFullPathNameW(wide.c_str(), full_size, &full[0], nullptr);
    if (full_length == 0 || full_length >= full_size) return std::wstring();
    full.resize(full_length);
    if (full.compare(0, 4, L"\\\\?\\") == 0) return L"\\??\\" + full.substr(4);
    if (full.compare(0, 2, L"\\\\") == 0) return L"\\??\\UNC\\" + full.substr(2);
    return L"\\??\\" + full;
}

// NtCreateFile, looked up once, and under Wine its wine_get_unix_file_name; null where the
// system has none.
using nt_create_file_function = NTSTATUS(NTAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES, PIO_STATUS_BLOCK,
                                                 PLARGE_INTEGER, ULONG, ULONG, ULONG, ULONG, PVOID, ULONG);
using status_to_error_function = ULONG(NTAPI*)(NTSTATUS);
using unix_name_function = char*(CDECL*)(LPCWSTR);
struct native_calls {
    nt_create_file_function create_file = nullptr;
    status_to_error_function status_to_error = nullptr;
    unix_name_function unix_name = nullptr;
};
template <class Function>
Function function_of(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
const native_calls& native() {
    static const native_calls calls = [] {
        native_calls found;
        const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
        found.create_file = function_of<nt_create_file_function>(ntdll, "NtCreateFile");
        found.status_to_error = function_of<status_to_error_function>(ntdll, "RtlNtStatusToDosError");
        found.unix_name = function_of<unix_name_function>(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
        if (!found.create_file || !found.status_to_error) found = native_calls();
        return found;
    }();
    return calls;
}

// Under Wine, the NT name by which Wine reaches the folder's Linux path itself
// ("\\??\\unix\\home\\..."); empty elsewhere, or when the folder has none.
std::wstring unix_nt_name_of_folder(const std::string& folder) {
    const native_calls& calls = native();
    if (!calls.unix_name) return std::wstring();
    const std::wstring folder_name = nt_name_of(folder.empty() ? std::string(".") : folder);
    if (folder_name.size() < 4) return std::wstring();
    char* const unix_path = calls.unix_name(folder_name.c_str() + 4);   // without "\\??\\"
    if (!unix_path) return std::wstring();
    std::wstring result;
    // Wine's Linux names are UTF-8.
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, unix_path, -1, nullptr, 0);
    if (size > 1 && unix_path[0] == '/') {
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, unix_path, -1, &wide[0], size) == size) {
            wide.resize(static_cast<std::size_t>(size - 1));
            for (wchar_t& c : wide)
                if (c == L'/') c = L'\\';
            if (wide.back() != L'\\') wide += L'\\';
            result = L"\\??\\unix" + wide;
        }
    }
    HeapFree(GetProcessHeap(), 0, unix_path);
    return result;
}

// A new file created exclusively. CreateFileA asks for the name without regard to case, and
// Wine, on a Linux file system where the name is not there yet, then reads the whole folder to
// look for it in another case: once for every temporary, a cost that grows with the folder.
// Under Wine the file is created by its Linux name ("\\??\\unix\\..."), which Wine takes as it
// is, with one lookup; the temporaries' names are our own, in one case. Elsewhere (and when that
// fails for any reason but an existing name), by its ordinary name.
// INVALID_HANDLE_VALUE with GetLastError() on failure.
HANDLE create_new_file(const std::string& folder, const char* name, DWORD access) {
    const native_calls& calls = native();
    std::wstring nt_name = unix_nt_name_of_folder(folder);
    if (!nt_name.empty()) {
        for (const char* c = name; *c; ++c) nt_name += static_cast<wchar_t>(static_cast<unsigned char>(*c));
        UNICODE_STRING unicode_name;
        unicode_name.Buffer = &nt_name[0];
        unicode_name.Length = static_cast<USHORT>(nt_name.size() * sizeof(wchar_t));
        unicode_name.MaximumLength = unicode_name.Length;
        OBJECT_ATTRIBUTES attributes;
        InitializeObjectAttributes(&attributes, &unicode_name, 0, nullptr, nullptr);
        IO_STATUS_BLOCK status_block;
        HANDLE file = INVALID_HANDLE_VALUE;
        if (nt_name.size() * sizeof(wchar_t) < 0xFFF0) {
            const NTSTATUS status = calls.create_file(
                &file, access | SYNCHRONIZE | FILE_READ_ATTRIBUTES, &attributes, &status_block, nullptr,
                FILE_ATTRIBUTE_NORMAL, 0, FILE_CREATE, FILE_NON_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT,
                nullptr, 0);
            if (status >= 0) return file;
            const DWORD error = calls.status_to_error(status);
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
                SetLastError(error);
                return INVALID_HANDLE_VALUE;
            }
        }
    }
    const std::string path = folder + name;
    return CreateFileA(path.c_str(), access, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A new file with a short name ("~fg" and six hex digits) in `folder`, created exclusively so
// that no other writer, thread or process, gets the same one. The name is shorter than the
// name of any form file, so a temporary fits wherever its target fits.
HANDLE create_temporary(const std::string& folder, std::string& path) {
    static std::atomic<unsigned> counter{0};
    const unsigned seed = static_cast<unsigned>(GetCurrentProcessId()) * 2654435761u;
    for (int attempt = 0; attempt < 64; ++attempt) {
        char name[16];
        std::snprintf(name, sizeof name, "~fg%06x.tmp", (seed + counter.fetch_add(1) * 40503u) & 0xffffffu);
        path = folder + name;
        // Delete access, to rename the open file over its target.
        HANDLE file = create_new_file(folder, name, GENERIC_WRITE | DELETE);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    path.clear();
    return INVALID_HANDLE_VALUE;
}

bool write_all(HANDLE file, std::string_view bytes, bool crlf = false) {
    return detail::write_converted(bytes, crlf, [file](const char* data, std::size_t size) {
        std::size_t done = 0;
        while (done < size) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 20));
            DWORD written = 0;
            if (!WriteFile(file, data + done, chunk, &written, nullptr) || written == 0) return false;
            done += written;
        }
        return true;
    });
}

// The bytes in a new temporary beside `target`, left open in `handle`; its path in
// `temporary`, empty on failure.
bool open_temporary(const std::string& target, std::string_view bytes, bool crlf, std::string& temporary,
                    HANDLE& handle) {
    handle = create_temporary(folder_of(target), temporary);
    if (handle == INVALID_HANDLE_VALUE) return false;
    if (write_all(handle, bytes, crlf)) return true;
    const DWORD error = GetLastError();   // for the caller: why it failed, not what the clean-up did
    CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
    DeleteFileA(temporary.c_str());
    temporary.clear();
    SetLastError(error);
    return false;
}

// Why a temporary could not be made or written, from the last error it left.
replace_error error_of_failed_write(DWORD error) {
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? replace_error::disk_full
                                                                         : replace_error::cannot_write;
}

// The open temporary renamed over `target` through its own handle: one request to the file
// system (under Wine, to its server), where MoveFileExA opens the file again by name, queries
// it and closes it. The name goes as a full NT path ("\??\C:\..."), which Windows and Wine
// both take.
bool rename_open_file(HANDLE file, const std::string& target) {
    const std::wstring name = nt_name_of(target);
    if (name.empty()) return false;
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* const info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, name.data(), info->FileNameLength);
    return SetFileInformationByHandle(file, FileRenameInfo, info, static_cast<DWORD>(buffer.size())) != 0;
}

// The file's bytes replaced in place (truncated and written), for a put-back that cannot
// make a temporary.
bool overwrite(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool written = write_all(file, bytes);
    return CloseHandle(file) != 0 && written;
}

replace_error error_of_failed_open(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? replace_error::in_use
                                                                             : replace_error::cannot_write;
}

}  // namespace

namespace detail {
file_reader::file_reader(const std::string& path) {
    if (path.empty()) return;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    open_ = true;
}

file_reader::~file_reader() {
    if (open_) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

long long file_reader::size() const {
    LARGE_INTEGER size{};
    return open_ && GetFileSizeEx(reinterpret_cast<HANDLE>(handle_), &size) ? static_cast<long long>(size.QuadPart) : -1;
}

long long file_reader::read(char* buffer, std::size_t size) {
    if (!open_) return -1;
    std::size_t done = 0;
    while (done < size) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 24));
        DWORD got = 0;
        if (!ReadFile(reinterpret_cast<HANDLE>(handle_), buffer + done, want, &got, nullptr)) return -1;
        if (got == 0) break;
        done += got;
    }
    return static_cast<long long>(done);
}
}  // namespace detail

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

bool stored_name(const std::string& path, std::string& name) {
    // Wildcards would match other names; no stored name holds one.
    if (path.empty() || path.find_first_of("*?") != std::string::npos || !exists(path)) return false;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;   // a root, a device: no entry of a folder
    FindClose(search);
    name = found.cFileName;
    return true;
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

bool file_size(const std::string& path, std::uint64_t& size) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
    // A folder, a device; a link on Windows (whose own size is reported, not its file's).
    if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
        return false;
    size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return true;
}


namespace {

// The path of the file an open handle reaches, through any symbolic link on the way, in the
// form the ANSI functions take ("C:\\p\\x.h", a UNC path for a share); empty when unknown.
std::string final_path_of(HANDLE file) {
    // The wide function, with room enough for any path: the ANSI one asks the wide one twice,
    // once for the length (under Wine, each a round trip to its server).
    std::vector<wchar_t> wide(32 * 1024);
    const DWORD wide_size =
        GetFinalPathNameByHandleW(file, wide.data(), static_cast<DWORD>(wide.size()), FILE_NAME_NORMALIZED);
    if (wide_size == 0 || wide_size >= wide.size()) return std::string();
    // In the process code page, as the ANSI function gives it (a character the code page cannot
    // hold becomes its default character, and the write through such a link then fails).
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide_size), nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::string();
    std::string path(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide_size), &path[0], size, nullptr, nullptr) != size)
        return std::string();
    if (path.compare(0, 8, "\\\\?\\UNC\\") == 0) return "\\" + path.substr(7);
    if (path.compare(0, 4, "\\\\?\\") == 0) return path.substr(4);
    return path;
}

// Whether two paths name the same place as Windows compares them (either slash, any case).
bool same_place(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) {
            return c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// `wait`: a sharing violation is waited out for about a second. With `reached`, the file that
// a symbolic link at `path` points to (empty when `path` is the file itself or is absent).
// With `held`, a file that is there stays open in it (INVALID_HANDLE_VALUE for an absent one),
// with delete access and, with `readable`, read access: its old bytes are read through it
// instead of opening it by name again.
replace_error check_replaceable(const std::string& path, bool wait, std::string* reached = nullptr,
                                HANDLE* held = nullptr, bool readable = false) {
    if (reached) reached->clear();
    if (held) *held = INVALID_HANDLE_VALUE;
    if (path.empty()) return replace_error::cannot_write;
    const DWORD attributes = attributes_of(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Absent: a new file, as long as its folder exists (the temporary will tell).
        return GetLastError() == ERROR_FILE_NOT_FOUND ? replace_error::none : replace_error::cannot_write;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return replace_error::not_a_file;
    // MoveFileExA replaces a read-only target under Wine (Windows refuses); refuse on both.
    if (attributes & FILE_ATTRIBUTE_READONLY) return replace_error::read_only;
    // Replacing needs delete access: a program that holds the file without delete sharing
    // (an editor, a compiler) stops it. Held for a moment only, it is waited for.
    HANDLE file = INVALID_HANDLE_VALUE;
    const auto open = [&] {
        file = CreateFileA(path.c_str(), DELETE | FILE_READ_ATTRIBUTES | (readable ? GENERIC_READ : 0),
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        return file != INVALID_HANDLE_VALUE;
    };
    if (!(wait ? with_retries(open) : open())) return error_of_failed_open(GetLastError());
    const bool disk_file = GetFileType(file) == FILE_TYPE_DISK;
    if (disk_file && reached) {
        // A link is written through: replacing the link itself would turn it into a file of
        // its own and leave the file it points to with the old text. (Wine shows a link to a
        // file with the attributes of that file, so the handle is asked where it leads.)
        const std::string target = final_path_of(file);
        if (!target.empty() && !same_place(target, absolute_path(path))) *reached = target;
    }
    if (!disk_file) {
        CloseHandle(file);
        return replace_error::not_a_file;
    }
    if (reached && !reached->empty()) {
        const DWORD target_attributes = attributes_of(*reached);
        if (target_attributes != INVALID_FILE_ATTRIBUTES && (target_attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            CloseHandle(file);
            return replace_error::read_only;
        }
    }
    if (held)
        *held = file;
    else
        CloseHandle(file);
    return replace_error::none;
}

// The whole content of an open file, read from its start.
bool read_open_file(HANDLE file, std::string& bytes) {
    bytes.clear();
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0 || size.QuadPart > 0x7fffffff) return false;
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(done + 16 * 1024);   // it may have grown meanwhile
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 24));
        if (!ReadFile(file, &bytes[done], want, &got, nullptr)) {
            bytes.clear();
            return false;
        }
        done += got;
        if (got == 0) break;
    }
    bytes.resize(done);
    return true;
}

}  // namespace

replace_error replaceable(const std::string& path) { return check_replaceable(path, false); }

bool readable(const std::string& path) { return detail::file_reader(path).is_open() && !is_folder(path); }

bool replace_files(const std::vector<file_replacement>& requested, replace_failure& failure) {
    failure = replace_failure();
    // The files written: each requested one, or the file its symbolic link points to.
    std::vector<file_replacement> files = requested;
    const std::size_t count = files.size();
    // The targets that are there, held open from the check until just before they are
    // replaced: one open each for the check and the reading of the old bytes (under Wine each
    // open, and each handle's first use, is a round trip to the Wine server).
    std::vector<HANDLE> targets(count, INVALID_HANDLE_VALUE);
    const auto close_targets = [&] {
        for (HANDLE& target : targets) {
            if (target != INVALID_HANDLE_VALUE) CloseHandle(target);
            target = INVALID_HANDLE_VALUE;
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        file_replacement& file = files[i];
        std::string reached;
        // The old bytes of each target but the last are read, to put them back on a rollback.
        const replace_error error = check_replaceable(file.path, true, &reached, &targets[i], i + 1 < count);
        if (error != replace_error::none) {
            failure = {file.path, error, {}};
            close_targets();
            return false;
        }
        if (!reached.empty()) file.path = reached;
    }
    // What went wrong, named by the paths the caller gave.
    const auto fail = [&](std::size_t i, replace_error error) {
        failure.path = requested[i].path;
        failure.error = error;
        for (kept_backup& kept : failure.kept)
            for (std::size_t j = 0; j < count; ++j)
                if (kept.target == files[j].path) kept.target = requested[j].path;
        return false;
    };
    std::vector<std::string> temporaries(count), previous(count);
    // The temporaries stay open, unshared, until they have replaced their targets: a later
    // run that clears the temporaries earlier runs left (remove_stale_temporaries) cannot
    // delete one that is still in use.
    std::vector<HANDLE> handles(count, INVALID_HANDLE_VALUE);
    std::vector<bool> existed(count, false);
    const auto remove_leftovers = [&] {
        close_targets();
        for (std::size_t i = 0; i < count; ++i) {
            if (handles[i] != INVALID_HANDLE_VALUE) CloseHandle(handles[i]);
            handles[i] = INVALID_HANDLE_VALUE;
            if (!temporaries[i].empty()) DeleteFileA(temporaries[i].c_str());
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (!open_temporary(files[i].path, files[i].bytes, files[i].crlf, temporaries[i], handles[i])) {
            const replace_error error = error_of_failed_write(GetLastError());
            remove_leftovers();
            return fail(i, error);
        }
    }
    // The targets replaced so far get their old bytes back through a temporary of their own,
    // or go again when they were new. Under Wine a hard link and its removal as the backup
    // cost four times what reading the small old file does; the old bytes are held in memory
    // instead, and a put-back that cannot be moved over its target stays beside it.
    const auto put_back = [&](std::size_t replaced) {
        for (std::size_t j = 0; j < replaced; ++j) {
            if (!existed[j]) {
                DeleteFileA(files[j].path.c_str());
                continue;
            }
            std::string restored;
            HANDLE handle = INVALID_HANDLE_VALUE;
            if (open_temporary(files[j].path, previous[j], false, restored, handle)) {
                bool moved = rename_open_file(handle, files[j].path);
                CloseHandle(handle);
                if (!moved) moved = move_over(restored, files[j].path);
                if (!moved) failure.kept.push_back({files[j].path, restored});
            } else if (!overwrite(files[j].path, previous[j])) {
                // No temporary could be made now: the old bytes go straight back over the new
                // ones; only when even that fails are they gone, and the outcome says so.
                failure.kept.push_back({files[j].path, std::string()});
            }
        }
    };
    // Everything a put-back needs is read before the first target is replaced, so that the
    // replacements follow one another with nothing in between: a process killed among them
    // leaves a mixed set of old and new files only in that short stretch.
    for (std::size_t i = 0; i < count; ++i) {
        // A target held open is there; one that was absent at the check may have come since.
        existed[i] = targets[i] != INVALID_HANDLE_VALUE || exists(files[i].path);
        if (existed[i] && i + 1 < count) {
            const bool read = targets[i] != INVALID_HANDLE_VALUE ? read_open_file(targets[i], previous[i])
                                                                 : read_file_bytes(files[i].path, previous[i]);
            if (!read) {
                remove_leftovers();
                return fail(i, replace_error::cannot_write);
            }
        }
    }
    // Closed before the renames: Windows refuses to rename over a file that is open.
    close_targets();
    for (std::size_t i = 0; i < count; ++i) {
        // Renamed through its handle; where that fails (a target held open for a moment, a file
        // system that cannot), closed and moved by name, which waits out a short hold.
        if (rename_open_file(handles[i], files[i].path)) {
            temporaries[i].clear();
            continue;
        }
        const bool closed = CloseHandle(handles[i]) != 0;
        handles[i] = INVALID_HANDLE_VALUE;
        if (!closed || !move_over(temporaries[i], files[i].path)) {
            const replace_error error = error_of_failed_open(GetLastError());
            // The targets replaced so far are the temporaries renamed, still open unshared.
            for (std::size_t j = 0; j < i; ++j) {
                CloseHandle(handles[j]);
                handles[j] = INVALID_HANDLE_VALUE;
            }
            put_back(i);
            remove_leftovers();
            return fail(i, error);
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
    const std::string prefix = folder + (ends_with_separator(folder) ? "" : "\\");
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((prefix + "~fg*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int removed = 0;
    do {
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) continue;
        if (!is_temporary_name(found.cFileName)) continue;
        // One that a running replacement holds open is refused (a sharing violation) and stays.
        if (DeleteFileA((prefix + found.cFileName).c_str())) ++removed;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return removed;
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
