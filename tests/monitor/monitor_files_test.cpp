// formgen.dll keeps a user's files whole and apart: a form's two files are replaced together
// or not at all and retried once they can be written, projects are one whatever the case of
// their names, nested projects and build folders keep their own files, the log keeps every
// record whole across processes, and concurrent first calls make one monitor.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

using namespace monitor_test;

namespace {

const project_spec default_project;
const dialog_spec& main_dialog = default_project.dialogs[0];
const dialog_spec& about_dialog = default_project.dialogs[1];

bool generated(const std::string& folder, const project_spec& spec = default_project) {
    for (const dialog_spec& dialog : spec.dialogs) {
        if (!form_declares(folder, dialog)) return false;
    }
    return true;
}

// Every entry of a folder with its bytes (folders hold an empty text).
std::map<std::string, std::string> contents_of(const std::string& folder) {
    std::map<std::string, std::string> contents;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "/*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return contents;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        contents[name] = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? "" : read_file(folder + "/" + name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return contents;
}

std::set<std::string> names_of(const std::map<std::string, std::string>& contents) {
    std::set<std::string> names;
    for (const auto& entry : contents) names.insert(entry.first);
    return names;
}

std::set<std::string> names_in(const std::string& folder) { return names_of(contents_of(folder)); }

std::set<std::string> project_names(const project_spec& spec = default_project) {
    std::set<std::string> names = {spec.project_file_name, spec.script_path, "resource.h"};
    for (const dialog_spec& dialog : spec.dialogs) {
        names.insert(dialog.form_name + "_form_resource.h");
        names.insert(dialog.form_name + "_form_resource.h.hpp");
    }
    return names;
}

void edit_dialogs(const std::string& folder, const std::vector<std::string>& main_buttons,
                  const std::vector<std::string>& about_buttons) {
    project_spec spec = default_project;
    spec.dialogs[0].buttons = main_buttons;
    spec.dialogs[1].buttons = about_buttons;
    write_file(folder + "/" + spec.script_path, resource_script_text(spec.dialogs));
}

bool declares(const std::string& folder, const dialog_spec& base, const std::vector<std::string>& buttons,
              const std::vector<std::string>& all) {
    dialog_spec dialog = base;
    dialog.buttons = buttons;
    return form_declares(folder, dialog, all);
}

}  // namespace

// Source control keeps files read-only until they are checked out; editors and compilers hold
// files open. Such a form keeps both its files byte for byte, the other forms are written,
// and the monitor writes the form on a later pass once it can, without another save.
TEST(monitor_files, a_form_is_replaced_whole_and_retried_once_its_files_can_be_written) {
    struct blocker_row {
        const char* what;
        bool companion;   // the companion is blocked, else the form file
        bool hold_open;   // held open without sharing, else read-only
    };
    const blocker_row rows[] = {{"read-only form file", false, false},
                                {"read-only companion", true, false},
                                {"form file held open by another program", false, true},
                                {"companion held open by another program", true, true}};
    const std::string root = fresh_scratch_folder("pair");
    int number = 0;
    for (const blocker_row& row : rows) {
        const std::string folder = root + "/p" + std::to_string(number++);
        const std::string project = write_project(folder, default_project);
        add_path_to_monitor(project.c_str());
        ASSERT_TRUE(wait_until([&] { return generated(folder); })) << row.what;

        const std::string about = form_file(folder, about_dialog);
        const std::string blocked = row.companion ? about + ".hpp" : about;
        const std::string about_before = read_file(about), companion_before = read_file(about + ".hpp");
        HANDLE holder = INVALID_HANDLE_VALUE;
        if (row.hold_open) {
            holder = CreateFileA(blocked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(holder, INVALID_HANDLE_VALUE) << row.what;
        } else {
            ASSERT_TRUE(SetFileAttributesA(blocked.c_str(), FILE_ATTRIBUTE_READONLY)) << row.what;
        }
        edit_dialogs(folder, {"IDC_GO", "IDC_EXTRA"}, {"IDC_INFO", "IDC_MORE"});
        const std::vector<std::string> all = {"IDC_GO", "IDC_EXTRA", "IDC_INFO", "IDC_MORE"};
        EXPECT_TRUE(wait_until([&] { return declares(folder, main_dialog, {"IDC_GO", "IDC_EXTRA"}, all); }))
            << row.what << ": the other form is written";
        Sleep(quiet_wait_ms);
        EXPECT_EQ(read_file(about), about_before) << row.what;
        EXPECT_EQ(read_file(about + ".hpp"), companion_before) << row.what;
        EXPECT_EQ(names_in(folder), project_names()) << row.what << ": no temporary file stays";

        if (row.hold_open) {
            CloseHandle(holder);
        } else {
            SetFileAttributesA(blocked.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        EXPECT_TRUE(wait_until([&] {
            return declares(folder, about_dialog, {"IDC_INFO", "IDC_MORE"}, all) &&
                   read_file(about + ".hpp").find("more = wnd_cast<button>") != std::string::npos;
        })) << row.what << ": both files written once they can be, without another save";
        // The generation removes its temporaries right after the last replacement.
        EXPECT_TRUE(wait_until([&] { return names_in(folder) == project_names(); }, quiet_wait_ms)) << row.what;
        EXPECT_EQ(names_in(folder), project_names()) << row.what;
    }
}

// An editor saving a file the script includes holds it for a moment: the forms are not made
// without it (they would lose its dialogs or its identifiers' values), every file keeps its
// bytes, and the monitor generates once the file is let go, without another save.
TEST(monitor_files, a_file_the_script_includes_held_by_its_editor_is_waited_for) {
    const std::string root = fresh_scratch_folder("included_held");
    int number = 0;
    for (const char* held : {"pages.rc", "resource.h"}) {
        const std::string folder = root + "/p" + std::to_string(number++);
        const std::string project = write_project(folder, default_project);
        const auto script_with = [](const std::vector<std::string>& main_buttons) {
            project_spec spec = default_project;
            spec.dialogs = {{"IDD_MAIN", "main", main_buttons}};
            return resource_script_text(spec.dialogs) + "#include \"pages.rc\"\n";
        };
        const auto pages_with = [](const std::vector<std::string>& about_buttons) {
            return resource_script_text({{"IDD_ABOUT", "about", about_buttons}});
        };
        write_file(folder + "/pages.rc", pages_with({"IDC_INFO"}));
        write_file(folder + "/app.rc", script_with({"IDC_GO"}));
        add_path_to_monitor(project.c_str());
        ASSERT_TRUE(wait_until([&] { return generated(folder); })) << held;
        const auto before = contents_of(folder);

        // The editor writes the held file through its own handle; then the script is saved.
        const std::string held_path = folder + "/" + held;
        HANDLE editor = CreateFileA(held_path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(editor, INVALID_HANDLE_VALUE) << held;
        const std::string held_text = std::string(held) == "pages.rc" ? pages_with({"IDC_INFO", "IDC_MORE"})
                                                                      : "#define IDC_STATIC -1\r\n#define IDC_MORE 1001\r\n";
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(editor, held_text.data(), static_cast<DWORD>(held_text.size()), &written, nullptr));
        SetEndOfFile(editor);
        write_file(folder + "/app.rc", script_with({"IDC_GO", "IDC_EXTRA"}));
        auto expected = before;
        expected["app.rc"] = read_file(folder + "/app.rc");
        Sleep(quiet_wait_ms);
        expected[held] = contents_of(folder)[held];   // unreadable while held: as it reads now
        EXPECT_EQ(contents_of(folder), expected) << held << ": files or temporaries changed";

        CloseHandle(editor);
        const std::vector<std::string> all = {"IDC_GO", "IDC_EXTRA", "IDC_INFO", "IDC_MORE"};
        const std::vector<std::string> about_buttons =
            std::string(held) == "pages.rc" ? std::vector<std::string>{"IDC_INFO", "IDC_MORE"}
                                            : std::vector<std::string>{"IDC_INFO"};
        EXPECT_TRUE(wait_until([&] {
            return declares(folder, main_dialog, {"IDC_GO", "IDC_EXTRA"}, all) &&
                   declares(folder, about_dialog, about_buttons, all);
        })) << held << ": generated once the file is let go";
        EXPECT_TRUE(wait_until([&] { return names_in(folder) == names_of(expected); }, quiet_wait_ms)) << held;
    }
}

// Windows file names are case-insensitive: a project file or a script with an extension in
// another case is one, and so is a Visual Studio 2010+ project (".vcxproj"). The log lines are
// those of any project.
TEST(monitor_files, project_files_and_scripts_are_found_in_any_case_and_vcxproj_is_a_project) {
    struct name_row {
        const char* project_file;
        const char* script;
    };
    const name_row rows[] = {{"app.vcxproj", "app.rc"},  {"App.VcxProj", "app.rc"}, {"APP.VCPROJ", "app.rc"},
                             {"app.vcproj", "PRINTER.RC"}, {"app.vcxproj", "Demo.Rc"}};
    const std::string root = fresh_scratch_folder("any_case");
    int number = 0;
    for (const name_row& row : rows) {
        const std::string folder = root + "/p" + std::to_string(number++);
        project_spec spec = default_project;
        spec.project_file_name = row.project_file;
        spec.script_path = row.script;
        const std::string project = write_project(folder, spec);
        const std::size_t offset = log_size();
        add_path_to_monitor(project.c_str());
        EXPECT_EQ(log_lines_since(offset),
                  (std::vector<std::string>{"add monitor " + project, "add monitor " + folder + " / " + project,
                                            "project " + project + " uses " + folder + "/" + row.script}))
            << row.project_file;
        EXPECT_TRUE(wait_until([&] { return generated(folder, spec); })) << row.project_file << " " << row.script;
    }
}

// One project named with other cases (folder, drive letter) takes one slot, so one worker
// writes its files: nine further projects still find a slot each.
TEST(monitor_files, one_project_named_in_several_cases_takes_one_slot) {
    const std::string folder = fresh_scratch_folder("one_slot");
    const std::string project = write_project(folder + "/ex1", default_project);
    for (const char* spelling : {"C:/monitor_tests/one_slot/ex1/app.vcproj", "C:\\monitor_tests\\one_slot\\EX1\\app.vcproj",
                                 "c:/MONITOR_TESTS/One_Slot/Ex1/APP.vcproj"})
        add_path_to_monitor(spelling);
    for (int p = 0; p < 9; ++p) add_path_to_monitor(write_project(folder + "/other" + std::to_string(p)).c_str());
    EXPECT_TRUE(wait_until([&] { return generated(folder + "/ex1"); }));
    for (int p = 0; p < 9; ++p)
        EXPECT_TRUE(wait_until([&] { return generated(folder + "/other" + std::to_string(p)); })) << "project " << p;
}

// A project inside another project's folder keeps its own forms, and copies of a project's
// files in a build folder are left alone.
TEST(monitor_files, a_nested_project_and_a_build_folder_keep_their_own_files) {
    const std::string folder = fresh_scratch_folder("nested");
    project_spec outer = default_project;
    outer.dialogs = {{"IDD_MAIN", "main", {"IDC_OUTER"}}};
    const std::string outer_project = write_project(folder, outer);
    // The inner project declares a form for IDD_ABOUT, which the outer script has as well.
    write_file(folder + "/app.rc", resource_script_text({{"IDD_MAIN", "main", {"IDC_OUTER"}},
                                                         {"IDD_ABOUT", "about", {"IDC_OUTER_ABOUT"}}}));
    project_spec inner = default_project;
    inner.project_file_name = "inner.vcxproj";
    inner.script_path = "inner.rc";
    inner.dialogs = {{"IDD_ABOUT", "about", {"IDC_INNER"}}};
    const std::string inner_project = write_project(folder + "/inner", inner);
    // A build tree with a copy of the outer project's form.
    make_folders(folder + "/build/copy");
    write_file(folder + "/build/CMakeCache.txt", "# This is the CMakeCache file.\r\n");
    write_file(folder + "/build/copy/main_form_resource.h", form_declaration(outer.dialogs[0]));
    write_file(folder + "/build/copy/main_form_resource.h.hpp", "");
    const auto inner_before = contents_of(folder + "/inner");
    const auto build_copy_before = contents_of(folder + "/build/copy");

    add_path_to_monitor(outer_project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder, outer); }));
    Sleep(quiet_wait_ms);
    EXPECT_EQ(contents_of(folder + "/inner"), inner_before) << "the inner project's form is its own";
    EXPECT_EQ(contents_of(folder + "/build/copy"), build_copy_before) << "the build folder is not walked";

    add_path_to_monitor(inner_project.c_str());
    EXPECT_TRUE(wait_until([&] { return generated(folder + "/inner", inner); }));
    EXPECT_EQ(read_file(form_file(folder + "/inner", inner.dialogs[0])).find(button_member_line("IDC_OUTER_ABOUT")),
              std::string::npos);
}

// The script of a project is its own: one that lies only in a build folder or in a nested
// project's folder makes no script of the project around them, which is then not monitored.
TEST(monitor_files, a_script_in_a_build_folder_or_a_nested_project_is_not_the_projects_own) {
    const std::string folder = fresh_scratch_folder("foreign_scripts");
    const std::string project = write_project(folder, default_project);
    ASSERT_TRUE(DeleteFileA((folder + "/app.rc").c_str()));
    const std::string script = resource_script_text(default_project.dialogs);
    make_folders(folder + "/build");
    make_folders(folder + "/inner/res");
    write_file(folder + "/build/CMakeCache.txt", "# This is the CMakeCache file.\r\n");
    write_file(folder + "/build/app.rc", script);
    write_file(folder + "/inner/inner.vcxproj", "<Project/>\r\n");
    write_file(folder + "/inner/res/inner.rc", script);
    add_path_to_monitor(project.c_str());
    Sleep(quiet_wait_ms);
    EXPECT_TRUE(form_untouched(folder, main_dialog));
    EXPECT_TRUE(form_untouched(folder, about_dialog));
}

namespace {

std::size_t threads_of_this_process() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    THREADENTRY32 entry;
    entry.dwSize = sizeof entry;
    std::size_t count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    }
    CloseHandle(snapshot);
    return count;
}

}  // namespace

// The exports are meant for one thread, but first calls from several threads at once still
// make one monitor: ten workers, and every project registered in it.
TEST(monitor_files, first_calls_from_several_threads_make_one_monitor) {
    const std::string folder = fresh_scratch_folder("first_calls");
    constexpr int caller_count = 8;
    std::vector<std::string> projects;
    for (int p = 0; p < caller_count; ++p) projects.push_back(write_project(folder + "/p" + std::to_string(p)));
    const std::size_t threads_before = threads_of_this_process();
    ASSERT_GT(threads_before, 0u);

    std::atomic<int> ready{0};
    std::vector<std::thread> callers;
    for (int p = 0; p < caller_count; ++p) {
        callers.emplace_back([&, p] {
            ++ready;
            while (ready.load() < caller_count) {
            }
            add_path_to_monitor(projects[p].c_str());
        });
    }
    for (std::thread& caller : callers) caller.join();
    for (int p = 0; p < caller_count; ++p)
        EXPECT_TRUE(wait_until([&] { return generated(folder + "/p" + std::to_string(p)); })) << "project " << p;
    EXPECT_EQ(threads_of_this_process(), threads_before + 10) << "one monitor has ten workers";
    // Every project is in the one monitor: removing them all stops every generation.
    for (int p = 0; p < caller_count; ++p)
        del_path_to_monitor(projects[p].c_str(), (folder + "/p" + std::to_string(p)).c_str());
    // A pass that began before its project was removed may still read the script; the edits
    // come after any such pass has ended.
    Sleep(quiet_wait_ms);
    for (int p = 0; p < caller_count; ++p) edit_dialogs(folder + "/p" + std::to_string(p), {"IDC_LATE"}, {"IDC_INFO"});
    Sleep(quiet_wait_ms);
    for (int p = 0; p < caller_count; ++p)
        EXPECT_TRUE(declares(folder + "/p" + std::to_string(p), main_dialog, {"IDC_GO"}, {"IDC_LATE"})) << "project " << p;
}

// Two processes logging at once: every record arrives once and whole.
TEST(monitor_files, two_processes_logging_at_once_keep_every_record_whole) {
    constexpr int records_per_process = 2500;   // two records per call
    const std::size_t offset = log_size();
    std::vector<PROCESS_INFORMATION> writers;
    for (const char* tag : {"left", "right"}) {
        std::string command = std::string("\"") + LOG_WRITER_PROGRAM + "\" " + tag + " " +
                              std::to_string(records_per_process / 2);
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process))
            << command;
        writers.push_back(process);
    }
    for (PROCESS_INFORMATION& process : writers) {
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 120000), WAIT_OBJECT_0);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    std::map<std::string, int> seen;
    for (const std::string& line : log_lines_since(offset)) ++seen[line];
    std::map<std::string, int> expected;
    for (const char* tag : {"left", "right"}) {
        for (int i = 0; i < records_per_process / 2; ++i) {
            const std::string path = std::string("C:/no such folder/") + tag + "-" + std::to_string(i) + ".vcproj";
            expected["add monitor " + path] = 1;
            expected["add monitor  / " + path] = 1;
        }
    }
    std::size_t wrong = 0;
    for (const auto& line : seen)
        if (expected.count(line.first) == 0 || line.second != 1) ++wrong;
    std::size_t missing = 0;
    for (const auto& line : expected)
        if (seen.count(line.first) == 0) ++missing;
    EXPECT_EQ(wrong, 0u) << "torn or repeated records";
    EXPECT_EQ(missing, 0u) << "lost records";
}

// A form file whose path is a few characters short of the platform's limit (MAX_PATH) is written
// on every save like any other: the temporary beside it has a short name of its own, and none is
// left in the folder.
TEST(monitor_files, forms_whose_paths_are_close_to_the_limit_are_written_on_every_save) {
    const std::string root = fresh_scratch_folder("long_paths");
    const std::string folder = root + "/" + std::string(60, 'd') + "/" + std::string(60, 'e');
    project_spec spec = default_project;
    // The companion's path is 4 characters longer: 254 of the 259 a path may have.
    const std::size_t form_path_length = 250;
    const std::string suffix = "_form_resource.h";
    spec.dialogs[0].form_name = "m" + std::string(form_path_length - folder.size() - 1 - suffix.size() - 1, 'x');
    const std::string project = write_project(folder, spec);
    ASSERT_EQ(form_file(folder, spec.dialogs[0]).size(), form_path_length);
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder, spec); }));

    for (int save = 1; save <= 5; ++save) {
        project_spec edited = spec;
        const std::string button = "IDC_SAVE_" + std::to_string(save);
        for (dialog_spec& dialog : edited.dialogs) dialog.buttons.push_back(button);
        write_file(folder + "/" + spec.script_path, resource_script_text(edited.dialogs));
        EXPECT_TRUE(wait_until([&] { return generated(folder, edited); })) << "save " << save;
        EXPECT_TRUE(wait_until([&] { return names_in(folder) == project_names(spec); }, quiet_wait_ms))
            << "save " << save << ": a temporary stays";
    }
    EXPECT_EQ(names_in(folder), project_names(spec));
}
