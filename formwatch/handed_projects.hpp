#pragma once
// The projects this program handed to formgen.dll that the library put into one of its slots.
//
// add_path_to_monitor reports nothing back, and the library keeps at most
// formgen_most_projects projects: one more is dropped, and only the library's log says so.
// formwatch is the one caller in its process, so it can tell the user itself: it decides, with
// the library's own path resolution and script search, whether a project will take a slot,
// and refuses a new one once the slots are all taken.
#include "formgen/monitor/project_paths.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace formwatch {

class handed_projects {
public:
    explicit handed_projects(std::size_t most);

    // Whether the project of `project_file` may be handed over: false only for a project the
    // library would take but has no slot left for. A project it takes is counted from here on;
    // one it already holds, or will not take (no project file, no resource script), is let
    // through and not counted, as the library gives it no slot.
    bool admit(const std::string& project_file);

    std::size_t count() const { return taken_.size(); }

private:
    std::size_t most_;
    std::vector<formgen::project_location> taken_;
};

}  // namespace formwatch
