#include "formwatch/handed_projects.hpp"

#include "formgen/project/project_model.hpp"

namespace formwatch {

handed_projects::handed_projects(std::size_t most) : most_(most) {}

bool handed_projects::admit(const std::string& project_file) {
    // As add_path_to_monitor resolves it, in the same process and current folder.
    const formgen::project_location project = formgen::resolve_project_path(project_file);
    if (project.project_folder.empty() || project.project_file.empty()) return true;
    for (const formgen::project_location& held : taken_) {
        if (formgen::same_path(held.project_file, project.project_file) &&
            formgen::same_path(held.project_folder, project.project_folder))
            return true;
    }
    bool has_script = false;
    try {
        has_script = !formgen::find_project_scripts(project.project_folder, project.project_file).scripts.empty();
    } catch (...) {
        // A folder of the project that cannot be listed: the library fails on it the same way
        // and takes no slot.
        return true;
    }
    if (!has_script) return true;
    if (taken_.size() >= most_) return false;
    taken_.push_back(project);
    return true;
}

}  // namespace formwatch
