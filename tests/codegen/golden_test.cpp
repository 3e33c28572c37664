// Golden files: tests/codegen/golden/<case>/project is a project (script and declared forms),
// <case>/expected holds each generated file as the shipped templates must fill it; every other
// file of the project must come out as it went in. One test row per case folder.
//
// After a deliberate change of the templates or the emitter, run the test program with
// FORMGEN_UPDATE_GOLDEN=1 to rewrite the expected files, and review the difference.
#include "formgen/codegen/regenerate_project.hpp"

#include "codegen/scratch_folder.hpp"
#include "formgen/file_system/file_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace formgen {
namespace {

const std::string golden_root = std::string(PROJECT_SOURCE_DIR_TEXT) + "/tests/codegen/golden";

// Relative paths of every file below `folder`.
void list_files(const std::string& folder, const std::string& prefix, std::vector<std::string>& files) {
    std::vector<fs::folder_entry> entries;
    if (!fs::list_folder(folder, entries)) return;
    for (const fs::folder_entry& entry : entries) {
        if (entry.is_folder)
            list_files(folder + "/" + entry.name, prefix + entry.name + "/", files);
        else
            files.push_back(prefix + entry.name);
    }
}

std::string text_of(const std::string& path) {
    std::string text;
    fs::read_text(path, text);
    return text;
}

// The first line that differs, for a readable failure.
std::string first_difference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string expected_line, actual_line;
    for (int line = 1;; ++line) {
        const bool more_expected = static_cast<bool>(std::getline(e, expected_line));
        const bool more_actual = static_cast<bool>(std::getline(a, actual_line));
        if (!more_expected && !more_actual) return "no difference by lines (line ends?)";
        if (!more_expected || !more_actual || expected_line != actual_line) {
            std::ostringstream out;
            out << "line " << line << "\n  expected: " << (more_expected ? expected_line : "<end>")
                << "\n  actual:   " << (more_actual ? actual_line : "<end>");
            return out.str();
        }
    }
}

class golden : public testing::TestWithParam<std::string> {};

TEST_P(golden, script_and_templates_give_the_expected_headers) {
    const std::string case_folder = golden_root + "/" + GetParam();
    const std::string input = case_folder + "/project";
    test_support::scratch_folder project("golden_" + GetParam());
    std::vector<std::string> files;
    list_files(input, "", files);
    monitor_slot slot;
    for (const std::string& file : files) {
        std::string bytes;
        ASSERT_TRUE(fs::read_file_bytes(input + "/" + file, bytes)) << file;
        project.write(file, bytes);
        if (file.size() > 3 && file.substr(file.size() - 3) == ".rc" && slot.resource_script.empty())
            slot.resource_script = project.path() + "/" + file;
    }
    slot.project_folder = project.path();
    slot.template_folder = std::string(PROJECT_SOURCE_DIR_TEXT) + "/orvo_templates";
    slot.active = true;

    const generation_report report = regenerate_project(slot);
    // A form whose dialog the script lacks fails the generation and keeps its files (the
    // comparison below sees them unchanged); nothing else may fail.
    for (const form_file_outcome& outcome : report.files) {
        if (outcome.action == form_file_action::skipped) {
            ASSERT_EQ(outcome.reason.rfind("the script has no dialog ", 0), 0u) << outcome.path << ": " << outcome.reason;
        }
    }
    if (report.files.empty() || report.status != generation_status::failed) {
        ASSERT_EQ(report.status, generation_status::done) << report.message;
    }

    const std::string expected_folder = case_folder + "/expected";
    if (std::getenv("FORMGEN_UPDATE_GOLDEN")) {
        for (const form_file_outcome& outcome : report.files) {
            if (outcome.action == form_file_action::skipped) continue;
            const std::string relative = outcome.path.substr(project.path().size() + 1);
            ASSERT_TRUE(fs::write_text(expected_folder + "/" + relative, text_of(outcome.path))) << relative;
        }
    }

    std::vector<std::string> expected_files;
    list_files(expected_folder, "", expected_files);
    EXPECT_FALSE(expected_files.empty());
    for (const std::string& file : files) {
        const bool generated =
            std::find(expected_files.begin(), expected_files.end(), file) != expected_files.end();
        const std::string expected = text_of((generated ? expected_folder : input) + "/" + file);
        const std::string actual = text_of(project.path() + "/" + file);
        EXPECT_EQ(expected, actual) << file << ": " << first_difference(expected, actual);
    }
}

std::vector<std::string> golden_cases() {
    std::vector<fs::folder_entry> entries;
    std::vector<std::string> cases;
    if (fs::list_folder(golden_root, entries))
        for (const fs::folder_entry& entry : entries)
            if (entry.is_folder) cases.push_back(entry.name);
    std::sort(cases.begin(), cases.end());
    return cases;
}

INSTANTIATE_TEST_SUITE_P(cases, golden, testing::ValuesIn(golden_cases()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace formgen
