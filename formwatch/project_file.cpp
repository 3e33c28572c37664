#include "formwatch/project_file.hpp"

#include "formgen/file_system/file_system.hpp"

#include <cctype>
#include <vector>

namespace formwatch {
namespace {

// Visual Studio 2002-2008 write ".vcproj", 2010 and later ".vcxproj" (and ".vcxproj.user",
// ".vcxproj.filters" beside it, which are not projects). The extension runs from the last dot
// of the name and is compared without regard to case, as Windows compares names.
bool has_project_extension(const std::string& name) {
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string extension = name.substr(dot);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".vcproj" || extension == ".vcxproj";
}

}  // namespace

std::string find_project_file(const std::string& folder) {
    std::vector<formgen::fs::folder_entry> entries;
    if (folder.empty() || !formgen::fs::list_folder(folder, entries))
        throw folder_error("cannot list the folder \"" + folder + "\"");
    for (const formgen::fs::folder_entry& entry : entries) {
        if (has_project_extension(entry.name)) return formgen::fs::generic_path(folder + "/" + entry.name);
    }
    return std::string();
}

std::string current_folder() {
    return formgen::fs::generic_path(formgen::fs::absolute_path("."));
}

}  // namespace formwatch
