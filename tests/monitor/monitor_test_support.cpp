/*
 * Builds, changes and inspects the files the monitor tests work on, through the ANSI Win32 calls.
 * fresh_scratch_folder clears and recreates a folder, write_project fills it, and form_declares or
 * form_untouched later tell whether its form files were generated. For the log, log_size is taken
 * before the action and its result goes to log_lines_since afterwards. Setup that goes wrong
 * throws through fail, whereas a malformed log is recorded as a test failure and the call still
 * returns. The counter in write_file is the only state kept in memory between calls.
 */
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include "test_deadline.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <stdexcept>

namespace monitor_test {

namespace {

// make_folders splits paths at backslashes only, so forward slashes have to be turned first. The
// parameter is a copy, and the caller's string keeps its slashes.
std::string with_backslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Splits the 64-bit count into two 32-bit halves: 0x100000005 gives low 5 and high 1.
FILETIME to_filetime(std::int64_t time) {
    FILETIME result;
    result.dwLowDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(time) & 0xffffffffu);
    result.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(time) >> 32);
    return result;
}

std::int64_t from_filetime(const FILETIME& time) {
    // The high half is widened before the shift, because shifting a 32-bit DWORD by 32 is
    // undefined. High 1 and low 5 give 0x100000005 again.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

// GoogleTest reports the exception as a failure of the running test, so the helpers that call this
// need no result to check.
void fail(const std::string& what) { throw std::runtime_error(what); }

}  // namespace

void make_folders(const std::string& folder) {
    const std::string path = with_backslashes(folder);
    // Starts at index 3 to pass over a root such as C:\. For C:\a\b it creates C:\a and then, with
    // `at` at npos, the whole path C:\a\b, which is the last round.
    for (std::size_t at = path.find('\\', 3); ; at = path.find('\\', at + 1)) {
        const std::string prefix = path.substr(0, at);
        // The result is ignored because the call also fails for a folder that already exists; the
        // check after the loop decides.
        CreateDirectoryA(prefix.c_str(), nullptr);
        if (at == std::string::npos) break;
    }
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so a missing path would
    // pass the first test and needs the second.
    if ((GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        fail("cannot create the folder " + folder);
    }
}

void delete_tree(const std::string& path) {
    const std::string native = with_backslashes(path);
    const DWORD attributes = GetFileAttributesA(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    // A read-only file cannot be deleted, so the attributes are reset first. The tests below use
    // the value read earlier, which still tells a folder or a link from a file.
    SetFileAttributesA(native.c_str(), FILE_ATTRIBUTE_NORMAL);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        DeleteFileA(native.c_str());
        return;
    }
    // Listing a junction or folder link would walk into its target and delete the files there.
    // Skipping the listing leaves just the link for RemoveDirectoryA.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((native + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = found.cFileName;
                // Following "." or ".." would send the recursion back into this folder or up into
                // its parent.
                if (name != "." && name != "..") delete_tree(native + "\\" + name);
            } while (FindNextFileA(search, &found));
            // An open search keeps the folder in use, so it is closed before the folder is
            // removed.
            FindClose(search);
        }
    }
    RemoveDirectoryA(native.c_str());
}

void copy_tree(const std::string& from, const std::string& to) {
    // Each level creates its own target folder before copying into it. Files already in the target
    // are overwritten when the source has the same name and otherwise stay.
    make_folders(to);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((with_backslashes(from) + "\\*").c_str(), &found);
    // Even an empty folder lists "." and "..", so a failed search means that the folder could not
    // be read.
    if (search == INVALID_HANDLE_VALUE) fail("cannot list " + from);
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        const std::string source = from + "/" + name;
        const std::string target = to + "/" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            copy_tree(source, target);
        } else if (!CopyFileA(with_backslashes(source).c_str(), with_backslashes(target).c_str(), FALSE)) {
            // fail does not return, so the search has to be closed first.
            FindClose(search);
            fail("cannot copy " + source);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

std::string fresh_scratch_folder(const std::string& name) {
    const std::string folder = "C:/monitor_tests/" + name;
    delete_tree(folder);
    make_folders(folder);
    return folder;
}

bool read_file(const std::string& path, std::string& bytes) {
    // Sharing everything lets the file be opened while another program still has it open for
    // writing, as can happen with a log.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // Cleared only after the open succeeded: when the file cannot be opened, the caller's string
    // keeps its old content.
    bytes.clear();
    char buffer[64 * 1024];
    DWORD count = 0;
    bool ok = true;
    // At the end of the file ReadFile succeeds with a count of 0, which leaves ok true. A read
    // error ends the loop with ok false, and `bytes` then holds the part read so far.
    while ((ok = ReadFile(file, buffer, sizeof buffer, &count, nullptr) != 0) && count > 0) {
        bytes.append(buffer, count);
    }
    CloseHandle(file);
    return ok;
}

std::string read_file(const std::string& path) {
    std::string bytes;
    return read_file(path, bytes) ? bytes : std::string();
}

void write_file(const std::string& path, const std::string& bytes, std::int64_t file_time) {
    // Atomic, so that threads writing into the same folder at once get different temporary names.
    static std::atomic<unsigned> counter{0};
    // A short name beside the target, so that a target close to MAX_PATH can be written too.
    const std::string temporary =
        path.substr(0, path.find_last_of("/\\") + 1) + "~test" + std::to_string(counter.fetch_add(1)) + ".tmp";
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) fail("cannot create " + temporary);
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    // The time is set after the write, since writing would itself move the modification time.
    if (file_time != 0) {
        const FILETIME time = to_filetime(file_time);
        SetFileTime(file, nullptr, nullptr, &time);
    }
    CloseHandle(file);
    if (!ok || written != bytes.size()) fail("cannot write " + temporary);
    // A file another program has open cannot be replaced, whatever it shares (Windows and Wine
    // alike): while the monitor reads the script, a save fails. Editors try again; so does this.
    const DWORD start = GetTickCount();
    while (!MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = GetLastError();
        // These two errors can mean that another program holds the file, so they are worth another
        // try until the deadline; others fail at once. The unsigned tick difference stays right
        // when GetTickCount wraps to 0.
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
            GetTickCount() - start > test_deadline::ms(2000)) {
            DeleteFileA(temporary.c_str());
            fail("cannot replace " + path);
        }
        Sleep(10);
    }
}

std::int64_t modification_time(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return from_filetime(data.ftLastWriteTime);
}

void set_modification_time(const std::string& path, std::int64_t file_time) {
    // The right to write attributes is enough for SetFileTime, so the content is never opened for
    // writing.
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) fail("cannot open " + path);
    const FILETIME time = to_filetime(file_time);
    const BOOL ok = SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
    if (!ok) fail("cannot set the time of " + path);
}

std::int64_t now_file_time() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return from_filetime(now);
}

bool wait_until(const std::function<bool()>& condition, DWORD timeout_ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        // Checked before any sleep, so a condition that already holds returns at once.
        if (condition()) return true;
        // One last check after the deadline counts a condition that came true while this thread
        // slept.
        if (GetTickCount() - start > test_deadline::ms(timeout_ms)) return condition();
        Sleep(5);
    }
}

// Lines end in a bare line feed here; write_project turns them into CR LF for the disk.
std::string resource_script_text(const std::vector<dialog_spec>& dialogs) {
    std::string text = "// Microsoft Visual C++ generated resource script.\n//\n#include \"resource.h\"\n\n";
    for (const dialog_spec& dialog : dialogs) {
        text += dialog.dialog_id + " DIALOGEX 0, 0, 200, 100\n"
                "STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
                "CAPTION \"" + dialog.form_name + "\"\n"
                "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n"
                "BEGIN\n"
                "    LTEXT           \"Static\", IDC_STATIC, 7, 7, 40, 8\n";
        for (const std::string& button : dialog.buttons) {
            text += "    PUSHBUTTON      \"Button\", " + button + ", 7, 20, 50, 14\n";
        }
        text += "END\n\n";
    }
    return text;
}

std::string form_declaration(const dialog_spec& dialog) { return "// " + dialog.dialog_id + "\r\n"; }

std::string form_file(const std::string& folder, const dialog_spec& dialog) {
    return folder + "/" + dialog.form_name + "_form_resource.h";
}

std::string write_project(const std::string& folder, const project_spec& spec) {
    make_folders(folder);
    write_file(folder + "/" + spec.project_file_name,
               "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n"
               "<VisualStudioProject ProjectType=\"Visual C++\" Version=\"9.00\" Name=\"app\">\r\n"
               "</VisualStudioProject>\r\n");
    const std::string script = folder + "/" + spec.script_path;
    // The script may lie in a subfolder: "res/app.rc" needs folder/res to exist before the write.
    make_folders(script.substr(0, script.find_last_of('/')));
    std::string text = resource_script_text(spec.dialogs);
    std::string on_disk;
    for (char c : text) {
        if (c == '\n') on_disk += '\r';
        on_disk += c;
    }
    write_file(script, on_disk);
    write_file(folder + "/resource.h", "#define IDC_STATIC -1\r\n");
    for (const dialog_spec& dialog : spec.dialogs) {
        write_file(form_file(folder, dialog), form_declaration(dialog));
        // The companion file starts out empty. form_untouched expects it to stay so, and
        // form_declares takes any content as a sign of generation.
        write_file(form_file(folder, dialog) + ".hpp", "");
    }
    return folder + "/" + spec.project_file_name;
}

// Without an underscore, npos + 1 wraps to 0 and the whole identifier is used.
std::string button_member_line(const std::string& identifier) {
    // IDC_GO_2 gives the member go_2 (the prefix up to the first underscore is dropped).
    std::string member = identifier.substr(identifier.find('_') + 1);
    for (char& c : member) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "wnd<button> " + member + ";";
}

bool form_declares(const std::string& folder, const dialog_spec& dialog,
                   const std::vector<std::string>& all_buttons) {
    const std::string header = read_file(form_file(folder, dialog));
    for (const std::string& button : dialog.buttons) {
        // The searched text runs from the type to the semicolon, so "wnd<button> go;" is not found
        // in "wnd<button> go_2;".
        if (header.find(button_member_line(button)) == std::string::npos) return false;
    }
    for (const std::string& button : all_buttons) {
        // Buttons of other dialogs must be absent. With the default empty list this loop checks
        // nothing.
        const bool wanted = std::find(dialog.buttons.begin(), dialog.buttons.end(), button) != dialog.buttons.end();
        if (!wanted && header.find(button_member_line(button)) != std::string::npos) return false;
    }
    return !read_file(form_file(folder, dialog) + ".hpp").empty();
}

bool form_untouched(const std::string& folder, const dialog_spec& dialog) {
    std::string header, impl;
    // Uses the overload that returns a bool, because a missing companion file would otherwise look
    // like an empty one.
    return read_file(form_file(folder, dialog), header) && header == form_declaration(dialog) &&
           read_file(form_file(folder, dialog) + ".hpp", impl) && impl.empty();
}

std::size_t log_size() {
    WIN32_FILE_ATTRIBUTE_DATA data;
    // With no log yet the offset is 0, and log_lines_since then reads from the first record.
    if (!GetFileAttributesExA(log_file, GetFileExInfoStandard, &data)) return 0;
    return data.nFileSizeLow;
}

std::vector<std::string> log_lines_since(std::size_t offset) {
    std::string bytes = read_file(log_file);
    std::vector<std::string> lines;
    if (bytes.size() < offset) {
        ADD_FAILURE() << "the log file shrank";
        return lines;
    }
    bytes.erase(0, offset);
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find('\n', start)) != std::string::npos; start = at + 1) {
        // When `at` equals `start` there is no character of this line before the line feed, so
        // that is tested before looking at one. For "a\r\nb\r\n" the first round finds `at` 2,
        // keeps "a" and goes on at 3.
        if (at == start || bytes[at - 1] != '\r') {
            ADD_FAILURE() << "a log line ends in a bare line feed: " << bytes.substr(start, at - start);
            lines.push_back(bytes.substr(start, at - start));
        } else {
            lines.push_back(bytes.substr(start, at - 1 - start));
        }
    }
    // An unfinished last record is reported but not returned.
    if (start != bytes.size()) ADD_FAILURE() << "the log ends inside a line: " << bytes.substr(start);
    return lines;
}

std::string current_folder_generic() {
    char buffer[MAX_PATH * 4] = {};
    const DWORD length = GetFullPathNameA(".", sizeof buffer, buffer, nullptr);
    // On success the length leaves out the terminating zero, so the string holds the path alone.
    std::string path(buffer, length);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace monitor_test
