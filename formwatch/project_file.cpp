#include "formwatch/project_file.hpp"

#include "formgen/file_system/file_system.hpp"

#include <algorithm>
#include <vector>

namespace formwatch {
namespace {

const char project_extension[] = ".vcproj";

// The extension runs from the last dot of the name; the comparison is case-sensitive, so
// "p.VCPROJ" is not a project file.
bool has_project_extension(const std::string& name) {
    const std::string::size_type dot = name.rfind('.');
    return dot != std::string::npos && name.compare(dot, std::string::npos, project_extension) == 0;
}

std::string with_forward_slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

std::string find_project_file(const std::string& folder) {
    std::vector<formgen::fs::folder_entry> entries;
    if (folder.empty() || !formgen::fs::list_folder(folder, entries))
        throw folder_error("cannot list the folder \"" + folder + "\"");
    for (const formgen::fs::folder_entry& entry : entries) {
        if (has_project_extension(entry.name)) return with_forward_slashes(folder + "/" + entry.name);
    }
    return std::string();
}

std::string current_folder() {
    return with_forward_slashes(formgen::fs::absolute_path("."));
}

}  // namespace formwatch
