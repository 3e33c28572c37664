#pragma once
// Finding the Visual C++ project of a folder.
#include <stdexcept>
#include <string>

namespace formwatch {

// Raised when a folder cannot be listed: missing, a file, or an empty text.
struct folder_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The path of the first entry of `folder` (in the file system's listing order, not descending
// into subfolders) whose extension is ".vcproj" or ".vcxproj" in any case: the folder text as given, a forward
// slash, the entry name, with every backslash turned into a forward slash. Empty when no entry
// matches. A relative folder is taken against the current folder and stays relative.
// Throws folder_error when the folder cannot be listed.
std::string find_project_file(const std::string& folder);

// The process's current folder, absolute, with forward slashes.
std::string current_folder();

}  // namespace formwatch
