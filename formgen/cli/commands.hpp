#pragma once
#include "formgen/cli/command.hpp"

namespace formgen::cli {

// Finds the command and runs it; prints the usage for unknown commands and options.
// `arguments` are the program's arguments without the program name.
int run_command_line(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace formgen::cli
