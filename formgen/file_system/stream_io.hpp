#pragma once
// Whole-file reading and writing through C streams, shared by both platform implementations.
// Narrow C stream paths reach the ANSI file functions on Windows unchanged.
#include <string>

namespace formgen::fs::detail {

// Writes `bytes` to a new or truncated file; false when opening, writing, flushing or closing fails.
bool write_whole_file(const std::string& path, const std::string& bytes);

// Whether the path names a regular file (not a folder, pipe or device), found without opening
// it in a way that could block. Each platform implementation has its own.
bool is_regular_file(const std::string& path);

}  // namespace formgen::fs::detail
