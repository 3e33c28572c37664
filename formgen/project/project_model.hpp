#pragma once
// What a project is: its project file, the resource scripts it compiles, the forms it
// declares, and which script each form is generated from. The monitor, formgen-cli and the
// build step all ask here; none of them walks folders or picks scripts on its own.
//
// Scripts. A project file that lists scripts (.vcxproj <ResourceCompile Include>, .vcproj
// <File RelativePath="*.rc">) is taken at its word: those scripts, found from its folder
// without regard to case; a listed script that another listed one #includes is read through
// its includer, not on its own. A project file that lists none, or a folder without one, has
// the scripts of a walk of its folder: every ".rc" below it that no other one includes, in
// the order of their paths compared component by component without regard to case (the
// order of a sorted listing, the same on every file system). The walk enters neither links to
// folders, nor build folders, nor folders that are projects of their own (project_tree.hpp).
//
// Forms. The declared form files of the project's folder tree, of the folders of its scripts
// (a project file in "build\" that compiles "..\src\app.rc"), and those its project file
// lists; each file once. Each form is generated from a script that defines its dialog: of
// several (a script per language, say), the one nearest the form (fewest folders between
// them), then the first in the project's order.
#include "formgen/project/form_sources.hpp"
#include "formgen/project/project_file.hpp"

#include <string>
#include <vector>

namespace formgen {

struct project_scripts {
    std::vector<std::string> scripts;       // the scripts forms are generated from, in order
    std::vector<std::string> included;      // scripts of the project read through another one
    std::vector<std::string> missing;       // listed by the project file and not there
    bool listed = false;                    // the project file lists scripts (else: the walk)
    bool project_file_unreadable = false;   // a project file was named and could not be read
    std::vector<std::string> subprojects;   // folders the walk left as projects of their own
};

// `project_file` may be empty (a folder without one). Throws folder_unlistable when a folder
// of the walk cannot be listed.
project_scripts find_project_scripts(const std::string& project_folder, const std::string& project_file);

// The project file directly in `folder` (".vcxproj" or ".vcproj", any case): the first in
// sorted order when there are several (all of them in `all`); empty when there is none.
std::string project_file_in(const std::string& folder, std::vector<std::string>* all = nullptr);

// The declared forms of the project (see above), in this order: the project's folder tree
// depth first in listing order, the script folders not inside it, the listed files.
// `project_file` may be empty. Throws folder_unlistable when a folder cannot be listed.
// With `unreadable`, the form files met that cannot be read now (find_form_sources).
std::vector<form_source> find_project_forms(const std::string& project_folder, const std::string& project_file,
                                            const std::vector<std::string>& scripts,
                                            std::vector<std::string>* unreadable = nullptr);

// Of the scripts that define a form's dialog (indexes into the project's scripts, ascending),
// the one the form is generated from: the nearest to the form file, then the first.
std::size_t nearest_script(const std::string& form_file, const std::vector<std::string>& scripts,
                           const std::vector<std::size_t>& defining);

// The folders between two folders: up from `a` to their common ancestor, then down to `b`
// (names compared without regard to case).
std::size_t folder_distance(const std::string& a, const std::string& b);

// Whether `path` is `folder` or lies below it (without regard to case).
bool is_inside(const std::string& path, const std::string& folder);

// Orders paths component by component without regard to case (ties: byte order).
bool path_order(const std::string& a, const std::string& b);

}  // namespace formgen
