// formgen.dll in a process whose code page is Shift-JIS (932; CTest starts it with a Japanese
// locale, from which Wine takes the code page). Some of its double-byte characters end in the
// byte 0x5C, a backslash on its own: "表" is 0x95 0x5C, "能" is 0x94 0x5C. Such a folder
// must be monitored like any other.
//
// This program keeps the process code page of its locale: its manifest does not set one.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

using namespace monitor_test;

namespace {

// Makes each folder of a path given with forward slashes (never a trail byte in Shift-JIS).
void make_folders_by_slash(const std::string& path) {
    for (std::size_t at = path.find('/', 3);; at = path.find('/', at + 1)) {
        CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
        if (at == std::string::npos) break;
    }
}

}  // namespace

TEST(monitor_code_page, a_project_in_a_folder_with_double_byte_names_is_monitored) {
    ASSERT_EQ(GetACP(), 932u) << "the test runs in the Shift-JIS code page";
    const std::string table = "\x95\x5C", ability = "\x94\x5C", show = "\x8E\xA6";
    const std::string root = fresh_scratch_folder("code_page");
    // One folder whose name ends in a 0x5C trail byte, one with such a character inside.
    const std::vector<std::string> folders = {root + "/" + ability + table, root + "/" + table + show + "/p"};
    for (const std::string& folder : folders) {
        make_folders_by_slash(folder);
        ASSERT_NE(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES) << folder;
        write_project(folder);
        std::string backslashed = folder + "/app.vcproj";
        for (char& c : backslashed)
            if (c == '/') c = '\\';
        const std::size_t offset = log_size();
        add_path_to_monitor(backslashed.c_str());
        EXPECT_EQ(log_lines_since(offset),
                  (std::vector<std::string>{"add monitor " + backslashed,
                                            "add monitor " + folder + " / " + folder + "/app.vcproj"}));
        for (const dialog_spec& dialog : project_spec().dialogs)
            EXPECT_TRUE(wait_until([&] { return form_declares(folder, dialog); })) << dialog.form_name;
    }
}
