// formgen.dll loaded at run time with LoadLibraryA, from the build's output folder or from a
// copy elsewhere on drive C:, as a user installs it: where it finds its templates, and that
// its workers outlive a FreeLibrary of the host.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <map>

using namespace monitor_test;

namespace {

const std::string output_folder = PROJECT_OUTPUT_DIR_TEXT;
const project_spec default_project;

struct formgen_library {
    HMODULE module = nullptr;
    add_path_to_monitor_function add = nullptr;
    del_path_to_monitor_function del = nullptr;

    explicit formgen_library(const std::string& path) {
        module = LoadLibraryA(path.c_str());
        if (!module) return;
        add = reinterpret_cast<add_path_to_monitor_function>(
            reinterpret_cast<void*>(GetProcAddress(module, "add_path_to_monitor")));
        del = reinterpret_cast<del_path_to_monitor_function>(
            reinterpret_cast<void*>(GetProcAddress(module, "del_path_to_monitor")));
    }
};

// Templates that leave a mark in every header generated from them.
void write_marked_templates(const std::string& folder, const std::string& mark) {
    make_folders(folder);
    write_file(folder + "/form.orvo.hpp", "// $form_id$ " + mark + "\r\n$control_declarations$\r\n");
    write_file(folder + "/form_impl.orvo.hpp", "// $form$ " + mark + "\r\n$control_mappings$\r\n");
    write_file(folder + "/events.orvo.hpp", "button clicked\r\n");
}

void copy_library_to(const std::string& folder) {
    make_folders(folder);
    ASSERT_TRUE(CopyFileA((output_folder + "/formgen.dll").c_str(), (folder + "/formgen.dll").c_str(), FALSE));
}

bool header_marked(const std::string& project_folder, const std::string& mark) {
    const std::string header = read_file(form_file(project_folder, default_project.dialogs[0]));
    return header.find("// IDD_MAIN " + mark + "\r\n") == 0;
}

}  // namespace

TEST(monitor_library_load, get_proc_address_finds_both_exports_and_workers_outlive_free_library) {
    const std::string folder = fresh_scratch_folder("load_library");
    const std::string project = write_project(folder, default_project);
    formgen_library formgen(output_folder + "/formgen.dll");
    ASSERT_NE(formgen.module, nullptr);
    ASSERT_NE(formgen.add, nullptr);
    ASSERT_NE(formgen.del, nullptr);
    const std::size_t offset = log_size();

    formgen.add(project.c_str());
    EXPECT_EQ(log_lines_since(offset),
              (std::vector<std::string>{"add monitor " + project, "add monitor " + folder + " / " + project,
                                        "project " + project + " uses " + folder + "/app.rc"}));
    ASSERT_TRUE(wait_until([&] { return form_declares(folder, default_project.dialogs[0]); }));

    // The workers run the library's code until the process ends, so it stays loaded.
    FreeLibrary(formgen.module);
    EXPECT_NE(GetModuleHandleA("formgen.dll"), nullptr);
    project_spec edited = default_project;
    edited.dialogs[0].buttons = {"IDC_AFTER_FREE"};
    write_file(folder + "/app.rc", resource_script_text(edited.dialogs));
    EXPECT_TRUE(wait_until([&] { return form_declares(folder, edited.dialogs[0]); }));
}

// Where a copy of the library finds "orvo_templates": each row is one installation on drive C:.
struct template_case {
    const char* name;
    const char* library_folder;                    // where formgen.dll is copied
    std::vector<std::pair<std::string, std::string>> template_folders;  // folder, mark
    const char* current_folder;                    // of the process when it loads the library
    const char* expected_mark;
};

void PrintTo(const template_case& row, std::ostream* out) { *out << row.name; }

class template_location : public ::testing::TestWithParam<template_case> {};

TEST_P(template_location, the_nearest_folder_going_up_from_the_library_wins) {
    const template_case& row = GetParam();
    const std::string root = fresh_scratch_folder(std::string("templates_") + row.name);
    copy_library_to(root + row.library_folder);
    for (const auto& [templates, mark] : row.template_folders) write_marked_templates(root + templates, mark);
    make_folders(root + row.current_folder);
    ASSERT_TRUE(SetCurrentDirectoryA((root + row.current_folder).c_str()));

    formgen_library formgen(root + row.library_folder + "/formgen.dll");
    ASSERT_NE(formgen.add, nullptr);
    const std::string project = write_project(root + "/project", default_project);
    formgen.add(project.c_str());
    EXPECT_TRUE(wait_until([&] { return header_marked(root + "/project", row.expected_mark); }))
        << read_file(form_file(root + "/project", default_project.dialogs[0]));
}

INSTANTIATE_TEST_SUITE_P(
    monitor_library_load, template_location,
    ::testing::Values(
        template_case{"parent", "/tools/bin", {{"/tools/orvo_templates", "parent"}}, "/work", "parent"},
        template_case{"beside_wins", "/tools/bin",
                      {{"/tools/bin/orvo_templates", "beside"}, {"/tools/orvo_templates", "ancestor"}},
                      "/work", "beside"},
        template_case{"other_case_not_found", "/tools/bin",
                      {{"/tools/bin/Orvo_Templates", "other case"}, {"/work/orvo_templates", "current"}},
                      "/work", "current"},
        template_case{"none_anywhere", "/tools/bin", {{"/work", "current folder itself"}}, "/work",
                      "current folder itself"}),
    [](const ::testing::TestParamInfo<template_case>& info) { return std::string(info.param.name); });

namespace {

// Every entry of a folder with its bytes.
std::map<std::string, std::string> contents_of(const std::string& folder) {
    std::map<std::string, std::string> contents;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "/*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return contents;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") contents[name] = read_file(folder + "/" + name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return contents;
}

}  // namespace

// A template caught empty while an editor rewrites it, or one that no longer starts the form
// header with the dialog identifier as its second word, would leave form files that declare
// no form: nothing is written from it, every file of the project keeps its bytes, and once
// the template is whole again the monitor generates without another save of the script.
TEST(monitor_library_load, a_template_that_cannot_be_used_writes_nothing_until_it_is_mended) {
    struct template_row {
        const char* file;
        const char* text;
    };
    const template_row rows[] = {{"form.orvo.hpp", ""},
                                 {"form.orvo.hpp", "\r\n  \r\n"},
                                 {"form.orvo.hpp", "$form_id$ is the dialog\r\n$control_declarations$\r\n"},
                                 {"form_impl.orvo.hpp", ""},
                                 {"events.orvo.hpp", ""}};
    const std::string root = fresh_scratch_folder("template_mid_rewrite");
    copy_library_to(root + "/bin");
    copy_tree(output_folder + "/orvo_templates", root + "/bin/orvo_templates");
    formgen_library formgen(root + "/bin/formgen.dll");
    ASSERT_NE(formgen.add, nullptr);
    const std::string folder = root + "/project";
    formgen.add(write_project(folder, default_project).c_str());
    ASSERT_TRUE(wait_until([&] { return form_declares(folder, default_project.dialogs[0]); }));

    int save = 0;
    for (const template_row& row : rows) {
        const std::string template_path = root + "/bin/orvo_templates/" + row.file;
        const std::string good_template = read_file(template_path);
        ASSERT_FALSE(good_template.empty()) << row.file;
        write_file(template_path, row.text);
        const auto before = contents_of(folder);

        project_spec edited = default_project;
        const std::string button = "IDC_SAVE_" + std::to_string(++save);
        for (dialog_spec& dialog : edited.dialogs) dialog.buttons.push_back(button);
        write_file(folder + "/app.rc", resource_script_text(edited.dialogs));
        auto expected = before;
        expected["app.rc"] = read_file(folder + "/app.rc");
        Sleep(quiet_wait_ms);
        EXPECT_EQ(contents_of(folder), expected) << row.file << " \"" << row.text << "\": files or temporaries changed";

        write_file(template_path, good_template);
        EXPECT_TRUE(wait_until([&] {
            return form_declares(folder, edited.dialogs[0]) && form_declares(folder, edited.dialogs[1]);
        })) << row.file << " \"" << row.text << "\": generated once the template is whole";
        EXPECT_TRUE(wait_until([&] { return contents_of(folder).size() == expected.size(); }, quiet_wait_ms))
            << row.file << ": a temporary stays";
    }
}
