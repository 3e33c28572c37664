#include "formgen/monitor/project_paths.hpp"

#include "formgen/file_system/file_system.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace formgen {

std::string generic_form(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string absolute_generic_path(const std::string& path) {
    return generic_form(fs::absolute_path(generic_form(path)));
}

std::string extension_of(const std::string& path) {
    const std::size_t name_start = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (name_start != std::string::npos && dot < name_start)) {
        return std::string();
    }
    return path.substr(dot);
}

std::string parent_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return path;
    if (slash + 1 == path.size()) return path;  // "C:/" or "/": the top
    std::string parent = path.substr(0, slash);
    // Keep the slash of a root: the parent of "C:/x" is "C:/", of "/x" is "/".
    if (parent.empty() || parent.back() == ':') parent += '/';
    return parent;
}

std::string join_path(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

project_location resolve_project_path(const std::string& path) {
    if (!fs::exists(path)) return {std::string(), path};
    const std::string full = absolute_generic_path(path);
    if (full.empty() || extension_of(full) != ".vcproj") {
        return {std::string(), path};
    }
    return {parent_of(full), full};
}

std::string find_resource_script(const std::string& folder) {
    std::vector<fs::folder_entry> entries;
    if (!fs::list_folder(folder, entries)) {
        throw std::runtime_error("cannot list the folder " + folder);
    }
    for (const fs::folder_entry& entry : entries) {
        const std::string path = join_path(folder, entry.name);
        if (extension_of(entry.name) == ".rc") return path;
        // A link or junction can lead back to an ancestor (Wine shows a Linux symbolic link to
        // a folder as one); following it would walk the same tree forever.
        if (entry.is_folder && !entry.is_link) {
            std::string found = find_resource_script(path);
            if (!found.empty()) return found;
        }
    }
    return std::string();
}

}  // namespace formgen
