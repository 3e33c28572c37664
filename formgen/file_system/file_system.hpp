#pragma once
// The one place where formgen touches the file system.
//
// Paths are 8-bit strings in the process code page. On Windows the module calls the ANSI
// Win32 functions (FindFirstFileA, GetFileAttributesA, GetFullPathNameA, C streams), because
// MinGW's std::filesystem converts narrow paths as UTF-8 and mangles a folder name such as
// "Projekt_Müller". The native build uses std::filesystem.
#include <cstdint>
#include <string>
#include <vector>

namespace formgen::fs {

struct folder_entry {
    std::string name;           // last component only
    bool is_folder = false;
    bool is_link = false;       // symbolic link or junction (a reparse point on Windows)
};

bool exists(const std::string& path);
bool is_folder(const std::string& path);
bool is_read_only(const std::string& path);

// Lists a folder in the order the file system returns its entries, without "." and "..".
// Returns false when the folder cannot be listed.
bool list_folder(const std::string& folder, std::vector<folder_entry>& entries);

// The absolute form of a path, relative to the current folder (GetFullPathNameA on Windows).
std::string absolute_path(const std::string& path);

// Modification time as 100 ns units since 1601-01-01 UTC (Windows FILETIME); false when absent.
bool modification_time(const std::string& path, std::int64_t& file_time);

// Reads the whole file as bytes. False when it cannot be opened or read.
bool read_file_bytes(const std::string& path, std::string& bytes);

// Replaces the file's content with `bytes`: the bytes go to a temporary file in the same
// folder, which then replaces the target. The old file stays whole when anything fails.
bool replace_file_bytes(const std::string& path, const std::string& bytes);

// Appends `bytes` to the end of the file, which is created when absent, in one write, so
// that appends from several threads or processes never interleave; other readers and writers
// are not denied. A read-only file is refused (Wine lets root write it). False on failure.
bool append_file_bytes(const std::string& path, const std::string& bytes);

// Reads a text file as text mode does (CR LF becomes LF), and makes it 8-bit text: a file
// with a byte-order mark (UTF-8, UTF-16 little or big endian) is converted to the process code
// page on Windows and to UTF-8 natively (text_encoding.hpp: with a legacy code page, '?' for
// each character it cannot hold); a file without one is taken as it is.
// False when the file cannot be opened or read.
bool read_text(const std::string& path, std::string& text);

// Writes text as text mode does (LF becomes CR LF on Windows) through replace_file_bytes.
bool write_text(const std::string& path, const std::string& text);

// Appends text as text mode does (LF becomes CR LF on Windows) through append_file_bytes.
bool append_text(const std::string& path, const std::string& text);

}  // namespace formgen::fs
