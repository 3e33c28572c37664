// formgen.dll on a disk that fills up: the log says the forms were not written because the
// disk is full, and once there is room again the monitor writes them within about a second,
// without another save, however long the disk was full. The disk is a small file system of
// the test tree's own (tests/small_disk.sh); where none could be mounted the test skips.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace monitor_test;

namespace {

const std::string disk = SMALL_DISK_TEXT;

// The script's text with the given buttons, padded to `size` bytes, so that an edit can be
// written over the old text in place: on a full disk nothing needs a new block.
std::string padded_script(const std::vector<dialog_spec>& dialogs, std::size_t size) {
    std::string text = resource_script_text(dialogs) + "// ";
    text.resize(size - 1, '-');
    return text + "\n";
}

void write_in_place(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    ASSERT_TRUE(ok && written == bytes.size()) << path;
}

// Writes to `path` until the disk takes no more.
void fill_disk(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    const std::string block(4096, 'x');
    DWORD written = 0;
    while (WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &written, nullptr) &&
           written == block.size()) {
    }
    while (WriteFile(file, "x", 1, &written, nullptr) && written == 1) {
    }
    CloseHandle(file);
}

std::size_t lines_with(const std::vector<std::string>& lines, const std::string& text) {
    std::size_t count = 0;
    for (const std::string& line : lines) count += line.find(text) != std::string::npos;
    return count;
}

}  // namespace

// A retry that fails again while the file looks free (the disk is still full) is tried again
// on a short fixed interval, not on a growing one: room is made right after a failed retry
// that came 12 s or more after the first failure, when a retry interval doubling from one
// poll would be over 11 s, and the forms must be in step within 3 s (times the deadline
// scale), without another save.
TEST(monitor_full_disk, is_logged_as_a_full_disk_and_the_forms_written_soon_after_room_is_made) {
    if (GetFileAttributesA((disk + "/mounted").c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no small file system at " << disk << " (mounting one needs root)";
    const std::string folder = disk + "/project";
    const std::string filler = disk + "/filler";
    DeleteFileA(filler.c_str());
    delete_tree(folder);
    project_spec spec;
    const std::string project = write_project(folder, spec);
    const std::string script = folder + "/" + spec.script_path;
    std::vector<dialog_spec> edited = spec.dialogs;
    edited[0].buttons.push_back("IDC_EXTRA");
    edited[1].buttons.push_back("IDC_MORE");
    const std::size_t size = resource_script_text(edited).size() + 64;
    write_file(script, padded_script(spec.dialogs, size));
    add_path_to_monitor(project.c_str());
    ASSERT_TRUE(wait_until([&] { return form_declares(folder, spec.dialogs[0]) && form_declares(folder, spec.dialogs[1]); }));

    fill_disk(filler);
    const std::size_t offset = log_size();
    write_in_place(script, padded_script(edited, size));
    const std::string full = ": cannot be written: the disk is full";
    ASSERT_TRUE(wait_until([&] { return lines_with(log_lines_since(offset), full) > 0; }))
        << "no log line says the disk is full";
    const ULONGLONG failed_at = GetTickCount64();
    const std::vector<std::string> all = {"IDC_GO", "IDC_EXTRA", "IDC_INFO", "IDC_MORE"};
    const std::string main_failed = form_file(folder, spec.dialogs[0]) + full;
    // The disk stays full until a retry fails 12 s or more after the first failure; no form
    // may change meanwhile.
    std::vector<std::string> lines = log_lines_since(offset);
    for (std::size_t seen = lines_with(lines, main_failed);; Sleep(20)) {
        ASSERT_FALSE(form_declares(folder, edited[0], all) || form_declares(folder, edited[1], all))
            << "a form was written on a full disk";
        ASSERT_LT(GetTickCount64() - failed_at, 120000u) << "no retry in two minutes";
        lines = log_lines_since(offset);
        const std::size_t failures = lines_with(lines, main_failed);
        if (failures > seen && GetTickCount64() - failed_at >= 12000) break;
        seen = failures;
    }
    EXPECT_EQ(lines_with(lines, "not writable"), 0u);
    for (const dialog_spec& dialog : spec.dialogs)
        EXPECT_GE(lines_with(lines, form_file(folder, dialog) + full), 1u) << dialog.form_name;

    ASSERT_TRUE(DeleteFileA(filler.c_str()));
    const ULONGLONG freed_at = GetTickCount64();
    EXPECT_TRUE(wait_until([&] { return form_declares(folder, edited[0], all) && form_declares(folder, edited[1], all); },
                           3000))
        << "the forms are not written within 3 s (times the deadline scale) after room was made";
    std::printf("full disk: %zu generations failed for want of room in %.1f s; forms in step %llu ms after room was made\n",
                lines_with(lines, main_failed), static_cast<double>(freed_at - failed_at) / 1000.0,
                static_cast<unsigned long long>(GetTickCount64() - freed_at));
    del_path_to_monitor(project.c_str(), folder.c_str());
    delete_tree(folder);
}
