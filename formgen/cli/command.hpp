#pragma once
// One command of formgen-cli: its name and arguments as the usage shows them, and the
// function that runs it.
#include <ostream>
#include <string>
#include <vector>

namespace formgen::cli {

// Exit codes shared by all commands (the usage and each command's --help list them).
enum exit_code : int {
    exit_success = 0,
    exit_failure = 1,      // not done: a form not brought up to date (or, for check, stale),
                           // a file that could not be read; the reasons are on standard error
    exit_usage = 2,        // wrong arguments: the usage goes to standard error
};

struct command {
    const char* name;
    const char* arguments;   // as shown in the usage, e.g. "FILE.rc"
    const char* summary;
    const char* details;     // what `formgen-cli NAME --help` adds: options, output, exit codes
    // Gets the arguments after the command name.
    int (*run)(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

}  // namespace formgen::cli
