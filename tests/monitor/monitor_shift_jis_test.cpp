// formgen.dll in a process whose code page is Shift-JIS (932; CTest starts it with a Japanese
// locale, from which Wine takes the code page). Some of its double-byte characters end in the
// byte 0x5C, a backslash on its own: "表" is 0x95 0x5C, "能" is 0x94 0x5C. Such a folder
// must be monitored like any other, and the form headers must include the script's header
// by its right path from their own folder.
//
// This program keeps the process code page of its locale: its manifest does not set one.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <sstream>

using namespace monitor_test;

namespace {

// Makes each folder of a path given with forward slashes (never a trail byte in Shift-JIS).
void make_folders_by_slash(const std::string& path) {
    for (std::size_t at = path.find('/', 3);; at = path.find('/', at + 1)) {
        CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
        if (at == std::string::npos) break;
    }
}

// The names of the header's `#include "..."` lines, in order.
std::vector<std::string> quoted_includes(const std::string& header) {
    std::vector<std::string> names;
    std::istringstream lines(header);
    const std::string start = "#include \"";
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, start.size(), start) == 0 && line.size() > start.size() && line.back() == '"')
            names.push_back(line.substr(start.size(), line.size() - start.size() - 1));
    }
    return names;
}

}  // namespace

TEST(monitor_code_page, a_project_in_a_folder_with_double_byte_names_is_monitored) {
    ASSERT_EQ(GetACP(), 932u) << "the test runs in the Shift-JIS code page";
    const std::string table = "\x95\x5C", ability = "\x94\x5C", show = "\x8E\xA6";
    const std::string root = fresh_scratch_folder("code_page");
    // One folder whose name ends in a 0x5C trail byte, one with such a character inside.
    const std::vector<std::string> folders = {root + "/" + ability + table, root + "/" + table + show + "/p"};
    // A third form in a subfolder whose name ends in a trail byte 0x5C, one folder below
    // the script's resource.h.
    project_spec spec;
    spec.dialogs.push_back({"IDD_TABLE", table + "/table", {"IDC_CELL"}});
    const std::vector<std::string> resource_include = {"resource.h", "resource.h", "../resource.h"};
    for (const std::string& folder : folders) {
        make_folders_by_slash(folder + "/" + table);
        ASSERT_NE(GetFileAttributesA((folder + "/" + table).c_str()), INVALID_FILE_ATTRIBUTES) << folder;
        write_project(folder, spec);
        std::string backslashed = folder + "/app.vcproj";
        for (char& c : backslashed)
            if (c == '/') c = '\\';
        const std::size_t offset = log_size();
        add_path_to_monitor(backslashed.c_str());
        EXPECT_EQ(log_lines_since(offset),
                  (std::vector<std::string>{"add monitor " + backslashed,
                                            "add monitor " + folder + " / " + folder + "/app.vcproj",
                                            "project " + folder + "/app.vcproj uses " + folder + "/app.rc"}));
        for (std::size_t i = 0; i < spec.dialogs.size(); ++i) {
            const dialog_spec& dialog = spec.dialogs[i];
            EXPECT_TRUE(wait_until([&] { return form_declares(folder, dialog); })) << dialog.form_name;
            const std::string form = form_file(folder, dialog);
            EXPECT_EQ(quoted_includes(read_file(form)),
                      (std::vector<std::string>{resource_include[i], form.substr(form.find_last_of('/') + 1) + ".hpp"}))
                << form;
        }
    }
}
