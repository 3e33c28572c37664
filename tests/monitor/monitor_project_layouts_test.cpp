// formgen.dll on projects of the layouts real projects have (tests/project/layouts): the
// scripts the project file lists, wherever they lie; a script included by another; a backup
// and a vendored copy left alone; language variants; includes in another case; headers found
// in the project's folder and on the include path, as the resource compiler finds them. The monitor
// writes what formgen-cli writes (expected/, CR aside), logs what it uses and what fails, and
// watches every script and include of the project.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace monitor_test;

namespace {

const std::string layouts = std::string(PROJECT_SOURCE_DIR_TEXT) + "/tests/project/layouts";
const std::string cli_program = std::string(PROJECT_OUTPUT_DIR_TEXT) + "/formgen-cli.exe";

void files_below(const std::string& folder, const std::string& relative, std::map<std::string, std::string>& files) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + relative + "/*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            files_below(folder, relative + "/" + name, files);
        else
            files[(relative + "/" + name).substr(1)] = read_file(folder + relative + "/" + name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

std::string without_cr(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

bool log_holds(std::size_t offset, const std::string& line) {
    const std::vector<std::string> lines = log_lines_since(offset);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Runs the command line to its end; its standard output and error in `output`.
DWORD run_program(const std::string& command_line, std::string& output) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const std::string output_file = "C:/monitor_tests/cli_output.txt";
    HANDLE file = CreateFileA(output_file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1000;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = file;
    startup.hStdError = file;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    std::string line = command_line;
    const BOOL started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    const DWORD start_error = started ? 0 : GetLastError();
    CloseHandle(file);
    if (!started) {
        output = "CreateProcessA failed with error " + std::to_string(start_error);
        return 1001;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1002;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    output = read_file(output_file);
    return code;
}

struct layout_row {
    const char* layout;
    const char* project_file;                 // relative to the copy
    std::vector<std::string> registration;    // the log lines after the two of the call; @: the copy
    std::vector<std::string> faults;          // lines the first generation logs
    DWORD check_code;                         // formgen-cli check on the written tree
};

std::string placed(std::string text, const std::string& folder) {
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, folder);
    return text;
}

TEST(monitor_project_layouts, every_layout_gets_the_forms_its_project_declares_and_the_log_says_why) {
    const std::vector<layout_row> rows = {
        {"two_listed", "app.vcxproj", {"project @/app.vcxproj uses @/About.rc", "project @/app.vcxproj uses @/main.rc"}, {}, 0},
        {"outside_folder", "visual.net/app.vcxproj",
         {"project @/visual.net/app.vcxproj lists a missing script @/src/gone/gone.rc",
          "project @/visual.net/app.vcxproj uses @/src/main/app.rc",
          "project @/visual.net/app.vcxproj uses @/src/tools/tools.rc"},
         {"project @/visual.net/app.vcxproj: @/src/main/app.rc(2): cannot find the included file \"version.rc2\""}, 0},
        {"included_first", "app.vcproj",
         {"project @/app.vcproj uses @/res/main.rc", "project @/app.vcproj reads @/common.rc through its includer"}, {}, 0},
        {"backup", "app.vcxproj", {"project @/app.vcxproj uses @/res/app.rc"},
         {"project @/app.vcxproj: @/ghost_form_resource.h: the script has no dialog IDD_GHOST"}, 1},
        {"languages", "app.vcxproj",
         {"project @/app.vcxproj uses @/app.rc", "project @/app.vcxproj uses @/lang/de/app_de.rc"}, {}, 0},
        {"mis_cased_include", "app.vcproj", {"project @/app.vcproj uses @/app.rc"}, {}, 0},
        {"vendored", "app.vcxproj", {"project @/app.vcxproj uses @/app.rc"}, {}, 0},
        {"include_path", "app.vcxproj", {"project @/app.vcxproj uses @/res/app.rc"}, {}, 0},
    };
    const std::string root = fresh_scratch_folder("layouts");
    for (const layout_row& row : rows) {
        SCOPED_TRACE(row.layout);
        const std::string source = layouts + "/" + row.layout;
        const std::string folder = root + "/" + row.layout;
        copy_tree(source + "/project", folder);
        std::map<std::string, std::string> before, expected;
        files_below(source + "/project", "", before);
        files_below(source + "/expected", "", expected);
        const std::string project = folder + "/" + row.project_file;
        const std::string project_folder = project.substr(0, project.find_last_of('/'));

        const std::size_t offset = log_size();
        add_path_to_monitor(project.c_str());
        std::vector<std::string> lines = {"add monitor " + project, "add monitor " + project_folder + " / " + project};
        for (const std::string& line : row.registration) lines.push_back(placed(line, folder));
        EXPECT_EQ(log_lines_since(offset), lines);

        EXPECT_TRUE(wait_until([&] {
            for (const auto& file : expected)
                if (without_cr(read_file(folder + "/" + file.first)) != file.second) return false;
            return true;
        })) << "the forms were not generated as formgen-cli generates them";
        for (const std::string& fault : row.faults)
            EXPECT_TRUE(wait_until([&] { return log_holds(offset, placed(fault, folder)); })) << placed(fault, folder);
        // Nothing else was touched: the backup, the vendored copy, the build tree, the forms
        // of no dialog.
        std::map<std::string, std::string> after;
        files_below(folder, "", after);
        EXPECT_EQ(after.size(), before.size());
        for (const auto& file : after) {
            if (expected.count(file.first) == 0) {
                EXPECT_EQ(file.second, before[file.first]) << file.first;
            }
        }

        std::string output;
        EXPECT_EQ(run_program("\"" + cli_program + "\" check \"" + project + "\"", output), row.check_code) << output;
        EXPECT_EQ(("\n" + output).find("\nstale "), std::string::npos) << output;
        EXPECT_NE(output.find("0 stale, "), std::string::npos) << output;
    }
}

// One slot watches every script of its project and every file they include, wherever it lies:
// an edit regenerates the forms whose text changes, and only those.
TEST(monitor_project_layouts, an_edit_of_any_script_or_include_regenerates_only_the_forms_it_changes) {
    const std::string root = fresh_scratch_folder("layout_edits");
    copy_tree(layouts + "/outside_folder/project", root + "/outside");
    copy_tree(layouts + "/mis_cased_include/project", root + "/cased");
    const struct {
        std::string project;
        std::string edited;        // the file edited: a control added before its END
        std::string changed_form;  // gets the control
        std::string kept_form;     // keeps its bytes and its time
    } edits[] = {
        {root + "/outside/visual.net/app.vcxproj", root + "/outside/src/tools/tools.rc",
         root + "/outside/src/tools/ui/tools_form_resource.h", root + "/outside/src/main/main_form_resource.h"},
        {root + "/cased/app.vcproj", root + "/cased/res/app.rc2", root + "/cased/extra_form_resource.h",
         root + "/cased/main_form_resource.h"},
    };
    for (const auto& edit : edits) {
        add_path_to_monitor(edit.project.c_str());
        EXPECT_TRUE(wait_until([&] { return read_file(edit.changed_form).find("generated by formgen") != std::string::npos &&
                                            read_file(edit.kept_form).find("generated by formgen") != std::string::npos; }))
            << edit.project;
    }
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.edited);
        const std::string kept = read_file(edit.kept_form);
        const std::int64_t kept_time = modification_time(edit.kept_form);
        std::string text = read_file(edit.edited);
        const std::size_t end = text.rfind("END");
        ASSERT_NE(end, std::string::npos);
        text.insert(end, "    PUSHBUTTON      \"Added\",IDC_ADDED,7,40,50,14\n");
        write_file(edit.edited, text, now_file_time() + 5 * file_time_second);
        EXPECT_TRUE(wait_until([&] { return read_file(edit.changed_form).find(button_member_line("IDC_ADDED")) != std::string::npos; }))
            << "the edit did not reach " << edit.changed_form;
        EXPECT_EQ(read_file(edit.kept_form), kept);
        EXPECT_EQ(modification_time(edit.kept_form), kept_time) << edit.kept_form << " was rewritten";
    }
}


// The project file is watched too: a script added to it or taken out of it is used from the
// next save on, without adding the project again, and the log says which scripts it now uses.
TEST(monitor_project_layouts, a_script_added_to_or_taken_out_of_the_project_file_is_used_from_its_save_on) {
    const std::string folder = fresh_scratch_folder("layout_listing") + "/two_listed";
    copy_tree(layouts + "/two_listed/project", folder);
    std::map<std::string, std::string> expected;
    files_below(layouts + "/two_listed/expected", "", expected);
    const std::string project = folder + "/app.vcxproj";
    const auto listing = [](const std::vector<std::string>& scripts) {
        std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Project DefaultTargets=\"Build\" "
                           "ToolsVersion=\"4.0\" xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
                           "  <ItemGroup>\r\n";
        for (const std::string& script : scripts) text += "    <ResourceCompile Include=\"" + script + "\" />\r\n";
        return text + "    <ClInclude Include=\"resource.h\" />\r\n  </ItemGroup>\r\n</Project>\r\n";
    };
    const auto forms_generated = [&] {
        for (const auto& file : expected)
            if (without_cr(read_file(folder + "/" + file.first)) != file.second) return false;
        return true;
    };
    // Listed: About.rc alone, which has no dialog.
    write_file(project, listing({"About.rc"}), now_file_time() - 60 * file_time_second);
    std::size_t offset = log_size();
    add_path_to_monitor(project.c_str());
    EXPECT_TRUE(wait_until([&] { return log_holds(offset, "project " + project + ": " + folder +
                                                            "/main_form_resource.h: the script has no dialog IDD_MAIN"); }));
    EXPECT_TRUE(log_holds(offset, "project " + project + " uses " + folder + "/About.rc"));
    EXPECT_FALSE(forms_generated());

    // main.rc added to the listing.
    offset = log_size();
    write_file(project, listing({"About.rc", "main.rc"}), now_file_time());
    EXPECT_TRUE(wait_until(forms_generated)) << "main.rc, added to the project file, was not used";
    EXPECT_TRUE(wait_until([&] { return log_lines_since(offset).size() >= 2; }));
    EXPECT_EQ(log_lines_since(offset), (std::vector<std::string>{"project " + project + " uses " + folder + "/About.rc",
                                                                 "project " + project + " uses " + folder + "/main.rc"}));

    // About.rc taken out; then a listing without any script, which generates nothing.
    offset = log_size();
    write_file(project, listing({"main.rc"}), now_file_time() + 5 * file_time_second);
    EXPECT_TRUE(wait_until([&] { return !log_lines_since(offset).empty(); }));
    EXPECT_EQ(log_lines_since(offset), (std::vector<std::string>{"project " + project + " uses " + folder + "/main.rc"}));
    offset = log_size();
    write_file(project, listing({"gone.rc"}), now_file_time() + 10 * file_time_second);
    EXPECT_TRUE(wait_until([&] { return log_lines_since(offset).size() >= 2; }));
    EXPECT_EQ(log_lines_since(offset),
              (std::vector<std::string>{"project " + project + " lists a missing script " + folder + "/gone.rc",
                                        "project " + project + " has no resource script"}));
    // The project is still watched: main.rc listed again, an edit of it reaches the form.
    offset = log_size();
    write_file(project, listing({"main.rc"}), now_file_time() + 15 * file_time_second);
    EXPECT_TRUE(wait_until([&] { return log_holds(offset, "project " + project + " uses " + folder + "/main.rc"); }));
    std::string script = read_file(folder + "/main.rc");
    const std::size_t end = script.find("END");
    ASSERT_NE(end, std::string::npos);
    script.insert(end, "    PUSHBUTTON      \"Added\",IDC_ADDED,7,40,50,14\r\n");
    write_file(folder + "/main.rc", script, now_file_time() + 20 * file_time_second);
    EXPECT_TRUE(wait_until([&] {
        return read_file(folder + "/main_form_resource.h").find(button_member_line("IDC_ADDED")) != std::string::npos;
    }));
    del_path_to_monitor(project.c_str(), folder.c_str());
}

}  // namespace
