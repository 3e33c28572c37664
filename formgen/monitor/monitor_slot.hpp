#pragma once
// One monitored project. Written by the monitor's registration, polled by its worker, read by
// the generator. Strings are 8-bit in the process code page; paths in generic form
// (absolute, forward slashes).
#include <cstdint>
#include <string>
#include <vector>

namespace formgen {

struct monitor_slot {
    std::string project_file;
    std::string project_folder;
    std::string resource_script;              // the first of resource_scripts
    std::vector<std::string> resource_scripts;   // every script the project's forms come from
    // Modification time of resource_script at the last generation, as a file time
    // (100 ns units since 1601-01-01 UTC); 0 when nothing has been generated yet.
    std::int64_t last_write_time = 0;
    // The files the script pulled in at the last generation (included resource files and
    // headers): a change of any of them counts as a change of the script.
    std::vector<std::string> script_files;
    // Modification time of project_file when its scripts were last read from it (0: not known,
    // as for a project file that cannot be queried): a later time means they are read again.
    std::int64_t project_file_time = 0;
    std::string template_folder;
    bool active = false;
};

}  // namespace formgen
