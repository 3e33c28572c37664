#pragma once
// Paths of monitored projects.
//
// Every stored path is in generic form: absolute, with forward slashes (fs::generic_path,
// which leaves the 0x5C trail byte of a double-byte character alone). Windows file names are
// case-insensitive, so stored paths are compared without regard to case ("C:/Ex1/x.vcproj" and
// "c:/EX1/x.vcproj" are one project), and so are extensions: the text from the last dot of
// the last component (".vcproj", ".VCPROJ" and ".vcxproj" name project files, ".rc" and ".RC"
// resource scripts: formgen/project/project_tree.hpp).
#include <string>

namespace formgen {

// Whether two paths name the same file as Windows compares names: without regard to case.
bool same_path(const std::string& a, const std::string& b);

// The path made absolute against the current folder (GetFullPathNameA), in generic form.
std::string absolute_generic_path(const std::string& path);

// ".vcproj" for "C:/p/x.vcproj"; empty when the last component has no dot.
std::string extension_of(const std::string& path);

// The path without its last component: "C:/p" for "C:/p/x.vcproj", "C:/" for "C:/x.vcproj".
// A path with no further parent ("C:/", "/") comes back unchanged.
std::string parent_of(const std::string& path);

// folder + "/" + name, without doubling the slash of a root such as "C:/".
std::string join_path(const std::string& folder, const std::string& name);

struct project_location {
    std::string project_folder;  // empty when the path names no project file
    std::string project_file;    // absolute generic path, or the argument unchanged
};

// An existing project file gives its folder and itself, absolute and generic. Anything else
// (nothing there, a folder, another file) gives an empty folder and the argument unchanged.
project_location resolve_project_path(const std::string& path);

}  // namespace formgen
