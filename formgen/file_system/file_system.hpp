#pragma once
// The one place where formgen touches the file system.
//
// Paths are 8-bit strings in the process code page. On Windows the module calls the ANSI
// Win32 functions (FindFirstFileA, GetFileAttributesA, GetFullPathNameA, C streams), because
// MinGW's std::filesystem converts narrow paths as UTF-8 and mangles a folder name such as
// "Projekt_Müller". The native build uses std::filesystem.
#include <cstdint>
#include <string>
#include <string_view>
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

// The last component of an existing path as the file system spells it (on Windows, whatever
// the case it was asked in); false when nothing is there.
bool stored_name(const std::string& path, std::string& name);

// Lists a folder in the order the file system returns its entries, without "." and "..".
// Returns false when the folder cannot be listed.
bool list_folder(const std::string& folder, std::vector<folder_entry>& entries);

// The absolute form of a path, relative to the current folder (GetFullPathNameA on Windows).
std::string absolute_path(const std::string& path);

// The path with each backslash made a forward slash, and nothing else changed. On Windows the
// text is walked by character of the process code page, so that the trail byte 0x5C of a
// double-byte character stays (Shift-JIS: "表" is 0x95 0x5C, "能" 0x94 0x5C); natively paths
// are UTF-8, where 0x5C is never part of another character. With `doubled_as_one` a doubled
// backslash gives one slash, as in the include names some scripts write ("res\\app.rc2").
std::string generic_path(const std::string& path, bool doubled_as_one = false);

// Modification time as 100 ns units since 1601-01-01 UTC (Windows FILETIME); false when absent.
bool modification_time(const std::string& path, std::int64_t& file_time);

// The size in bytes of a regular file, as the folder reports it (without opening the file; a
// symbolic link counts as the file it points to); false when absent, not a plain file, or
// the size cannot be told without opening it.
bool file_size(const std::string& path, std::uint64_t& size);

// Reads the whole file as bytes. False when it cannot be opened or read, and for anything but
// a regular file (a pipe or a device would block or never end).
bool read_file_bytes(const std::string& path, std::string& bytes);

// read_file_bytes for a file of at most `most` bytes: false, with `bytes` empty, also when it
// is larger. The size is asked of the open file, so the file is looked up by name once.
bool read_file_bytes(const std::string& path, std::string& bytes, std::uint64_t most);

// Replaces the file's content with `bytes`: the bytes go to a temporary file in the same
// folder, which then replaces the target. The old file stays whole when anything fails.
bool replace_file_bytes(const std::string& path, const std::string& bytes);

struct file_replacement {
    std::string path;
    std::string_view bytes;   // held by the caller until replace_files returns
    bool crlf = false;        // each LF written as CR LF (as Windows text mode writes)
};

enum class replace_error {
    none,
    read_only,      // the read-only attribute (Windows) or no write permission for anyone
    in_use,         // another program holds the file open and does not share it
    not_a_file,     // a folder, a device, a pipe
    disk_full,      // no room on the disk (or over the quota) for the new text
    cannot_write    // anything else: the folder is read-only, the path is too long, ...
};

// A target that was replaced before a later one failed, and whose old file could not be
// moved back: it holds its new bytes, and its old bytes are kept, not deleted, in `backup`
// (a short-named temporary beside it). An empty `backup` (not even a temporary could be
// made, nor the target written in place) means they could not be kept.
struct kept_backup {
    std::string target;
    std::string backup;
};

struct replace_failure {
    std::string path;   // the file that could not be replaced
    replace_error error = replace_error::none;
    std::vector<kept_backup> kept;   // empty unless a rollback failed
};

// Replaces every file with its bytes, or none of them. A target that is a symbolic link is
// written through: the file it points to gets the bytes, the link stays. First every target is checked (not
// read-only, not held by another program, a file or absent), then every new text is written
// to a temporary file with a short name in the target's folder, then the temporaries replace
// the targets in order; when a replacement fails, the targets replaced before it get their
// old bytes back, read just before each was replaced (natively with its times too). No
// temporary file is left behind, except the old file of a target that could not be put back
// (failure.kept): old bytes are never deleted. False, with what
// failed in `failure`, when a file could not be replaced; then nothing was replaced, unless
// failure.kept names the targets that were.
bool replace_files(const std::vector<file_replacement>& files, replace_failure& failure);

// Removes the temporaries that replace_files runs killed before their end (of this or any
// earlier process) left in the folder: the files named like its temporaries that no running
// replacement holds. Returns how many went.
int remove_stale_temporaries(const std::string& folder);

// Whether `replace_files` would find the file replaceable now (its check, without waiting
// for a program that holds the file, and without writing): an absent file counts as replaceable.
replace_error replaceable(const std::string& path);

// Whether the file can be opened for reading now (false while another program holds it
// without sharing, or when it is not a file).
bool readable(const std::string& path);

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

// Writes texts as text mode does through replace_files: all of them or none.
bool write_texts(const std::vector<file_replacement>& texts, replace_failure& failure);

// Whether the file's text, as read_text reads it, is `text`. Read in pieces and compared as
// they come, so a file that differs is read only up to the first difference. False also when
// the file cannot be opened or read.
bool text_equals(const std::string& path, std::string_view text);

// Whether a file's bytes, read earlier (read_file_bytes), hold `text` as read_text would read
// them: text_equals on bytes already in memory.
bool bytes_hold_text(std::string_view bytes, std::string_view text);

// Appends text as text mode does (LF becomes CR LF on Windows) through append_file_bytes.
bool append_text(const std::string& path, const std::string& text);

}  // namespace formgen::fs
