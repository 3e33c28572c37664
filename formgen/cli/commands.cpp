/*
 * Picks a command from a table by the first argument, hands it the remaining ones and returns its
 * exit code. Help that was asked for goes to out, while the usage after a mistake goes to err.
 */
#include "formgen/cli/commands.hpp"

#include "formgen/cli/dump_command.hpp"
#include "formgen/cli/generate_command.hpp"

#include <iterator>

namespace formgen::cli {

namespace {

// Every command of the tool. A new command is one more row.
const command commands[] = {
    {"dump", "FILE.rc [--forms FOLDER]",
     "print every control of every dialog as one JSON object per line; with --forms, the names "
     "the code generated for FOLDER's forms holds, per form",
     run_dump},
    {"generate", "FOLDER [--script FILE.rc] [--templates DIR]",
     "rewrite the project's form files from its resource script, now", run_generate},
    {"check", "FOLDER [--script FILE.rc] [--templates DIR]",
     "report form files that generate would change, without writing; exit 1 if any", run_check},
};

void print_usage(std::ostream& stream) {
    stream << "usage: formgen-cli COMMAND ARGUMENTS\n\ncommands:\n";
    for (const auto& entry : commands) {
        stream << "  " << entry.name << ' ' << entry.arguments << "\n      " << entry.summary << '\n';
    }
}

// Matches the whole name, case included. The result points into the static table, so it stays
// valid; null means no such command.
const command* find_command(const std::string& name) {
    for (const auto& entry : commands) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

}  // namespace

int run_command_line(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help")) {
        print_usage(out);
        return exit_success;
    }
    // The empty test comes first because arguments[0] does not exist then; both cases end in the
    // usage below.
    const command* found = arguments.empty() ? nullptr : find_command(arguments[0]);
    if (!found) {
        if (!arguments.empty()) err << "formgen-cli: unknown command \"" << arguments[0] << "\"\n";
        print_usage(err);
        return exit_usage;
    }
    // A found command implies at least one argument, so std::next is valid here: {"check", "app"}
    // passes on {"app"}.
    const int code = found->run(std::vector<std::string>(std::next(arguments.begin()), arguments.end()), out, err);
    if (code == exit_usage) print_usage(err);
    return code;
}

}  // namespace formgen::cli
