#pragma once
// What formgen-cli takes when the command line does not say: the project's resource script
// and the template folder, found the way the monitor finds them.
#include <string>

namespace formgen::cli {

// Backslashes to slashes, made absolute against the current folder.
std::string generic_absolute(const std::string& path);

// The first ".rc" file of a depth-first walk of the folder in listing order (links to folders
// are not entered); empty when there is none. Throws std::runtime_error when a folder cannot
// be listed.
std::string first_resource_script(const std::string& folder);

// The folder that holds the running program, generic form.
std::string program_folder();

// The first folder from `start` upwards that holds an entry "orvo_templates", joined with
// that name; failing that, "orvo_templates" in the current folder if it has one; failing that,
// the current folder itself.
std::string locate_template_folder(const std::string& start);

}  // namespace formgen::cli
