// A project tree with a folder loop: a symbolic link in the Linux file system below the
// project that leads back to the project folder. The walk for the resource script, and the
// generator's walk for form files, must end that branch, not follow it round.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace monitor_test;

namespace {

// Made by the fixture make_folder_loop.cmake: looped/sub/back -> looped, and looped/sub/res.
const std::string fixture = std::string(PROJECT_BINARY_DIR_TEXT) + "/tests/monitor/folder_loop/looped";

std::vector<std::string> listing(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "/*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

}  // namespace

TEST(monitor_folder_loop, a_link_back_to_the_project_ends_the_walk_of_its_branch) {
    // The walk must meet the link before the folder that holds the script, or the loop is
    // never entered: rename the script's folder until the listing puts it after the link.
    std::string script_folder = "res";
    for (int attempt = 0; attempt < 40; ++attempt) {
        const std::vector<std::string> names = listing(fixture + "/sub");
        const auto link = std::find(names.begin(), names.end(), "back");
        const auto scripts = std::find(names.begin(), names.end(), script_folder);
        ASSERT_NE(link, names.end());
        ASSERT_NE(scripts, names.end());
        if (link < scripts) break;
        const std::string renamed = "res" + std::to_string(attempt);
        ASSERT_TRUE(MoveFileA((fixture + "/sub/" + script_folder).c_str(), (fixture + "/sub/" + renamed).c_str()));
        script_folder = renamed;
    }
    const std::vector<std::string> names = listing(fixture + "/sub");
    ASSERT_LT(std::find(names.begin(), names.end(), "back"), std::find(names.begin(), names.end(), script_folder));

    project_spec spec;
    spec.script_path = "sub/" + script_folder + "/app.rc";
    const std::string project = write_project(fixture, spec);
    const std::size_t offset = log_size();

    add_path_to_monitor(project.c_str());

    EXPECT_EQ(log_lines_since(offset),
              (std::vector<std::string>{"add monitor " + project, "add monitor " + fixture + " / " + project,
                                        "project " + project + " uses " + fixture + "/" + spec.script_path}));
    for (const dialog_spec& dialog : spec.dialogs) {
        EXPECT_TRUE(wait_until([&] { return form_declares(fixture, dialog); })) << dialog.dialog_id;
    }
}
