/*
 * Classifies files and folders by name, for the walks that look for a project's files. The folder
 * tests work on a listing the caller already has, so they read nothing from the disk and see the
 * direct entries alone, not what lies deeper.
 */
#include "formgen/project/project_tree.hpp"

#include <cctype>
#include <cstring>

namespace formgen {
namespace {

// Only text is lowered; the second argument must already be in lower case, or its capitals could
// never match.
bool equal_ignoring_case(const std::string& text, const char* lower) {
    const std::size_t length = std::strlen(lower);
    if (text.size() != length) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(lower[i])) return false;
    return true;
}

}  // namespace

// The extension is given with its dot and in lower case. It is compared with the part from the
// last dot on: "App.RC" matches ".rc", "app.rc2" and "app.rc.bak" do not. A dot before the last
// slash belongs to a folder's name and does not count.
bool has_extension_ignoring_case(const std::string& name, const char* extension) {
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    return equal_ignoring_case(name.substr(dot), extension);
}

bool is_project_file_name(const std::string& name) {
    return has_extension_ignoring_case(name, ".vcproj") || has_extension_ignoring_case(name, ".vcxproj");
}

bool is_resource_script_name(const std::string& name) { return has_extension_ignoring_case(name, ".rc"); }

bool holds_project_file(const std::vector<fs::folder_entry>& entries) {
    for (const fs::folder_entry& entry : entries)
        if (!entry.is_folder && is_project_file_name(entry.name)) return true;
    return false;
}

// Wider than holds_project_file: a CMakeLists.txt also makes the folder a project.
bool holds_project_of_its_own(const std::vector<fs::folder_entry>& entries) {
    for (const fs::folder_entry& entry : entries)
        if (!entry.is_folder && (is_project_file_name(entry.name) || equal_ignoring_case(entry.name, "cmakelists.txt")))
            return true;
    return false;
}

// The name is the folder's last component, not its path. Apart from ".vs" the content decides, so
// a folder named "Debug" without one of these marks is walked like any other.
bool is_build_folder(const std::string& name, const std::vector<fs::folder_entry>& entries) {
    if (equal_ignoring_case(name, ".vs")) return true;   // Visual Studio's own settings and caches
    for (const fs::folder_entry& entry : entries) {
        if (!entry.is_folder && equal_ignoring_case(entry.name, "cmakecache.txt")) return true;  // CMake
        if (!entry.is_folder && equal_ignoring_case(entry.name, "buildlog.htm")) return true;    // VS 2002-2008
        if (entry.is_folder && has_extension_ignoring_case(entry.name, ".tlog")) return true;    // MSBuild
    }
    return false;
}

bool belongs_to_project(const std::string& name, const std::vector<fs::folder_entry>& entries) {
    return !holds_project_of_its_own(entries) && !is_build_folder(name, entries);
}

}  // namespace formgen
