// find_project_file, current_folder and the count of the projects handed to formgen on real
// folders under Wine.
#include "formwatch/handed_projects.hpp"
#include "formwatch/project_file.hpp"

#include "formgen/file_system/file_system.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using formwatch::find_project_file;
using formwatch::folder_error;

// A fresh folder of the build tree per test, holding the files a case names.
class project_file : public ::testing::Test {
protected:
    // The running test's name becomes its folder, so files made for one test cannot turn up in the
    // listing of another.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::string(PROJECT_BINARY_DIR_TEXT) + "/test-data/formwatch_project_file/" + info->name();
        make_folder(root_);
    }

    // The search starts at index 3, past a drive prefix such as "C:/". For "C:/a/b" the first
    // slash found is at 4 and creates "C:/a"; the next search gives npos, substr then yields the
    // whole path, and the loop ends after creating it.
    static void make_folder(const std::string& path) {
        // Creates each missing component; existing ones are fine.
        for (std::string::size_type at = path.find('/', 3); ; at = path.find('/', at + 1)) {
            CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
            if (at == std::string::npos) break;
        }
    }
    // A failed ASSERT_NE returns from this helper only. The test that called it is marked failed
    // but runs on.
    void make_files(const std::string& folder, const std::vector<std::string>& names) {
        make_folder(folder);
        for (const std::string& name : names) {
            FILE* f = std::fopen((folder + "/" + name).c_str(), "w");
            ASSERT_NE(f, nullptr) << name;
            std::fclose(f);
        }
    }

    std::string root_;
};

TEST_F(project_file, finds_only_a_project_file_directly_in_the_folder) {
    struct case_ {
        const char* folder;
        std::vector<std::string> files;
        const char* expected;  // file name, or "" for none
    };
    const case_ cases[] = {
        {"one", {"p.vcproj", "p.rc", "resource.h"}, "p.vcproj"},
        {"none", {"p.rc", "readme.txt"}, ""},
        {"empty", {}, ""},
        {"case", {"p.VCPROJ", "p.rc"}, "p.VCPROJ"},  // Windows names: any case
        {"vcxproj", {"p.vcxproj", "p.vcxproj.filters", "p.vcxproj.user", "p.rc"}, "p.vcxproj"},
        {"vcxproj_case", {"App.VcxProj"}, "App.VcxProj"},
        {"suffix", {"p.vcproj.bak", "vcproj", "p.vcprojx", "p.vcxproj.user", "p.vcxproj.filters"}, ""},
        {"only_extension", {".vcproj"}, ".vcproj"},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string folder = root_ + "/" + c.folder;
        make_files(folder, c.files);
        // An expected "" becomes an empty string, not the folder with a slash, because that is
        // what find_project_file returns when it finds nothing.
        const std::string expected = *c.expected ? folder + "/" + c.expected : std::string();
        EXPECT_EQ(find_project_file(folder), expected);
    }
}

TEST_F(project_file, does_not_descend_into_subfolders) {
    make_files(root_ + "/sub", {"deep.vcproj"});
    make_files(root_, {"a.rc"});
    EXPECT_EQ(find_project_file(root_), "");
}

TEST_F(project_file, two_projects_give_the_first_in_listing_order) {
    make_files(root_, {"b.vcproj", "a.vcproj", "c.txt", "0.vcproj"});
    // Listing order is the file system's: sorted on NTFS, directory order under Wine.
    std::vector<formgen::fs::folder_entry> entries;
    // The expected name comes from the same kind of listing, so the test holds for either order.
    // Apart from c.txt each file made here is a project, so the first other entry is the answer.
    ASSERT_TRUE(formgen::fs::list_folder(root_, entries));
    std::string first;
    for (const auto& entry : entries) {
        if (entry.name != "c.txt") {
            first = entry.name;
            break;
        }
    }
    EXPECT_EQ(find_project_file(root_), root_ + "/" + first);
}

TEST_F(project_file, backslashes_become_forward_slashes) {
    make_files(root_, {"p.vcproj"});
    std::string windows_form = root_;
    for (char& c : windows_form) {
        if (c == '/') c = '\\';
    }
    EXPECT_EQ(find_project_file(windows_form), root_ + "/p.vcproj");
    // The trailing backslash is converted and kept, and the separator is still added, which gives
    // two slashes in a row.
    EXPECT_EQ(find_project_file(windows_form + "\\"), root_ + "//p.vcproj");
}

TEST_F(project_file, relative_folder_is_taken_against_the_current_folder) {
    make_files(root_ + "/rel", {"p.vcproj"});
    char saved[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, saved);
    // The current folder belongs to the whole process. The checks up to the restore are EXPECTs,
    // so a mismatch does not return early and leave later tests in this folder.
    ASSERT_TRUE(SetCurrentDirectoryA(root_.c_str()));
    EXPECT_EQ(find_project_file("rel"), "rel/p.vcproj");
    EXPECT_EQ(formwatch::current_folder(), root_);
    SetCurrentDirectoryA(saved);
}

TEST_F(project_file, a_folder_that_cannot_be_listed_raises) {
    make_files(root_, {"p.vcproj"});
    EXPECT_THROW(find_project_file(root_ + "/missing"), folder_error);
    EXPECT_THROW(find_project_file(root_ + "/p.vcproj"), folder_error);  // a file, not a folder
    // An empty folder name is an error and does not stand for the current folder.
    EXPECT_THROW(find_project_file(""), folder_error);
}

// With room for two projects: a project counts once however its path is written, a path that
// names no project and a project without a resource script take no slot, and once two are
// taken only a third one is refused, while the two held still pass.
TEST_F(project_file, counts_the_projects_that_take_a_slot_and_refuses_one_more) {
    make_files(root_ + "/a", {"p.vcproj", "p.rc"});
    make_files(root_ + "/b", {"p.vcproj", "res.txt"});
    make_files(root_ + "/b/res", {"b.rc"});   // found below the project folder
    make_files(root_ + "/c", {"p.vcproj", "p.rc"});
    make_files(root_ + "/no_script", {"p.vcproj", "resource.h"});
    char saved[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, saved);
    ASSERT_TRUE(SetCurrentDirectoryA(root_.c_str()));
    struct step {
        std::string project_file;
        bool admitted;
        std::size_t count;
    };
    const step steps[] = {
        {root_ + "/a/p.vcproj", true, 1},
        {root_ + "/a/p.vcproj", true, 1},
        {"A\\P.VCPROJ", true, 1},                  // relative, backslash, another case
        {root_ + "/no_script/p.vcproj", true, 1},
        {root_ + "/missing/p.vcproj", true, 1},
        {root_ + "/a", true, 1},                    // a folder is no project file
        {"b/p.vcproj", true, 2},
        {root_ + "/c/p.vcproj", false, 2},
        {root_ + "/c/p.vcproj", false, 2},
        {root_ + "/b/p.vcproj", true, 2},
        {root_ + "/no_script/p.vcproj", true, 2},
    };
    formwatch::handed_projects handed(2);
    for (const step& s : steps) {
        SCOPED_TRACE(s.project_file);
        EXPECT_EQ(handed.admit(s.project_file), s.admitted);
        EXPECT_EQ(handed.count(), s.count);
    }
    SetCurrentDirectoryA(saved);
}

}  // namespace
