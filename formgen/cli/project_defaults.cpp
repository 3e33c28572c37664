/*
 * Finds the default template folder and brings paths into one form, absolute with forward slashes.
 * program_folder asks the system where the running program lies; locate_template_folder climbs
 * from a start folder through parent_of until contains_template_folder finds the entry. The start
 * must be in generic form, since parent_of looks for '/' only.
 */
#include "formgen/cli/project_defaults.hpp"

#include "formgen/file_system/file_system.hpp"

#include <algorithm>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <climits>
#include <unistd.h>
#endif

namespace formgen::cli {
namespace {

const char* const template_folder_name = "orvo_templates";

std::string join(const std::string& folder, const std::string& name) {
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

// "C:/a/b" -> "C:/a", "C:/a" -> "C:/", "/a" -> "/"; a root comes back unchanged.
std::string parent_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return path;
    if (slash + 1 == path.size()) return path;   // "C:/" or "/"
    const std::string parent = path.substr(0, slash);
    // On Windows "C:" alone means the current folder of that drive, so the slash goes back on.
    return parent.empty() || parent.back() == ':' ? parent + "/" : parent;
}

// Any entry of that exact name counts, a file as well; a folder that cannot be listed holds none.
bool contains_template_folder(const std::string& folder) {
    std::vector<fs::folder_entry> entries;
    if (!fs::list_folder(folder, entries)) return false;
    return std::any_of(entries.begin(), entries.end(),
                       [](const fs::folder_entry& entry) { return entry.name == template_folder_name; });
}

}  // namespace

std::string generic_absolute(const std::string& path) { return fs::generic_path(fs::absolute_path(path)); }

std::string program_folder() {
    std::string path;
#ifdef _WIN32
    char buffer[2048];
    const DWORD size = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    // A path too long for the buffer is cut and gives a size equal to the buffer's; it is dropped,
    // and the current folder is used.
    if (size > 0 && size < sizeof buffer) path.assign(buffer, size);
#else
    char buffer[PATH_MAX];
    // readlink adds no terminating null, so the length comes from its result; -1 on failure leaves
    // path empty.
    const ssize_t size = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (size > 0) path.assign(buffer, static_cast<std::size_t>(size));
#endif
    if (path.empty()) return generic_absolute(".");
    return parent_of(fs::generic_path(path));
}

std::string locate_template_folder(const std::string& start) {
    std::string folder = start;
    while (!contains_template_folder(folder)) {
        const std::string parent = parent_of(folder);
        // A root is its own parent, which ends the climb: "C:/a/b", "C:/a", "C:/", stop.
        if (parent == folder) break;
        folder = parent;
    }
    if (!contains_template_folder(folder)) folder = generic_absolute(".");
    return contains_template_folder(folder) ? join(folder, template_folder_name) : folder;
}

}  // namespace formgen::cli
