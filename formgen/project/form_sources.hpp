#pragma once
// Finding the forms a project declares.
#include <stdexcept>
#include <string>
#include <vector>

namespace formgen {

struct form_source {
    std::string form_file;   // generic path, name ends in "_form_resource.h"
    std::string impl_file;   // form_file + ".hpp"
    std::string dialog_id;   // second word of the form file
    std::string form_text;   // the form file's text as it was found (line feeds, 8-bit)
};


struct folder_unlistable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Walks the folder depth first, in the file system's listing order, and returns every form
// file met: a name ending in "_form_resource.h" (its first occurrence), a companion ".hpp"
// beside it, and at least two words of text, the second naming the dialog. Symbolic links and
// junctions to folders are not followed (a link to an ancestor would never end the walk), nor
// subfolders that are other projects or build folders (project_tree.hpp).
// Throws folder_unlistable when a folder cannot be listed.
// With `unreadable`, the form files met that cannot be read now (held by a program that does
// not share them, say): whether they declare a form is not known until they can be read.
std::vector<form_source> find_form_sources(const std::string& folder,
                                           std::vector<std::string>* unreadable = nullptr);

// The form_source of one file, or false when the file is not a form file; `unreadable` tells a
// form file (by its name, with its companion) that could not be read.
bool read_form_source(const std::string& path, form_source& source);
bool read_form_source(const std::string& path, form_source& source, bool& unreadable);

}  // namespace formgen
