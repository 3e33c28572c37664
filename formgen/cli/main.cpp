// formgen-cli COMMAND ARGUMENTS: see commands.cpp for the commands.
#include "formgen/cli/commands.hpp"

#include <cstdio>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
#ifdef _WIN32
    // The C runtime leaves stdout unbuffered when it is a character device (a console, NUL,
    // /dev/null under Wine) and then writes it one byte at a time, each write asking the
    // console for its mode: under Wine a round trip to its server per byte. Fully buffered,
    // as it is already for a file or a pipe; the commands flush where their output must show.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
#endif
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return formgen::cli::run_command_line(arguments, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "formgen-cli: " << error.what() << '\n';
        return formgen::cli::exit_failure;
    }
}
