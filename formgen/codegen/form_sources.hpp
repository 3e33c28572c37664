#pragma once
// Finding the forms a project declares.
#include "formgen/codegen/form_model.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace formgen {

struct folder_unlistable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Walks the folder depth first, in the file system's listing order, and returns every form
// file met: a name ending in "_form_resource.h" (its first occurrence), a companion ".hpp"
// beside it, and at least two words of text, the second naming the dialog. Symbolic links and
// junctions to folders are not followed (a link to an ancestor would never end the walk), nor
// subfolders that are other projects or build folders (project_tree.hpp).
// Throws folder_unlistable when a folder cannot be listed.
std::vector<form_source> find_form_sources(const std::string& folder);

// The form_source of one file, or false when the file is not a form file.
bool read_form_source(const std::string& path, form_source& source);

}  // namespace formgen
