// Helper of the log test: calls add_path_to_monitor COUNT times with paths that name no
// project, so each call appends two records to the log and registers nothing.
//     log_writer TAG COUNT
#include "formgen/monitor/exports.hpp"

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i) {
        const std::string path = std::string("C:/no such folder/") + argv[1] + "-" + std::to_string(i) + ".vcproj";
        add_path_to_monitor(path.c_str());
    }
    return 0;
}
