/*
 * Runs find_form_sources over scratch folders and compares the dialog ids it returns with an
 * expected list. Where order matters, that list is built from fs::list_folder on the same folders,
 * so the tests demand the listing order without assuming what it is. To count as a form, a
 * header's name must end in _form_resource.h, a file of that name plus .hpp must lie beside it,
 * and its text must hold a second word, which is the dialog id.
 */
#include "formgen/project/form_sources.hpp"

#include "codegen/scratch_folder.hpp"
#include "formgen/file_system/file_system.hpp"

#include <gtest/gtest.h>

namespace formgen {
namespace {

using test_support::scratch_folder;

std::vector<std::string> dialogs_of(const std::vector<form_source>& sources) {
    std::vector<std::string> dialogs;
    for (const form_source& source : sources) dialogs.push_back(source.dialog_id);
    return dialogs;
}

TEST(find_form_sources, takes_only_declared_form_files) {
    scratch_folder project("form_sources");
    // Words are split at line breaks as well as blanks: the crlf file has its id as the second
    // word, while "//IDD_ONE" is a single word and declares nothing.
    const struct {
        const char* name;
        const char* text;
        bool companion;
        const char* dialog;   // nullptr: not a form
    } files[] = {
        {"about_form_resource.h", "// IDD_ABOUTBOX", true, "IDD_ABOUTBOX"},
        {"crlf_form_resource.h", "//\r\nIDD_CRLF\r\nmore words\r\n", true, "IDD_CRLF"},
        {"lonely_form_resource.h", "// IDD_LONELY", false, nullptr},      // companion missing
        {"one_form_resource.h", "//IDD_ONE", true, nullptr},              // fewer than two words
        {"empty_form_resource.h", "", true, nullptr},
        {"blank_form_resource.h", " \n\t\n", true, nullptr},
        {"x_form_resource.h.bak", "// IDD_X", true, nullptr},              // name does not end so
        {"y_form_resource.hpp", "// IDD_Y", true, nullptr},
        {"_form_resource.h_form_resource.h", "// IDD_Z", true, nullptr},  // first occurrence not at the end
        {"_form_resource.h", "// IDD_BARE", true, "IDD_BARE"},
    };
    std::vector<std::string> expected;
    for (const auto& file : files) {
        project.write(file.name, file.text);
        if (file.companion) project.write(std::string(file.name) + ".hpp", "");
    }
    // The expected order is the listing order of the folder.
    std::vector<fs::folder_entry> entries;
    ASSERT_TRUE(fs::list_folder(project.path(), entries));
    // The listing drives the outer loop, so expected takes its order and not the table's;
    // companions match no row and drop out.
    for (const fs::folder_entry& entry : entries)
        for (const auto& file : files)
            if (entry.name == file.name && file.dialog) expected.push_back(file.dialog);

    const std::vector<form_source> sources = find_form_sources(project.path());
    EXPECT_EQ(dialogs_of(sources), expected);
    for (const form_source& source : sources) {
        // With position 0, rfind can match only at the start, so this checks that the path begins
        // with the folder as passed.
        EXPECT_EQ(source.form_file.rfind(project.path() + "/", 0), 0u) << source.form_file;
        EXPECT_EQ(source.impl_file, source.form_file + ".hpp");
    }
}

// Depth first: a subfolder is searched completely when the walk meets it.
void expected_walk(const std::string& folder, std::vector<std::string>& dialogs) {
    std::vector<fs::folder_entry> entries;
    // ASSERT_TRUE returns from this function alone, and needs it to be void, hence the list filled
    // through a parameter. After a failure the caller goes on with a short list, which its own
    // size check catches.
    ASSERT_TRUE(fs::list_folder(folder, entries));
    for (const fs::folder_entry& entry : entries) {
        if (entry.is_folder)
            expected_walk(folder + "/" + entry.name, dialogs);
        else if (entry.name.size() > 2 && entry.name.substr(entry.name.size() - 2) == ".h")
            dialogs.push_back("IDD_" + entry.name.substr(0, 1));
    }
}

TEST(find_form_sources, searches_subfolders_depth_first_in_listing_order) {
    scratch_folder project("form_sources_tree");
    for (const char* name : {"a_form_resource.h", "sub/b_form_resource.h", "sub/deeper/c_form_resource.h",
                             "sub/e_form_resource.h", "d_form_resource.h", "other/f_form_resource.h"}) {
        // The first write is made for the path it returns. The last part of that path gives the
        // id, so sub/b_form_resource.h gets the text "// IDD_b", matching the ids expected_walk
        // builds.
        const std::string file = project.write(name, "");
        const std::string leaf = file.substr(file.find_last_of('/') + 1);
        project.write(name, "// IDD_" + leaf.substr(0, 1));
        project.write(std::string(name) + ".hpp", "");
    }
    project.make_folder("empty");
    std::vector<std::string> expected;
    expected_walk(project.path(), expected);
    // Two short lists could agree by accident, so the walk must first have met all six forms.
    ASSERT_EQ(expected.size(), 6u);
    EXPECT_EQ(dialogs_of(find_form_sources(project.path())), expected);
}

// Enough forms that they are read on several threads: still each one once, in the walk's
// order, and the files that declare nothing still left out.
void expected_numbered_walk(const std::string& folder, std::vector<std::string>& dialogs) {
    std::vector<fs::folder_entry> entries;
    ASSERT_TRUE(fs::list_folder(folder, entries));
    for (const fs::folder_entry& entry : entries) {
        const std::string& name = entry.name;
        // The suffix has 16 characters, and the leading f makes 17 to remove: f12_form_resource.h
        // has 19, so two are taken from index 1, giving IDD_12. The n and m files declare nothing
        // and are passed over.
        if (entry.is_folder)
            expected_numbered_walk(folder + "/" + name, dialogs);
        else if (name[0] == 'f' && name.size() > 16 && name.substr(name.size() - 16) == "_form_resource.h")
            dialogs.push_back("IDD_" + name.substr(1, name.size() - 17));
    }
}

TEST(find_form_sources, many_forms_come_in_the_walks_order) {
    scratch_folder project("form_sources_many");
    for (int i = 0; i < 300; ++i) {
        const std::string folder = i % 3 == 0 ? "" : i % 3 == 1 ? "a/" : "a/b" + std::to_string(i % 4) + "/";
        const std::string number = std::to_string(i);
        if (i % 7 == 3) {
            project.write(folder + "n" + number + "_form_resource.h", "//IDD_" + number);   // one word
            project.write(folder + "n" + number + "_form_resource.h.hpp", "");
        } else if (i % 11 == 5) {
            project.write(folder + "m" + number + "_form_resource.h", "// IDD_" + number);  // no companion
        } else {
            project.write(folder + "f" + number + "_form_resource.h", "// IDD_" + number + "\n");
            project.write(folder + "f" + number + "_form_resource.h.hpp", "");
        }
    }
    std::vector<std::string> expected;
    expected_numbered_walk(project.path(), expected);
    // 43 numbers leave 3 when divided by 7 and 27 leave 5 when divided by 11, four of them both,
    // so 300 - 66 = 234 forms remain.
    ASSERT_GT(expected.size(), 200u);
    std::vector<std::string> unreadable;
    EXPECT_EQ(dialogs_of(find_form_sources(project.path(), &unreadable)), expected);
    EXPECT_TRUE(unreadable.empty());
}

TEST(find_form_sources, reports_a_folder_it_cannot_list) {
    scratch_folder project("form_sources_missing");
    // A missing root throws, whereas a folder without forms gives an empty list, so callers can
    // tell the two apart.
    EXPECT_THROW(find_form_sources(project.path() + "/no such folder"), folder_unlistable);
    EXPECT_TRUE(find_form_sources(project.path()).empty());
}

}  // namespace
}  // namespace formgen

#ifndef _WIN32
#include <unistd.h>

namespace formgen {
namespace {

// A link back to an ancestor would make the walk endless (Wine shows such links to
// FindFirstFileA as folders with the reparse-point attribute).
TEST(find_form_sources, does_not_follow_links_to_folders) {
    scratch_folder project("form_sources_link");
    project.write("sub/a_form_resource.h", "// IDD_A");
    project.write("sub/a_form_resource.h.hpp", "");
    // sub/loop points at the project's own folder. Were it followed, the same form would turn up
    // again below sub/loop/sub, and so on.
    ASSERT_EQ(::symlink(project.path().c_str(), (project.path() + "/sub/loop").c_str()), 0);
    EXPECT_EQ(dialogs_of(find_form_sources(project.path())), (std::vector<std::string>{"IDD_A"}));
}

}  // namespace
}  // namespace formgen
#endif
