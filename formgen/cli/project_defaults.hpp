#pragma once
// What formgen-cli takes when the command line does not say: the template folder. (The
// project's scripts and forms come from the project model, formgen/project/.)
#include <string>
#include <vector>

namespace formgen::cli {

// Backslashes to slashes, made absolute against the current folder.
std::string generic_absolute(const std::string& path);

// The folder that holds the running program, generic form.
std::string program_folder();

// The first folder from `start` upwards that holds an entry "orvo_templates", joined with
// that name; failing that, "orvo_templates" in the current folder if it has one; failing that,
// the current folder itself.
std::string locate_template_folder(const std::string& start);

}  // namespace formgen::cli
