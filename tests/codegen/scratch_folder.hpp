#pragma once
// A fresh folder under the test build tree for one test, removed again at the end, and the
// few file operations the tests need beyond formgen::fs. Paths are 8-bit in the process code
// page with forward slashes, as formgen stores them.
#include <cstdint>
#include <string>

namespace test_support {

class scratch_folder {
public:
    // `name` may hold letters outside ASCII, already in the process code page.
    explicit scratch_folder(const std::string& name);
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    const std::string& path() const { return path_; }
    // Writes bytes as they are (no line-end conversion), making the folders on the way.
    std::string write(const std::string& relative, const std::string& bytes) const;
    std::string make_folder(const std::string& relative) const;

private:
    std::string path_;
};

std::string read_bytes(const std::string& path);   // empty when missing
void set_read_only(const std::string& path, bool read_only);
// Modification time as FILETIME units (100 ns since 1601), as formgen::fs reports it.
std::int64_t modification_time(const std::string& path);
void set_modification_time(const std::string& path, std::int64_t file_time);
// "Projekt_Müller" in the process code page (Windows) or UTF-8 (natively).
std::string non_ascii_folder_name();

}  // namespace test_support
