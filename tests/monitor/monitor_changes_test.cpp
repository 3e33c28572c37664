// formgen.dll notices what a user does to a project while it is monitored: a touched script,
// a file the script includes that comes after the generation missed it, resource.h gone for
// a moment; and it says in the log when an eleventh project is not taken.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace monitor_test;

namespace {

const project_spec default_project;
const dialog_spec& main_dialog = default_project.dialogs[0];
const dialog_spec& about_dialog = default_project.dialogs[1];

bool generated(const std::string& folder) {
    return form_declares(folder, main_dialog) && form_declares(folder, about_dialog);
}

std::string crlf(const std::string& text) {
    std::string on_disk;
    for (const char c : text) {
        if (c == '\n') on_disk += '\r';
        on_disk += c;
    }
    return on_disk;
}

// `touch PATH` run on the Linux side, as a user's shell or build tool does it: under Wine the
// folder's change notification then reports the new time as an attribute change only.
// Starts it; false when it cannot be started.
bool touch_from_linux(const std::string& path) {
    using unix_name_function = char*(CDECL*)(LPCWSTR);
    const auto unix_name = reinterpret_cast<unix_name_function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!unix_name) return false;
    const std::wstring wide(path.begin(), path.end());
    char* name = unix_name(wide.c_str());
    if (!name) return false;
    std::string command = std::string("Z:\\usr\\bin\\touch \"") + name + "\"";
    HeapFree(GetProcessHeap(), 0, name);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << command << ": CreateProcessA failed with " << GetLastError();
        return false;
    }
    // The handle of a Linux process cannot be waited for: the caller waits for the new time.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

// Touching the script (a new time, the same text) regenerates as an edit does: a form file
// changed by hand since is written again. The folder's change notification reports the new
// time as an attribute change only; the worker must not wait for its long look (11 s).
TEST(monitor_changes, a_touched_script_regenerates_as_an_edit_does) {
    const std::string folder = fresh_scratch_folder("touched");
    const std::string project = write_project(folder);
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder); }));
    const std::string about = form_file(folder, about_dialog);
    const std::string written = read_file(about);
    Sleep(quiet_wait_ms);   // settled: the worker waits for a change in the folder
    write_file(about, form_declaration(about_dialog));
    Sleep(quiet_wait_ms);   // the look that change gives finds the script as it was
    ASSERT_EQ(read_file(about), form_declaration(about_dialog));

    set_modification_time(folder + "/app.rc", now_file_time());
    EXPECT_TRUE(wait_until([&] { return read_file(about) == written; }))
        << "the touch is seen within " << generation_timeout_ms << " ms";

    // The same from the Linux side.
    Sleep(quiet_wait_ms);
    write_file(about, form_declaration(about_dialog));
    Sleep(quiet_wait_ms);
    ASSERT_EQ(read_file(about), form_declaration(about_dialog));
    const std::int64_t before = modification_time(folder + "/app.rc");
    ASSERT_TRUE(touch_from_linux(folder + "/app.rc"));
    ASSERT_TRUE(wait_until([&] { return modification_time(folder + "/app.rc") != before; })) << "touched";
    EXPECT_TRUE(wait_until([&] { return read_file(about) == written; }))
        << "a touch from Linux is seen within " << generation_timeout_ms << " ms";
}

// A file the script includes that is missing when the forms are generated is watched for:
// once it is there, the forms are generated again without another save of the script. In the
// usual layout (res\app.rc2 beside resource.h), also with the res folder made afterwards.
TEST(monitor_changes, an_included_file_that_comes_later_is_picked_up) {
    const std::string root = fresh_scratch_folder("included_later");
    for (const bool folder_exists : {true, false}) {
        const std::string folder = root + (folder_exists ? "/with_res" : "/without_res");
        const std::string project = write_project(folder);
        project_spec main_only = default_project;
        main_only.dialogs = {main_dialog};
        write_file(folder + "/app.rc", crlf(resource_script_text(main_only.dialogs) + "#include \"res\\\\app.rc2\"\n"));
        if (folder_exists) make_folders(folder + "/res");
        add_path_to_monitor(project.c_str());
        ASSERT_TRUE(wait_until([&] { return form_declares(folder, main_dialog); })) << folder;
        Sleep(quiet_wait_ms);
        EXPECT_TRUE(form_untouched(folder, about_dialog)) << folder << ": its dialog is not there yet";

        make_folders(folder + "/res");
        write_file(folder + "/res/app.rc2", crlf(resource_script_text({about_dialog}).substr(
                                                  resource_script_text({}).size())));
        EXPECT_TRUE(wait_until([&] { return form_declares(folder, about_dialog); }))
            << folder << ": generated once res/app.rc2 is there";
    }
}

// A checkout or a backup-rename save takes resource.h away for a moment while the script
// changes: no form is made without the values it gives (a control of identifier -1 has no
// member), and once it is back the forms are right, without another save.
TEST(monitor_changes, resource_h_missing_for_a_moment_leaves_no_wrong_form) {
    const std::string folder = fresh_scratch_folder("resource_h_away");
    const std::string project = write_project(folder);
    write_file(folder + "/resource.h", "#define IDC_STATIC -1\r\n#define IDC_SPARE -1\r\n");
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder); }));

    const std::string header = folder + "/resource.h";
    const std::string header_text = read_file(header);
    ASSERT_TRUE(MoveFileA(header.c_str(), (header + ".bak").c_str()));
    project_spec edited = default_project;
    edited.dialogs[0].buttons = {"IDC_GO", "IDC_SPARE"};
    write_file(folder + "/app.rc", crlf(resource_script_text(edited.dialogs)));
    Sleep(quiet_wait_ms);   // a generation runs while resource.h is away
    const std::string main = form_file(folder, main_dialog);
    EXPECT_EQ(read_file(main).find("spare"), std::string::npos) << "no member for a control of identifier -1";

    ASSERT_TRUE(MoveFileA((header + ".bak").c_str(), header.c_str()));
    EXPECT_TRUE(wait_until([&] { return form_declares(folder, main_dialog, {"IDC_GO", "IDC_SPARE"}); }));
    EXPECT_EQ(read_file(main).find("spare"), std::string::npos);
    EXPECT_EQ(read_file(header), header_text);
}

// Ten projects are monitored at most. The eleventh is not taken, and the log says so in a
// record of its own after the two of its call.
TEST(monitor_changes, an_eleventh_project_is_refused_in_the_log) {
    const std::string root = fresh_scratch_folder("eleven");
    std::vector<std::string> projects;
    for (int i = 0; i < 11; ++i) projects.push_back(write_project(root + "/p" + std::to_string(i)));
    for (int i = 0; i < 10; ++i) add_path_to_monitor(projects[i].c_str());
    const std::size_t offset = log_size();
    add_path_to_monitor(projects[10].c_str());
    const std::string folder = root + "/p10";
    const std::vector<std::string> lines = log_lines_since(offset);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "add monitor " + projects[10]);
    EXPECT_EQ(lines[1], "add monitor " + folder + " / " + projects[10]);
    EXPECT_EQ(lines[2], "add monitor " + folder + " / " + projects[10] +
                            ": not added, ten projects are monitored already");
    Sleep(quiet_wait_ms);
    EXPECT_TRUE(form_untouched(folder, main_dialog));

    // A project already monitored is no new one: nothing more is logged for it.
    const std::size_t again = log_size();
    add_path_to_monitor(projects[3].c_str());
    EXPECT_EQ(log_lines_since(again).size(), 2u);
}

// A form file held open by another program (an editor that shares nothing) cannot be read:
// the other forms are written, and the held one once it is let go, without another save.
TEST(monitor_changes, a_held_form_file_is_generated_once_let_go) {
    const std::string folder = fresh_scratch_folder("held_form");
    const std::string project = write_project(folder);
    const std::string about = form_file(folder, about_dialog);
    HANDLE holder = CreateFileA(about.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    add_path_to_monitor(project.c_str());
    EXPECT_TRUE(wait_until([&] { return form_declares(folder, main_dialog); }));
    Sleep(quiet_wait_ms);
    CloseHandle(holder);
    EXPECT_TRUE(form_untouched(folder, about_dialog) || form_declares(folder, about_dialog));
    EXPECT_TRUE(wait_until([&] { return form_declares(folder, about_dialog); })) << "generated once let go";
}
