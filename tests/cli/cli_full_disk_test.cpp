// generate on a disk with no room left: each form is reported as not written because the disk
// is full (not as a file that cannot be written), its files keep their bytes, and once there is
// room again the same command writes them. The disk is a small file system of the test tree's
// own (tests/small_disk.sh); where none could be mounted the test skips.
#include "formgen/cli/commands.hpp"
#include "formgen/file_system/file_system.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string source_dir = PROJECT_SOURCE_DIR_TEXT;
const std::string disk = SMALL_DISK_TEXT;

void write_bytes(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ASSERT_TRUE(std::fclose(file) == 0 && written) << path;
}

std::string read_bytes(const std::string& path) {
    std::string bytes;
    return formgen::fs::read_file_bytes(path, bytes) ? bytes : std::string();
}

// Writes to `path` until the disk takes no more.
void fill_disk(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::setvbuf(file, nullptr, _IONBF, 0);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size()) {
    }
    while (std::fwrite("x", 1, 1, file) == 1) {
    }
    std::fclose(file);
}

int run(const std::vector<std::string>& arguments, std::string& err) {
    std::ostringstream out, errors;
    const int code = formgen::cli::run_command_line(arguments, out, errors);
    err = errors.str();
    return code;
}

TEST(cli_full_disk, generate_says_the_disk_is_full_and_writes_once_there_is_room) {
    if (!formgen::fs::exists(disk + "/mounted"))
        GTEST_SKIP() << "no small file system at " << disk << " (mounting one needs root)";
    const char* const files[] = {"address_book.rc", "address_book.vcproj", "resource.h"};
    const std::string forms[] = {"about_form_resource.h", "address_book_form_resource.h"};
    const std::string filler = disk + "/filler";
    std::remove(filler.c_str());
    for (const char* name : files) write_bytes(disk + "/" + name, read_bytes(source_dir + "/examples/" + name));
    write_bytes(disk + "/" + forms[0], "// IDD_ABOUTBOX\n");
    write_bytes(disk + "/" + forms[1], "// IDD_MAIN\n");
    for (const std::string& form : forms) write_bytes(disk + "/" + form + ".hpp", "");
    const std::string templates = source_dir + "/orvo_templates";

    fill_disk(filler);
    std::string err;
    EXPECT_EQ(run({"generate", disk, "--templates", templates}, err), 1);
    for (const std::string& form : forms) {
        EXPECT_NE(err.find(disk + "/" + form + ": error: cannot be written: the disk is full"), std::string::npos)
            << form << ":\n" << err;
    }
    EXPECT_EQ(err.find("not writable"), std::string::npos) << err;
    EXPECT_NE(err.find("0 written, 0 unchanged, 4 failed"), std::string::npos) << err;
    EXPECT_EQ(read_bytes(disk + "/" + forms[0]), "// IDD_ABOUTBOX\n");
    EXPECT_EQ(read_bytes(disk + "/" + forms[1] + ".hpp"), "");

    std::remove(filler.c_str());
    EXPECT_EQ(run({"generate", disk, "--templates", templates}, err), 0) << err;
    EXPECT_NE(read_bytes(disk + "/" + forms[0]).find("class about"), std::string::npos);
    for (const char* name : files) std::remove((disk + "/" + name).c_str());
    for (const std::string& form : forms) {
        std::remove((disk + "/" + form).c_str());
        std::remove((disk + "/" + form + ".hpp").c_str());
    }
}

}  // namespace
