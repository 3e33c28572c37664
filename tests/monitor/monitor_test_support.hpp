#pragma once
// What the monitor tests share: scratch projects on drive C: of the Wine prefix, file helpers
// that set modification times exactly, the log file as a user reads it, and waits measured in
// poll intervals of the monitor.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace monitor_test {

// The monitor looks at a project's script this often.
constexpr DWORD poll_interval_ms = 350;
// Long enough for a pass that would act to have acted: three polls.
constexpr DWORD quiet_wait_ms = 3 * poll_interval_ms;
// How long a test waits for something that should happen within one poll and a generation.
constexpr DWORD generation_timeout_ms = 20 * poll_interval_ms;

// "C:/monitor_tests/<name>", emptied and created again.
std::string fresh_scratch_folder(const std::string& name);

void make_folders(const std::string& folder);   // every missing folder of the path
void delete_tree(const std::string& path);      // a file or a whole folder; links not followed
void copy_tree(const std::string& from, const std::string& to);

bool read_file(const std::string& path, std::string& bytes);
std::string read_file(const std::string& path);  // empty when unreadable
// Writes the bytes to a temporary file beside `path` and moves it over `path`, so that a
// reader sees the old file or the new one, never a half-written one. A non-zero file_time
// (100 ns units since 1601) becomes the new file's modification time before the move.
void write_file(const std::string& path, const std::string& bytes, std::int64_t file_time = 0);
std::int64_t modification_time(const std::string& path);  // 0 when the file is absent
void set_modification_time(const std::string& path, std::int64_t file_time);
std::int64_t now_file_time();
constexpr std::int64_t file_time_second = 10000000;

// Waits until `condition` holds, checking every few milliseconds; false after the timeout
// (times the deadline scale of a loaded machine, test_deadline.hpp).
bool wait_until(const std::function<bool()>& condition, DWORD timeout_ms = generation_timeout_ms);

// A small Visual C++ project: x.vcproj (the name is a parameter), a script with the given
// dialogs and a declared form per dialog. Each dialog holds the buttons named in `buttons`
// (identifiers such as IDC_GO; the generated member is "go").
struct dialog_spec {
    std::string dialog_id;               // IDD_MAIN
    std::string form_name;               // main: main_form_resource.h
    std::vector<std::string> buttons;    // IDC_GO, ...
};
struct project_spec {
    std::string project_file_name = "app.vcproj";
    std::string script_path = "app.rc";   // relative to the project folder
    std::vector<dialog_spec> dialogs = {{"IDD_MAIN", "main", {"IDC_GO"}},
                                        {"IDD_ABOUT", "about", {"IDC_INFO"}}};
};
std::string resource_script_text(const std::vector<dialog_spec>& dialogs);
// Writes the project into `folder`; returns the project file's path (forward slashes).
std::string write_project(const std::string& folder, const project_spec& spec = project_spec());
// The declared form file of a dialog, before any generation.
std::string form_declaration(const dialog_spec& dialog);
std::string form_file(const std::string& folder, const dialog_spec& dialog);
// The line the generator writes into a form header for a button member.
std::string button_member_line(const std::string& identifier);
// True when the form header of `dialog` in `folder` declares exactly the dialog's buttons
// (of all identifiers in `all_buttons`, those of the dialog and no others).
bool form_declares(const std::string& folder, const dialog_spec& dialog,
                   const std::vector<std::string>& all_buttons = {});
// True when neither the form file nor its companion has changed since the declaration.
bool form_untouched(const std::string& folder, const dialog_spec& dialog);

// The log file "c:\rc_log.txt" as the Linux side stores it.
const char* const log_file = "C:/rc_log.txt";
// Its size now; lines appended later are read from here on.
std::size_t log_size();
// The records appended since `offset`, each of which must end in CR LF; a trailing record
// without CR LF or a bare LF fails the calling test.
std::vector<std::string> log_lines_since(std::size_t offset);

// The current folder, made absolute, with forward slashes.
std::string current_folder_generic();

}  // namespace monitor_test
