#pragma once
// What formgen-cli takes when the command line does not say: the project's resource script
// and the template folder, found the way the monitor finds them.
#include <string>
#include <vector>

namespace formgen::cli {

// Backslashes to slashes, made absolute against the current folder.
std::string generic_absolute(const std::string& path);

struct project_scripts {
    std::vector<std::string> scripts;       // the project's ".rc" files, in walk order
    std::vector<std::string> subprojects;   // folders below it with a project file of their own
};

// The ".rc" files of the project in `folder` (any case of the extension), from a depth-first
// walk in listing order that enters neither links to folders, nor subfolders with a project
// file of their own (other projects, listed apart), nor build folders. Throws
// std::runtime_error when a folder cannot be listed.
project_scripts find_project_scripts(const std::string& folder);

// The folder that holds the running program, generic form.
std::string program_folder();

// The first folder from `start` upwards that holds an entry "orvo_templates", joined with
// that name; failing that, "orvo_templates" in the current folder if it has one; failing that,
// the current folder itself.
std::string locate_template_folder(const std::string& start);

}  // namespace formgen::cli
