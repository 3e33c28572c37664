#pragma once
// Which folders below a project's folder belong to the project.
//
// A walk of a project (for its resource scripts, for its declared forms) does not enter a
// subfolder that holds a project file or a CMakeLists.txt of its own: that is another
// project, with its own scripts and forms. Nor does it enter a build folder it can recognise (a CMake build tree, an
// MSBuild or Visual Studio intermediate folder, the ".vs" settings folder), which may hold
// copies of the project's files. Names are compared without regard to case, as Windows does.
#include "formgen/file_system/file_system.hpp"

#include <string>
#include <vector>

namespace formgen {

// Whether the file name's extension is `extension` (lower case, with its dot), in any case.
bool has_extension_ignoring_case(const std::string& name, const char* extension);

// ".vcproj" (Visual Studio 2002-2008) or ".vcxproj" (Visual Studio 2010 on), in any case.
bool is_project_file_name(const std::string& name);

// ".rc" in any case.
bool is_resource_script_name(const std::string& name);

// Whether any entry is a project file.
bool holds_project_file(const std::vector<fs::folder_entry>& entries);

// Whether the folder is a project of its own: it holds a project file or a CMakeLists.txt
// (a library vendored into the project, say, with its own tests and their fixtures).
bool holds_project_of_its_own(const std::vector<fs::folder_entry>& entries);

// Whether a folder of that name with these entries is a build folder.
bool is_build_folder(const std::string& name, const std::vector<fs::folder_entry>& entries);

// Whether a walk of a project enters this subfolder (its name and its listing).
bool belongs_to_project(const std::string& name, const std::vector<fs::folder_entry>& entries);

}  // namespace formgen
