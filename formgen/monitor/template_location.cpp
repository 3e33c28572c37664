/*
 * Climbs from the module's folder, listing each level through one lookup helper, and leaves the
 * outcome in a global that rc_monitor::refresh_template_folders copies into the slots, so the
 * search has to run before that copy.
 */
#include "formgen/monitor/template_location.hpp"

#include "formgen/file_system/file_system.hpp"
#include "formgen/monitor/project_paths.hpp"

#include <vector>

namespace formgen {

namespace {
const char* const template_folder_name = "orvo_templates";
}

std::string template_folder;

bool contains_template_folder(const std::string& folder) {
    std::vector<fs::folder_entry> entries;
    if (!fs::list_folder(folder, entries)) return false;
    for (const fs::folder_entry& entry : entries) {
        if (entry.name == template_folder_name) return true;
    }
    return false;
}

void locate_template_folder(HMODULE module) {
    char module_file[2048] = {};
    const DWORD length = GetModuleFileNameA(module, module_file, sizeof module_file);
    std::string dir = parent_of(fs::generic_path(std::string(module_file, length)));
    while (!contains_template_folder(dir)) {
        const std::string parent = parent_of(dir);
        // parent_of returns a top unchanged, which ends the climb: "C:/a", "C:/", then "C:/"
        // again.
        if (parent == dir) break;
        dir = parent;
    }
    // The loop also ends at a top without the entry, so the folder is tested again here.
    if (!contains_template_folder(dir)) dir = absolute_generic_path(".");
    if (contains_template_folder(dir)) dir = join_path(dir, template_folder_name);
    template_folder = dir;
}

}  // namespace formgen
