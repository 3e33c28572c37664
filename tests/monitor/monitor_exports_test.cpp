// formgen.dll through its load-time import, observed as a user observes it: the log file, the
// form files of real projects on disk, and files that must stay as they were.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <thread>

using namespace monitor_test;

namespace {

// The tests share these constants. The two references point into default_project, so a test that
// needs another script or other buttons copies the spec and changes the copy.
const project_spec default_project;
const dialog_spec& main_dialog = default_project.dialogs[0];
const dialog_spec& about_dialog = default_project.dialogs[1];

// Stops at the first dialog whose form file is not as declared, and gives true for a spec without
// dialogs. It looks once and does not wait, so callers wrap it in wait_until.
bool generated(const std::string& folder, const project_spec& spec = default_project) {
    for (const dialog_spec& dialog : spec.dialogs) {
        if (!form_declares(folder, dialog)) return false;
    }
    return true;
}

// The script of a default project with `buttons` in its main dialog, written with the time
// given (0: now).
void edit_main_dialog(const std::string& folder, const std::vector<std::string>& buttons,
                      std::int64_t file_time = 0) {
    // Works on a copy, so default_project keeps its buttons for the tests that follow. The about
    // dialog is written again with its usual text, and only the main form has a reason to change.
    project_spec spec = default_project;
    spec.dialogs[0].buttons = buttons;
    // The path is that of default_project, so the helper suits only projects whose script lies
    // there; the test with the script two folders down does not use it.
    write_file(folder + "/" + spec.script_path, resource_script_text(spec.dialogs), file_time);
}

// Looks at the main form alone. Callers pass in `all_buttons` the identifiers the main dialog
// carries at other times in the same test, next to the `buttons` expected now.
bool main_declares(const std::string& folder, const std::vector<std::string>& buttons,
                   const std::vector<std::string>& all_buttons) {
    dialog_spec dialog = main_dialog;
    dialog.buttons = buttons;
    return form_declares(folder, dialog, all_buttons);
}

}  // namespace

TEST(monitor_exports, relative_path_is_stored_absolute_in_generic_form) {
    const std::string folder = fresh_scratch_folder("relative");
    write_project(folder + "/p", default_project);
    // The current directory belongs to the whole process and stays set after the test. A test that
    // passes a relative path must therefore set it first, as the duplicate test below does again.
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\monitor_tests\\relative\\p"));
    // Taken after the setup and right before the call, so that lines logged by earlier tests are
    // not counted.
    const std::size_t offset = log_size();

    add_path_to_monitor("app.vcproj");

    // The first line repeats the argument as it was given. The folder and the full path, with
    // forward slashes, appear from the second line on.
    EXPECT_EQ(log_lines_since(offset),
              (std::vector<std::string>{"add monitor app.vcproj",
                                        "add monitor C:/monitor_tests/relative/p / C:/monitor_tests/relative/p/app.vcproj",
                                        "project C:/monitor_tests/relative/p/app.vcproj uses C:/monitor_tests/relative/p/app.rc"}));
    EXPECT_TRUE(wait_until([&] { return generated(folder + "/p"); }));
}

TEST(monitor_exports, paths_that_name_no_project_register_nothing) {
    const std::string folder = fresh_scratch_folder("no_project");
    struct case_row {
        std::string what;
        std::string argument;
        std::string project_folder;   // holds a project whose forms must stay untouched
    };
    // Both folders hold complete projects. If a folder or a neighbouring file were taken for its
    // project, forms would be generated here and the check at the end would see it.
    write_project(folder + "/folder", default_project);
    write_project(folder + "/text", default_project);
    write_file(folder + "/text/notes.txt", "not a project\r\n");
    const std::vector<case_row> rows = {
        {"a folder that holds a project", folder + "/folder", folder + "/folder"},
        {"the same folder with a trailing slash", folder + "/folder/", folder + "/folder"},
        {"another file of a project folder", folder + "/text/notes.txt", folder + "/text"},
        {"a project file that does not exist", folder + "/missing/app.vcproj", ""},
        {"a malformed name", folder + "/bad\"name|?.vcproj", ""},
        {"the empty text", "", ""},
    };
    const std::size_t offset = log_size();
    std::vector<std::string> expected_log;
    // The expected lines are built beside the calls. A refused path still gives two lines, the
    // second with an empty folder, hence the two spaces before the slash, and no "project ...
    // uses" line follows.
    for (const case_row& row : rows) {
        add_path_to_monitor(row.argument.c_str());
        expected_log.push_back("add monitor " + row.argument);
        expected_log.push_back("add monitor  / " + row.argument);
    }
    EXPECT_EQ(log_lines_since(offset), expected_log);

    // That nothing happens cannot be polled for: wait_until would succeed at once on untouched
    // forms. The test waits a fixed time in which a generation would have shown, and looks
    // afterwards.
    Sleep(quiet_wait_ms);
    for (const case_row& row : rows) {
        // The last three rows have no project on disk, so the log is the only thing to check for
        // them.
        if (row.project_folder.empty()) continue;
        for (const dialog_spec& dialog : default_project.dialogs) {
            EXPECT_TRUE(form_untouched(row.project_folder, dialog)) << row.what;
        }
    }
}

// Null must be accepted for the path and for both arguments of the removal. The add gives its
// usual two lines and the removal one, each with empty text where a path would stand.
TEST(monitor_exports, a_null_path_is_logged_as_empty_text) {
    const std::size_t offset = log_size();
    add_path_to_monitor(nullptr);
    del_path_to_monitor(nullptr, nullptr);
    EXPECT_EQ(log_lines_since(offset),
              (std::vector<std::string>{"add monitor ", "add monitor  / ", "del monitor  / "}));
}

// The removal logs the path first and the folder second, the reverse of the second line of an add.
// It must also cope with an empty list of projects and with a path that names nothing on disk.
TEST(monitor_exports, del_before_any_add_only_logs) {
    const std::size_t offset = log_size();
    del_path_to_monitor("C:/p/x.vcproj", "C:/p");
    EXPECT_EQ(log_lines_since(offset), (std::vector<std::string>{"del monitor C:/p/x.vcproj / C:/p"}));
}

// One path comes with backslashes and one with forward slashes. Only the first line of each add
// may show the difference; the two after it are alike in form.
TEST(monitor_exports, two_adds_log_four_crlf_lines_in_call_order) {
    const std::string folder = fresh_scratch_folder("four_lines");
    write_project(folder + "/a", default_project);
    write_project(folder + "/b", default_project);
    const std::size_t offset = log_size();

    add_path_to_monitor("C:\\monitor_tests\\four_lines\\a\\app.vcproj");
    add_path_to_monitor("C:/monitor_tests/four_lines/b/app.vcproj");

    // log_lines_since fails the test on any line that does not end in CR LF.
    EXPECT_EQ(log_lines_since(offset),
              (std::vector<std::string>{
                  "add monitor C:\\monitor_tests\\four_lines\\a\\app.vcproj",
                  "add monitor C:/monitor_tests/four_lines/a / C:/monitor_tests/four_lines/a/app.vcproj",
                  "project C:/monitor_tests/four_lines/a/app.vcproj uses C:/monitor_tests/four_lines/a/app.rc",
                  "add monitor C:/monitor_tests/four_lines/b/app.vcproj",
                  "add monitor C:/monitor_tests/four_lines/b / C:/monitor_tests/four_lines/b/app.vcproj",
                  "project C:/monitor_tests/four_lines/b/app.vcproj uses C:/monitor_tests/four_lines/b/app.rc"}));
    // The log alone would not prove that both projects are worked on, so the forms of both are
    // awaited too.
    EXPECT_TRUE(wait_until([&] { return generated(folder + "/a") && generated(folder + "/b"); }));
}

// Twelve adds come before p10: three for p0 and nine for p1 to p9. If each spelling of p0 took a
// slot, the ten would be full after p7, and the wait for p8 would fail. With duplicates ignored,
// p9 takes the last slot and p10 finds none.
TEST(monitor_exports, a_duplicate_takes_no_slot_and_an_eleventh_project_is_not_monitored) {
    const std::string folder = fresh_scratch_folder("eleven");
    std::vector<std::string> projects;
    for (int i = 0; i <= 10; ++i) {
        projects.push_back(write_project(folder + "/p" + std::to_string(i), default_project));
    }
    // The first project three times, in three spellings of the same path.
    add_path_to_monitor(projects[0].c_str());
    add_path_to_monitor("C:\\monitor_tests\\eleven\\p0\\app.vcproj");
    // Makes the bare name in the next call mean p0, the third spelling of the same file.
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\monitor_tests\\eleven\\p0"));
    add_path_to_monitor("app.vcproj");
    for (int i = 1; i <= 10; ++i) add_path_to_monitor(projects[static_cast<std::size_t>(i)].c_str());

    for (int i = 0; i < 10; ++i) {
        const std::string project = folder + "/p" + std::to_string(i);
        EXPECT_TRUE(wait_until([&] { return generated(project); })) << "project " << i;
    }
    // The forms of p0 to p9 are there by now, but p10 could still be on its way, so it gets a
    // further wait before its forms are held to be untouched.
    Sleep(quiet_wait_ms);
    EXPECT_TRUE(form_untouched(folder + "/p10", main_dialog));
    EXPECT_TRUE(form_untouched(folder + "/p10", about_dialog));
}

TEST(monitor_exports, a_script_two_folders_down_is_found) {
    const std::string folder = fresh_scratch_folder("deep_script");
    project_spec spec = default_project;
    // The project file stays in the top folder while the script goes to res/dialogs, so the forms
    // appear only if the search for the script goes down both levels.
    spec.script_path = "res/dialogs/app.rc";
    const std::string project = write_project(folder, spec);
    add_path_to_monitor(project.c_str());
    EXPECT_TRUE(wait_until([&] { return generated(folder); }));
}

TEST(monitor_exports, a_project_without_a_script_is_not_monitored) {
    const std::string folder = fresh_scratch_folder("no_script");
    const std::string project = write_project(folder, default_project);
    // The project is written whole and then loses its script. The project file and the form files
    // are there, so the missing script is the only reason for the refusal.
    DeleteFileA((folder + "/app.rc").c_str());
    add_path_to_monitor(project.c_str());
    // A script that appears later is not looked for: the project was never registered.
    write_file(folder + "/app.rc", resource_script_text(default_project.dialogs));
    // Gives the monitor time to notice the new script, which it must not do for a project it
    // refused.
    Sleep(quiet_wait_ms);
    EXPECT_TRUE(form_untouched(folder, main_dialog));
}

TEST(monitor_exports, del_needs_the_stored_paths_and_a_removed_project_can_come_back) {
    const std::string folder = fresh_scratch_folder("remove");
    const std::string project = write_project(folder, default_project);
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder); }));
    // The default button and the three edits of this test, so that each check can tell the current
    // button from the earlier ones.
    const std::vector<std::string> all = {"IDC_GO", "IDC_ONE", "IDC_TWO", "IDC_THREE"};

    const std::size_t offset = log_size();
    // The same two paths as registered, but with backslashes. They are compared as text with the
    // stored ones, so the call removes nothing and is only logged.
    del_path_to_monitor("C:\\monitor_tests\\remove\\app.vcproj", "C:\\monitor_tests\\remove");
    EXPECT_EQ(log_lines_since(offset),
              (std::vector<std::string>{"del monitor C:\\monitor_tests\\remove\\app.vcproj / C:\\monitor_tests\\remove"}));
    edit_main_dialog(folder, {"IDC_ONE"});
    // The next edit proves that the project is still monitored: its form follows to IDC_ONE.
    EXPECT_TRUE(wait_until([&] { return main_declares(folder, {"IDC_ONE"}, all); }))
        << "backslash paths must not match the stored ones";

    // Now the spelling is the stored one, with forward slashes, and the project goes. The edit to
    // IDC_TWO that follows must leave the form at IDC_ONE.
    del_path_to_monitor(project.c_str(), folder.c_str());
    edit_main_dialog(folder, {"IDC_TWO"});
    Sleep(quiet_wait_ms);
    EXPECT_TRUE(main_declares(folder, {"IDC_ONE"}, all)) << "a removed project must not generate";

    // Monitored again; its slot starts over, so the first pass generates the script as it is.
    add_path_to_monitor(project.c_str());
    // The script has held IDC_TWO since before this add and is not saved again, so only a first
    // pass that ignores what was seen earlier can bring it into the form.
    EXPECT_TRUE(wait_until([&] { return main_declares(folder, {"IDC_TWO"}, all); }));
    edit_main_dialog(folder, {"IDC_THREE"});
    EXPECT_TRUE(wait_until([&] { return main_declares(folder, {"IDC_THREE"}, all); }));
}

// The script is made older than the form files beside it. A first pass that asked whether the
// script is newer than they are, or than the start of monitoring, would generate nothing.
TEST(monitor_exports, the_first_pass_generates_even_for_an_old_script) {
    const std::string folder = fresh_scratch_folder("old_script");
    const std::string project = write_project(folder, default_project);
    // 2001-09-09, long before anything was generated here.
    set_modification_time(folder + "/app.rc", 126444000000000000LL);
    add_path_to_monitor(project.c_str());
    EXPECT_TRUE(wait_until([&] { return generated(folder); }));
}

TEST(monitor_exports, a_touch_regenerates_but_rewrites_only_changed_files) {
    const std::string folder = fresh_scratch_folder("touch");
    const std::string project = write_project(folder, default_project);
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder); }));
    const std::string main_header = form_file(folder, main_dialog);
    const std::string about_header = form_file(folder, about_dialog);
    // The text and the times are noted before anything is disturbed, as the reference for which
    // files the touch may write again.
    const std::string generated_impl = read_file(main_header + ".hpp");
    const std::int64_t main_header_time = modification_time(main_header);
    const std::int64_t about_header_time = modification_time(about_header);
    const std::int64_t about_impl_time = modification_time(about_header + ".hpp");

    // One generated file edited by hand, then the script touched: same text, new time.
    write_file(main_header + ".hpp", "// edited by hand\r\n");
    set_modification_time(folder + "/app.rc", now_file_time());

    // Waiting for the edited companion comes first, because its return shows that a generation
    // ran. Unchanged times then mean that the other files were compared and left alone, not that
    // nothing happened.
    EXPECT_TRUE(wait_until([&] { return read_file(main_header + ".hpp") == generated_impl; }));
    EXPECT_EQ(modification_time(main_header), main_header_time);
    EXPECT_EQ(modification_time(about_header), about_header_time);
    EXPECT_EQ(modification_time(about_header + ".hpp"), about_impl_time);
}

TEST(monitor_exports, an_edit_of_a_file_the_script_includes_regenerates) {
    const std::string folder = fresh_scratch_folder("included_dialogs");
    const std::string project = write_project(folder, default_project);
    // The dialogs live in a file of their own, which the script includes (with a backslash).
    make_folders(folder + "/dialogs");
    // The dialogs move to the included file and app.rc is overwritten with two include lines, so
    // the forms can be generated only by following the include.
    write_file(folder + "/dialogs/all.dlg", resource_script_text(default_project.dialogs));
    write_file(folder + "/app.rc", "#include \"resource.h\"\r\n#include \"dialogs\\all.dlg\"\r\n");
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder); }));

    // Only the included file changes, a second later than anything before.
    project_spec spec = default_project;
    spec.dialogs[0].buttons = {"IDC_GO", "IDC_STOP"};
    write_file(folder + "/dialogs/all.dlg", resource_script_text(spec.dialogs), now_file_time() + file_time_second);
    // The time of app.rc has not moved since the first generation. The new button can arrive only
    // if the times of included files are watched as well.
    EXPECT_TRUE(wait_until([&] { return main_declares(folder, {"IDC_GO", "IDC_STOP"}, {"IDC_GO", "IDC_STOP"}); }));
}

TEST(monitor_exports, two_saves_within_one_second_both_regenerate_an_equal_or_older_time_does_not) {
    const std::string folder = fresh_scratch_folder("subsecond");
    const std::string project = write_project(folder, default_project);
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder); }));
    const std::vector<std::string> all = {"IDC_GO", "IDC_A", "IDC_B", "IDC_C", "IDC_D", "IDC_E"};
    // A whole second a little ahead of now, so that the times below are the newest the file had.
    const std::int64_t second = (now_file_time() / file_time_second + 5) * file_time_second;
    // One row is one save of the script with a chosen time. The rows depend on their order, since
    // each time is judged against those before it.
    struct save {
        const char* what;
        std::string button;
        std::int64_t time;
        bool regenerates;
    };
    // File times count units of 100 ns, so 4000000 is 0.4 s. IDC_B is newer than IDC_A by that
    // much although the second is the same; IDC_C has an equal time and IDC_D one an hour older,
    // so both are passed over; IDC_E is one unit newer than IDC_B and counts again. Times cut to
    // whole seconds would lose IDC_B and IDC_E.
    const std::vector<save> saves = {
        {"a save at a whole second", "IDC_A", second, true},
        {"a save 0.4 s later in the same second", "IDC_B", second + 4000000, true},
        {"a save with an equal time", "IDC_C", second + 4000000, false},
        {"a save with an older time", "IDC_D", second - 3600 * file_time_second, false},
        {"a save 100 ns newer", "IDC_E", second + 4000001, true},
    };
    // The button of the last save that counted. After IDC_C and IDC_D it is still IDC_B, which is
    // what the form must go on declaring.
    std::string expected = "IDC_GO";
    for (const save& s : saves) {
        edit_main_dialog(folder, {s.button}, s.time);
        if (s.regenerates) {
            expected = s.button;
            EXPECT_TRUE(wait_until([&] { return main_declares(folder, {expected}, all); })) << s.what;
        } else {
            Sleep(quiet_wait_ms);
            EXPECT_TRUE(main_declares(folder, {expected}, all)) << s.what;
        }
    }
}

TEST(monitor_exports, deleting_the_script_stops_generation_and_restoring_it_resumes) {
    const std::string folder = fresh_scratch_folder("delete_script");
    const std::string project = write_project(folder, default_project);
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder); }));
    // Text and time are both kept: equal text alone would not show that the file had been written
    // again with the same content.
    const std::string header = read_file(form_file(folder, main_dialog));
    const std::int64_t header_time = modification_time(form_file(folder, main_dialog));

    ASSERT_TRUE(DeleteFileA((folder + "/app.rc").c_str()));
    Sleep(quiet_wait_ms);
    EXPECT_EQ(read_file(form_file(folder, main_dialog)), header);
    EXPECT_EQ(modification_time(form_file(folder, main_dialog)), header_time);

    // Writes the script anew with the current time and another button, so the form can match only
    // if the project stayed registered while its script was gone.
    edit_main_dialog(folder, {"IDC_BACK"});
    EXPECT_TRUE(wait_until([&] { return main_declares(folder, {"IDC_BACK"}, {"IDC_GO"}); }));
}

TEST(monitor_exports, a_script_locked_by_its_editor_is_generated_once_it_is_released) {
    const std::string folder = fresh_scratch_folder("locked_script");
    const std::string project = write_project(folder, default_project);
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return generated(folder); }));

    // An editor saving the script: open without sharing, new text, new time.
    const std::string script = folder + "/app.rc";
    // Share mode 0 makes each other attempt to open the script fail until the handle is closed.
    // That is also why the new text goes through this handle and not through write_file.
    HANDLE editor = CreateFileA(script.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(editor, INVALID_HANDLE_VALUE);
    project_spec edited = default_project;
    edited.dialogs[0].buttons = {"IDC_SAVED"};
    const std::string text = resource_script_text(edited.dialogs);
    DWORD written = 0;
    WriteFile(editor, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    // WriteFile overwrites from the start and does not shorten the file. Without the cut, the end
    // of the old script would remain whenever the new text is shorter.
    SetEndOfFile(editor);
    const FILETIME later = {static_cast<DWORD>(now_file_time() & 0xffffffff),
                            static_cast<DWORD>(now_file_time() >> 32)};
    // The two null arguments leave the creation and access times as they are; only the last write
    // time is set, before the monitor gets its chance to read the file.
    SetFileTime(editor, nullptr, nullptr, &later);
    Sleep(quiet_wait_ms);
    EXPECT_TRUE(main_declares(folder, {"IDC_GO"}, {"IDC_SAVED"})) << "nothing is generated from a locked script";

    // Released with the time it had while locked: the monitor tries again and generates.
    CloseHandle(editor);
    // No further save follows the release, so a monitor that counted the failed read as done would
    // never reach IDC_SAVED.
    EXPECT_TRUE(wait_until([&] { return main_declares(folder, {"IDC_SAVED"}, {"IDC_GO"}); }));
}

TEST(monitor_exports, ten_projects_edited_at_once_end_with_headers_that_match_their_last_script) {
    const std::string folder = fresh_scratch_folder("ten_at_once");
    constexpr int project_count = 10;
    constexpr int edit_count = 6;
    for (int p = 0; p < project_count; ++p) {
        const std::string project = write_project(folder + "/p" + std::to_string(p), default_project);
        // The first generation is not awaited here, so the edits below may already fall into it.
        add_path_to_monitor(project.c_str());
    }
    // Names the project and the edit, for example IDC_B_3_5 for the last edit of p3, so a form
    // that got the script of another project or of an earlier edit is recognised.
    auto button = [](int p, int e) { return "IDC_B_" + std::to_string(p) + "_" + std::to_string(e); };
    std::vector<std::thread> editors;
    for (int p = 0; p < project_count; ++p) {
        // `p` is captured by value because the loop goes on changing it while the thread runs.
        // Each thread writes only in the folder of its own project, so the threads need no lock
        // among themselves.
        editors.emplace_back([&, p] {
            // The pause after an edit is spread by project and edit and stays below 400 ms: for p
            // = 9 and e = 5 it is (333 + 355) % 400 = 288 ms.
            for (int e = 0; e < edit_count; ++e) {
                edit_main_dialog(folder + "/p" + std::to_string(p), {button(p, e)});
                // Some edits land within one poll, some across polls.
                Sleep(static_cast<DWORD>((p * 37 + e * 71) % 400));
            }
        });
    }
    // After the joins no script changes any more, so the last edit is the state that the forms
    // must reach. The joins must also come before the vector goes, as destroying a running
    // std::thread ends the program.
    for (std::thread& editor : editors) editor.join();

    for (int p = 0; p < project_count; ++p) {
        // The default button and all six of the project; only the one of the last edit may be left
        // in the form.
        std::vector<std::string> all = {"IDC_GO"};
        for (int e = 0; e < edit_count; ++e) all.push_back(button(p, e));
        const std::string project = folder + "/p" + std::to_string(p);
        EXPECT_TRUE(wait_until([&] { return main_declares(project, {button(p, edit_count - 1)}, all); }))
            << "project " << p;
        EXPECT_TRUE(form_declares(project, about_dialog)) << "project " << p;
    }
}

TEST(monitor_exports, with_a_read_only_log_the_exports_work_and_report_nothing) {
    const std::string folder = fresh_scratch_folder("read_only_log");
    const std::string project = write_project(folder, default_project);
    // The attribute can be set only on a file that exists, and this test may be the first to run.
    if (GetFileAttributesA(log_file) == INVALID_FILE_ATTRIBUTES) write_file(log_file, "");
    const std::string before = read_file(log_file);
    ASSERT_TRUE(SetFileAttributesA(log_file, FILE_ATTRIBUTE_READONLY));
    // Lifts the read-only attribute when the test ends, also after a failed check or an early
    // return. Otherwise the log would stay locked for the tests that run later.
    struct restore_log {
        ~restore_log() { SetFileAttributesA(log_file, FILE_ATTRIBUTE_NORMAL); }
    } restore;

    add_path_to_monitor(project.c_str());
    EXPECT_TRUE(wait_until([&] { return generated(folder); }));
    // Removal is proved by its effect, since the log cannot show it: the edit after it must not
    // reach the form.
    del_path_to_monitor(project.c_str(), folder.c_str());
    edit_main_dialog(folder, {"IDC_AFTER"});
    Sleep(quiet_wait_ms);
    EXPECT_TRUE(main_declares(folder, {"IDC_GO"}, {"IDC_AFTER"}));
    EXPECT_EQ(read_file(log_file), before);
}

namespace {

// "IDD_MAIN DIALOGEX 0, 0, 320, 196", not the DESIGNINFO line "IDD_MAIN, DIALOG".
bool is_dialog_header(const std::string& first, const std::string& second) {
    // The comma stays with the first word when a line is split at blanks, which is what tells
    // "IDD_MAIN," from "IDD_MAIN". The test for empty text must come before back(), which needs at
    // least one character.
    return (second == "DIALOG" || second == "DIALOGEX") && !first.empty() && first.back() != ',';
}

// The script with one more push button at the top of every dialog.
std::string with_button_in_every_dialog(const std::string& script, const std::string& button) {
    std::string result;
    std::istringstream lines(script);
    std::string line;
    // Remembers a dialog header until the block it opens. BEGIN also opens menus, string tables
    // and the DESIGNINFO blocks, and those must not get a button.
    bool in_dialog_header = false;
    while (std::getline(lines, line)) {
        // getline takes off only the LF, so a CR stays at the end of `line` and the pair is whole
        // again here. Splitting into words drops the CR as white space, so "BEGIN\r" still
        // compares equal to "BEGIN".
        result += line + "\n";
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (is_dialog_header(first, second)) in_dialog_header = true;
        if (in_dialog_header && (first == "BEGIN" || first == "{")) {
            result += "    PUSHBUTTON      \"Bench\", " + button + ", 1, 1, 10, 10\r\n";
            // Cleared after the first block, so each header gets exactly one button.
            in_dialog_header = false;
        }
    }
    return result;
}

// The text as text mode reads it: CR LF becomes LF.
std::string as_text(std::string bytes) {
    // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR, also
    // one at the very end, is kept.
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

// The shipped texts are read when the form is found, before the test overwrites the files; the
// declaration is filled in afterwards.
struct declared_form {
    std::string form_file;
    std::string shipped;        // the form file and its companion as the project holds them
    std::string shipped_impl;
    std::string declaration;
};

// Goes through the folder and those below it and appends to `forms`. A folder that cannot be
// searched adds nothing.
void find_declared_forms(const std::string& folder, std::vector<declared_form>& forms) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "/*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    const std::string suffix = "_form_resource.h";
    do {
        const std::string name = found.cFileName;
        const std::string path = folder + "/" + name;
        // Without this the recursion would enter the same folder, or its parent, without end.
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // A form counts only with its companion beside it. The suffix has 16 characters, so
            // for "about_form_resource.h" with 21 the comparison starts at 5. The companion itself
            // ends in ".h.hpp" and is not taken for a form.
            find_declared_forms(path, forms);
        } else if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                   GetFileAttributesA((path + ".hpp").c_str()) != INVALID_FILE_ATTRIBUTES) {
            forms.push_back({path, read_file(path), read_file(path + ".hpp"), ""});
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

}  // namespace

// What a user of the example project sees: each edit of the script rewrites the form files.
TEST(monitor_exports, the_example_project_is_regenerated_after_each_edit) {
    // Works on a copy, since the test overwrites the script and the form files and the example in
    // the source folder must stay as it is.
    const std::string folder = fresh_scratch_folder("example");
    copy_tree(std::string(PROJECT_SOURCE_DIR_TEXT) + "/examples", folder);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "/*.vcproj").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE) << "the example project has no .vcproj";
    const std::string project = folder + "/" + found.cFileName;
    // `found` and `search` are used again for the script, so the project path is put together and
    // the handle closed first.
    FindClose(search);
    search = FindFirstFileA((folder + "/*.rc").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE) << "the example project has no .rc";
    const std::string script = folder + "/" + found.cFileName;
    FindClose(search);

    // The example ships its generated form files. Declare them afresh, as a developer does
    // for a new form: the first word and the dialog identifier, and an empty companion.
    std::vector<declared_form> forms;
    // Must run before the files are declared afresh: what it reads here is the text that the
    // generated files are later compared with.
    find_declared_forms(folder, forms);
    ASSERT_FALSE(forms.empty()) << "the example project declares no forms";
    for (declared_form& form : forms) {
        // A generated form file starts with the same two words as its declaration, so they can be
        // taken from the shipped text.
        std::istringstream words(form.shipped);
        std::string first, dialog_id;
        words >> first >> dialog_id;
        form.declaration = first + " " + dialog_id + "\r\n";
        write_file(form.form_file, form.declaration);
        write_file(form.form_file + ".hpp", "");
    }
    const std::size_t offset = log_size();

    add_path_to_monitor(project.c_str());
    EXPECT_EQ(log_lines_since(offset),
              (std::vector<std::string>{"add monitor " + project, "add monitor " + folder + " / " + project,
                                        "project " + project + " uses " + script}));
    // The first pass writes what the example ships (which may be checked out with either
    // line end; the monitor writes CR LF).
    for (const declared_form& form : forms) {
        EXPECT_TRUE(wait_until([&] {
            return as_text(read_file(form.form_file)) == as_text(form.shipped) &&
                   as_text(read_file(form.form_file + ".hpp")) == as_text(form.shipped_impl);
        })) << form.form_file;
        // as_text above accepts either line end, so the CR LF of the generated file needs a check
        // on the raw bytes.
        EXPECT_NE(read_file(form.form_file).find("\r\n"), std::string::npos) << "written in text mode";
    }
    // True once the line of the member is in every form file. One form left behind keeps the wait
    // going.
    auto all_regenerated = [&](const std::string& member_line) {
        for (const declared_form& form : forms) {
            if (read_file(form.form_file).find(member_line) == std::string::npos) return false;
        }
        return true;
    };

    // Each edit starts from this text and not from the one before, so the script of the second
    // edit holds IDC_EDIT_2 but no longer IDC_EDIT_1.
    const std::string original = read_file(script);
    for (int edit = 1; edit <= 3; ++edit) {
        const std::string button = "IDC_EDIT_" + std::to_string(edit);
        write_file(script, with_button_in_every_dialog(original, button));
        EXPECT_TRUE(wait_until([&] { return all_regenerated(button_member_line(button)); })) << "edit " << edit;
    }
    // The original script again: the form files are what the example ships.
    write_file(script, original);
    // The forms can equal the shipped ones again only if the member of the last edit is taken out,
    // so removal is covered as well as addition.
    for (const declared_form& form : forms) {
        EXPECT_TRUE(wait_until([&] { return as_text(read_file(form.form_file)) == as_text(form.shipped); }))
            << form.form_file;
    }
}
