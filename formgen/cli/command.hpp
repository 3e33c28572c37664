#pragma once
// One command of formgen-cli: its name and arguments as the usage shows them, and the
// function that runs it.
#include <ostream>
#include <string>
#include <vector>

namespace formgen::cli {

// Exit codes shared by all commands.
enum exit_code : int {
    exit_success = 0,
    exit_failure = 1,      // the command ran and failed (a file it could not read, ...)
    exit_usage = 2,        // wrong arguments: the usage goes to standard error
};

struct command {
    const char* name;
    const char* arguments;   // as shown in the usage, e.g. "FILE.rc"
    const char* summary;
    // Gets the arguments after the command name.
    int (*run)(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

}  // namespace formgen::cli
