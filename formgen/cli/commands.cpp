/*
 * Turns the program's arguments into one command call and an exit code. A constant table ties each
 * command name to its help texts and its function; the lookup, the general usage and the
 * per-command help all read that table, so they list the same commands. Control passes from
 * requests for general help or the version, to the lookup of the first argument, to a help request
 * for that command, and last to the command's function with the remaining arguments. Text the user
 * asked for goes to `out` with code 0, while usage shown after a mistake goes to `err` with code
 * 2.
 */
#include "formgen/cli/commands.hpp"

#include "formgen/cli/dump_command.hpp"
#include "formgen/cli/generate_command.hpp"

#include <algorithm>
#include <iterator>

#ifndef FORMGEN_VERSION
// Used when the build defines no version: --version then prints "formgen-cli unknown". A
// definition from the build has to be something a stream can print, such as a string literal.
#define FORMGEN_VERSION "unknown"
#endif

namespace formgen::cli {

namespace {

// Ends both the general usage and each command's help. The numbers repeat enum exit_code in
// command.hpp by hand, so a change there has to be made here too.
const char* const exit_codes =
    "exit codes:\n"
    "  0  done (check: every form file up to date)\n"
    "  1  not done: a declared form could not be brought up to date (check: a form file is\n"
    "     stale), or a file could not be read; the reasons are on standard error as\n"
    "     FILE: error: REASON\n"
    "  2  wrong arguments; the usage is on standard error\n";

// Shared by generate and check, whose own details hold only what differs between them;
// print_command_help adds it after those.
const char* const project_details =
    "The project is a FOLDER (with its project file, if one lies directly in it) or a project\n"
    "file (.vcxproj, .vcproj). Its resource scripts are those the project file lists\n"
    "(<ResourceCompile Include>, <File RelativePath=\"*.rc\">), found from its folder whatever\n"
    "the case of the names; when it lists none, every .rc file of the folder that no other one\n"
    "includes. Its forms are the declared form files of its folder, of its scripts' folders and\n"
    "those the project file lists; each is generated from the script that defines its dialog\n"
    "(of several, the nearest). A subfolder with a project file or a CMakeLists.txt of its own\n"
    "is another project and is not searched, nor are build folders (a CMake build tree, MSBuild\n"
    "and Visual Studio intermediate folders, .vs).\n"
    "\n"
    "SCRIPT.rc and NAME_form_resource.h arguments name the scripts and the forms themselves:\n"
    "only the forms named are written (without any, the project's forms whose dialogs the\n"
    "scripts named hold; the others are left alone).\n"
    "\n"
    "options:\n"
    "  --script FILE.rc, --script=FILE.rc\n"
    "      a resource script, as a SCRIPT.rc argument; may be given several times\n"
    "  --depfile FILE, --depfile-target NAME\n"
    "      writes FILE, a dependency file in the syntax of Make and Ninja: NAME (default: the\n"
    "      first form named) depends on the project file, the scripts, every file they\n"
    "      include and the templates\n"
    "  --templates DIR, --templates=DIR\n"
    "      the folder of the templates; default: orvo_templates found upwards from the\n"
    "      program's folder\n"
    "  --quiet, -q\n"
    "      no per-file lines and no summary; errors only\n"
    "\n"
    "Standard output has one line per form file; standard error names the resource scripts,\n"
    "warnings (a listed script that is missing, an include that cannot be found), the errors,\n"
    "and a summary such as \"2 written, 5 unchanged, 1 failed\".\n";

// Every command of the tool. A new command is one more row.
const command commands[] = {
    {"dump", "FILE.rc [--forms FOLDER]",
     "print every control of every dialog as one JSON object per line; with --forms, the names "
     "the code generated for FOLDER's forms holds, per form",
     "One line per statement of every dialog, with the member name and class the generator\n"
     "gives it (empty for a statement that gets no member). With --forms FOLDER: the script read\n"
     "with the files it includes, one set of lines per form of FOLDER, with the names that\n"
     "form's code holds.\n",
     run_dump},
    {"generate", "FOLDER|PROJECT [SCRIPT.rc...] [FORM...] [--templates DIR] [--quiet]",
     "rewrite the project's form files from its resource scripts, now",
     "Lines: \"written PATH\", \"unchanged PATH\", \"skipped PATH: REASON\". The two files of a\n"
     "form are replaced together or not at all.\n",
     run_generate},
    {"check", "FOLDER|PROJECT [SCRIPT.rc...] [FORM...] [--templates DIR] [--quiet]",
     "report form files that generate would change, without writing; exit 1 if any",
     "Lines: \"stale PATH\", \"unchanged PATH\", \"skipped PATH: REASON\".\n",
     run_check},
};

void print_usage(std::ostream& stream) {
    stream << "usage: formgen-cli COMMAND ARGUMENTS\n"
              "       formgen-cli COMMAND --help\n"
              "       formgen-cli --version\n\ncommands:\n";
    for (const auto& entry : commands) {
        stream << "  " << entry.name << ' ' << entry.arguments << "\n      " << entry.summary << '\n';
    }
    stream << '\n' << exit_codes;
}

// The summary gets its full stop here, so the table's summaries carry none. The details end with a
// newline of their own, so the '\n' put before the next block makes an empty line.
void print_command_help(const command& entry, std::ostream& stream) {
    stream << "usage: formgen-cli " << entry.name << ' ' << entry.arguments << "\n\n"
           << entry.summary << ".\n\n"
           << entry.details;
    // The std::string makes this compare characters; two const char* would compare addresses. A
    // new command gets the project text too unless it is excluded here.
    if (std::string(entry.name) != "dump") stream << '\n' << project_details;
    stream << '\n' << exit_codes;
}

// The match is exact and case-sensitive. The pointer leads into the constant table, so it stays
// valid and nobody frees it; null means no such command.
const command* find_command(const std::string& name) {
    for (const auto& entry : commands) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

bool is_help(const std::string& argument) { return argument == "--help" || argument == "-h"; }

}  // namespace

int run_command_line(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // These words count only when they stand alone: "help dump" has two arguments, so "help" is
    // looked up as a command, is not found and gives exit code 2.
    if (arguments.size() == 1 && (is_help(arguments[0]) || arguments[0] == "help")) {
        print_usage(out);
        return exit_success;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "formgen-cli " << FORMGEN_VERSION << '\n';
        return exit_success;
    }
    // The empty case is tested first because arguments[0] does not exist then; both cases end in
    // the null branch below.
    const command* found = arguments.empty() ? nullptr : find_command(arguments[0]);
    if (!found) {
        err << "formgen-cli: error: ";
        if (arguments.empty())
            err << "no command given\n";
        else
            err << "unknown command \"" << arguments[0] << "\"\n";
        print_usage(err);
        return exit_usage;
    }
    // A command was found, so there is at least one argument and stepping past the first is valid.
    const std::vector<std::string> rest(std::next(arguments.begin()), arguments.end());
    // "--" ends the options: a file named --help after it is a file.
    const auto options_end = std::find(rest.begin(), rest.end(), "--");
    // Help wins over whatever else is wrong with the arguments, and the command does not run:
    // "dump --bad --help" prints help and returns 0. In "dump -- --help" the search stops at "--",
    // so dump runs; "--" stays in `rest` for the command to handle itself.
    if (std::any_of(rest.begin(), options_end, is_help)) {
        print_command_help(*found, out);
        return exit_success;
    }
    const int code = found->run(rest, out, err);
    // After the error line, the usage of that command alone.
    if (code == exit_usage)
        err << "usage: formgen-cli " << found->name << ' ' << found->arguments << "\n"
            << "see: formgen-cli " << found->name << " --help\n";
    return code;
}

}  // namespace formgen::cli
