// formgen-cli COMMAND ARGUMENTS: see commands.cpp for the commands.
#include "formgen/cli/commands.hpp"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return formgen::cli::run_command_line(arguments, std::cout, std::cerr);
    } catch (const std::exception& error) {
        // Exceptions that leave a command, such as the one for a project folder that cannot be
        // listed, become one message and a failure exit code.
        std::cerr << "formgen-cli: " << error.what() << '\n';
        return formgen::cli::exit_failure;
    }
}
