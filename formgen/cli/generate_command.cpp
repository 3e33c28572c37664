/*
 * Turns the arguments of the generate and check commands into a generation_request, hands it to
 * regenerate_project and prints what came of it. Both commands share run and differ only in the
 * generation_mode they pass. run parses first, then settles the project folder and file, the
 * forms, the scripts and the template folder in that order, and leaves with an exit code at the
 * first step that fails. The report that comes back feeds the file lines on standard output, the
 * errors and summary on standard error, the dependency file and the exit code.
 */
#include "formgen/cli/generate_command.hpp"

#include "formgen/cli/json_text.hpp"
#include "formgen/cli/project_defaults.hpp"
#include "formgen/codegen/regenerate_project.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/project/path_lookup.hpp"
#include "formgen/project/project_model.hpp"
#include "formgen/project/project_tree.hpp"

#include <set>

namespace formgen::cli {
namespace {

// Filled by parse_options with the names as typed; run makes them absolute later, so that an error
// about an argument can repeat the user's own spelling.
struct generate_options {
    std::string folder;                 // a folder given
    std::string project_file;           // a project file given
    std::vector<std::string> scripts;   // scripts given (as arguments or with --script)
    std::vector<std::string> forms;     // form files given
    // Empty: run searches for the folder upwards from where the program is.
    std::string templates;
    // Empty: no dependency file is written.
    std::string depfile;
    // Empty: write_depfile takes the first named form, or the dependency file itself when no form
    // was named.
    std::string depfile_target;
    bool quiet = false;
};

bool ends_with(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// [FOLDER | PROJECT.vcxproj | PROJECT.vcproj] [SCRIPT.rc ...] [NAME_form_resource.h ...]
// [--script FILE.rc]... [--templates DIR] [--depfile FILE [--depfile-target NAME]] [--quiet],
// options anywhere; an option's value follows it or is joined to it with "=".
bool parse_options(const std::vector<std::string>& arguments, generate_options& options, std::ostream& err) {
    // Collects folders and project files together, since options keeps just the last of each and
    // could not tell that two were given.
    std::vector<std::string> places;
    bool options_ended = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is a name, not an option, and after "--" so is an argument such as "-old.rc".
        if (options_ended || argument.size() < 2 || argument[0] != '-') {
            const std::string name = fs::generic_path(argument);
            // Whatever matches none of the three name patterns is taken as a folder, so a mistyped
            // file name is refused later, by run, as not being a folder.
            if (is_project_file_name(name))
                places.push_back(argument), options.project_file = argument;
            else if (is_resource_script_name(name))
                options.scripts.push_back(argument);
            else if (ends_with(name, "_form_resource.h"))
                options.forms.push_back(argument);
            else
                places.push_back(argument), options.folder = argument;
            continue;
        }
        if (argument == "--") {
            options_ended = true;
            continue;
        }
        if (argument == "--quiet" || argument == "-q") {
            options.quiet = true;
            continue;
        }
        // Split at the first "=": "--depfile=a=b" gives the name "--depfile" and the value "a=b".
        // Without one, find gives npos and substr takes the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::string script;
        // Points at where the value goes. --script may be repeated, so its value lands in a local
        // first and is appended below; the other options overwrite, and the last one given counts.
        // "--quiet=1" also gets here, matches nothing and is refused.
        std::string* value = name == "--script"           ? &script
                             : name == "--templates"      ? &options.templates
                             : name == "--depfile"        ? &options.depfile
                             : name == "--depfile-target" ? &options.depfile_target
                                                          : nullptr;
        if (!value) {
            err << "formgen-cli: error: unknown option \"" << argument << "\"\n";
            return false;
        }
        if (equals != std::string::npos) {
            *value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            *value = arguments[++i];
        } else {
            // Nothing follows the option. Clearing drops a value from an earlier use, so
            // "--templates a --templates" is an error instead of quietly keeping "a".
            value->clear();
        }
        if (value->empty()) {
            err << "formgen-cli: error: " << name << " needs a value\n";
            return false;
        }
        if (value == &script) options.scripts.push_back(script);
    }
    // One project at most: a folder or a project file.
    if (places.size() > 1) {
        err << "formgen-cli: error: one project FOLDER only, not \"" << places[1] << "\" as well\n";
        return false;
    }
    // run relies on this: with no folder, project file or script it takes options.forms.front(),
    // which needs at least one form.
    if (places.empty() && options.scripts.empty() && options.forms.empty()) {
        err << "formgen-cli: error: no project FOLDER given\n";
        return false;
    }
    return true;
}

// A check reports a file that would change with the same action as a real write, so the mode
// decides the word. The return after the switch serves skipped.
const char* action_word(form_file_action action, generation_mode mode) {
    switch (action) {
    case form_file_action::written: return mode == generation_mode::check_only ? "stale" : "written";
    case form_file_action::unchanged: return "unchanged";
    case form_file_action::skipped: break;
    }
    return "skipped";
}

void error(std::ostream& err, const std::string& file, const std::string& text) {
    err << file << ": error: " << text << '\n';
}

void warning(std::ostream& err, const std::string& file, const std::string& text) {
    err << file << ": warning: " << text << '\n';
}

// A file named on the command line: absolute, generic, found as Windows finds names.
std::string named_file(const std::string& argument) {
    const std::string path = generic_absolute(argument);
    // An empty result means that no such file was found; the absolute path is then kept, so that
    // the caller's existence test and error message have a name to work with.
    const std::string found = find_ignoring_case(path);
    return found.empty() ? path : found;
}

// The project's scripts, or an error that says why there is none to take.
bool project_scripts_of(generation_request& request, bool quiet, std::ostream& err) {
    // Needs project_folder and project_file settled beforehand, and sets request.scripts only on
    // success.
    const project_scripts found = find_project_scripts(request.project_folder, request.project_file);
    if (found.project_file_unreadable) warning(err, request.project_file, "cannot read the project file; its folder is searched");
    for (const std::string& missing : found.missing)
        warning(err, request.project_file, "lists the resource script " + missing + ", which is not there");
    if (found.scripts.empty()) {
        // listed tells two empty results apart: the project names scripts but none of them exists,
        // or there was no script to find at all.
        std::string text = found.listed ? "none of the resource scripts the project lists is there"
                                        : "no .rc file in the project";
        if (!found.subprojects.empty()) {
            text += "; the folders with project files of their own below it are projects of their own:";
            for (const std::string& path : found.subprojects) text += " " + path;
        }
        error(err, request.project_file.empty() ? request.project_folder : request.project_file, text);
        return false;
    }
    if (!quiet)
        for (const std::string& included : found.included)
            err << "formgen-cli: resource script " << included << " is read through the one that includes it\n";
    request.scripts = found.scripts;
    return true;
}

// Make's rule syntax, which Ninja reads too: blanks, '#' and '\' before them escaped, '$' doubled.
std::string depfile_name(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == ' ' || c == '#' || c == '\t') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

// Writes a single rule: the target, then the files the output depends on. It has to run after
// regenerate_project, which supplies report.script_files. An unchanged file counts as success.
bool write_depfile(const generate_options& options, const generation_request& request,
                   const generation_report& report, std::ostream& err) {
    std::vector<std::string> inputs;
    if (!request.project_file.empty()) inputs.push_back(request.project_file);
    // Taken from the request as well, so that the scripts are inputs even if the report holds no
    // files; repeats drop out below.
    inputs.insert(inputs.end(), request.scripts.begin(), request.scripts.end());
    inputs.insert(inputs.end(), report.script_files.begin(), report.script_files.end());
    for (const char* name : {"events.orvo.hpp", "form.orvo.hpp", "form_impl.orvo.hpp"})
        inputs.push_back(request.template_folder + "/" + name);
    std::string target = options.depfile_target;
    // With no form named, "--depfile out/app.d" makes the absolute path of out/app.d the target;
    // with forms, the first one stands for the whole run.
    if (target.empty()) target = request.forms.empty() ? generic_absolute(options.depfile) : request.forms.front();
    std::string text = depfile_name(target) + ":";
    std::set<std::string> seen;
    // insert gives true only for the first input with a given key, so a script that is in both the
    // request and the report appears once, at its first place and in its first spelling.
    for (const std::string& input : inputs)
        if (seen.insert(file_name_key(input)).second) text += " \\\n  " + depfile_name(input);
    text += "\n";
    // Rewritten only when it changes, so that a build tool that watches it sees no change.
    if (fs::text_equals(generic_absolute(options.depfile), text)) return true;
    if (fs::replace_file_bytes(generic_absolute(options.depfile), text)) return true;
    error(err, options.depfile, "cannot write the dependency file");
    return false;
}

// Arguments that do not parse give exit_usage, later failures exit_failure. The returns for bad
// input all come before regenerate_project is called.
int run(const std::vector<std::string>& arguments, generation_mode mode, std::ostream& out, std::ostream& err) {
    generate_options options;
    if (!parse_options(arguments, options, err)) return exit_usage;

    generation_request request;
    if (!options.project_file.empty()) {
        request.project_file = named_file(options.project_file);
        if (!fs::exists(request.project_file) || fs::is_folder(request.project_file)) {
            error(err, options.project_file, "no such project file");
            return exit_failure;
        }
        request.project_folder = request.project_file.substr(0, request.project_file.find_last_of('/'));
        // A project file in a root ("C:/app.vcxproj", "/app.vcxproj"): the root, with its slash.
        if (request.project_folder.empty() || request.project_folder.back() == ':') request.project_folder += '/';
    } else {
        std::string folder = options.folder;
        if (folder.empty()) {
            // Scripts or forms alone: the project is the folder of the first.
            const std::string& first = options.scripts.empty() ? options.forms.front() : options.scripts.front();
            folder = generic_absolute(first);
            folder = folder.substr(0, folder.find_last_of('/'));
        }
        request.project_folder = generic_absolute(folder);
        if (!fs::is_folder(request.project_folder)) {
            error(err, options.folder.empty() ? request.project_folder : options.folder, "is not a folder");
            return exit_failure;
        }
        // Only a folder the user named is searched for a project file; one derived from a script
        // or form leaves project_file empty.
        if (!options.folder.empty()) {
            std::vector<std::string> all;
            request.project_file = project_file_in(request.project_folder, &all);
            if (all.size() > 1 && !options.quiet)
                err << "formgen-cli: project file " << request.project_file << " (the first of " << all.size()
                    << " in the folder)\n";
        }
    }
    for (const std::string& form : options.forms) request.forms.push_back(named_file(form));
    // Named scripts replace the project's scripts, they are not added to them. Forms given alone
    // still take this branch and use the project's scripts.
    if (options.scripts.empty()) {
        if (!project_scripts_of(request, options.quiet, err)) return exit_failure;
    } else {
        for (const std::string& script : options.scripts) {
            request.scripts.push_back(named_file(script));
            // Asked for by name, it must be there, forms or none.
            if (!fs::readable(request.scripts.back())) {
                error(err, script, fs::exists(request.scripts.back()) ? "cannot read the resource script"
                                                                      : "cannot read the resource script: no such file");
                return exit_failure;
            }
        }
        // A declared form may have its dialog in a script that was not named; such forms are left
        // alone and only counted in a note below.
        request.forms_of_named_scripts_only = true;
    }
    if (!options.templates.empty() && !fs::is_folder(generic_absolute(options.templates))) {
        error(err, options.templates, "cannot read the templates: no such folder");
        return exit_failure;
    }
    if (!options.quiet)
        for (const std::string& script : request.scripts) err << "formgen-cli: resource script " << script << '\n';
    request.template_folder = options.templates.empty() ? locate_template_folder(program_folder())
                                                        : generic_absolute(options.templates);

    const generation_report report = regenerate_project(request, mode);
    if (!options.quiet)
        for (const unresolved_include& include : report.unresolved)
            warning(err, include.file + ":" + std::to_string(include.line),
                    "cannot find the included file \"" + include.name + "\"");
    int changed = 0, unchanged = 0, failed = 0;
    // The lines go out in large blocks (under Wine, msvcrt writes to a character device such
    // as the null device one character at a time); before an error, so that both streams
    // still show the files in order.
    buffered_output lines(out);
    for (const form_file_outcome& file : report.files) {
        if (!options.quiet) {
            lines.text(action_word(file.action, mode));
            lines.text(" ");
            lines.text(file.path);
            if (!file.reason.empty()) {
                lines.text(": ");
                lines.text(file.reason);
            }
            lines.text("\n");
        }
        switch (file.action) {
        case form_file_action::written:
            ++changed;
            if (!file.reason.empty()) {
                lines.flush();
                error(err, file.path, file.reason);
            }
            break;
        case form_file_action::unchanged: ++unchanged; break;
        case form_file_action::skipped:
            // Counted before the breaks below, so the summary counts files: two files of one form
            // skipped for one reason add 2 here but print one error.
            ++failed;
            // One error per failure: a form's two files skipped for one reason are one
            // failure, and a file left alone because its partner failed is told by the
            // partner's error.
            if (file.reason.rfind("not written, as ", 0) == 0) break;
            // The address test keeps &file - 1 from being formed for the first entry. If "forms/a"
            // is skipped and "forms/a.hpp" follows with the same reason, only "forms/a" gets an
            // error. This needs the two to be neighbours in the report, the .hpp second.
            if (&file != &report.files.front() && (&file - 1)->action == form_file_action::skipped &&
                (&file - 1)->reason == file.reason && (&file - 1)->path + ".hpp" == file.path)
                break;
            lines.flush();
            error(err, file.path, file.reason);
            break;
        }
    }
    lines.flush();
    // Both flushes must come before out is tested below, because a failed write may show only when
    // the buffered text reaches the device.
    out.flush();
    // A single skipped file makes the run a failure, even when the status is done.
    const bool done = report.status == generation_status::done && failed == 0;
    // A failure of the whole generation (the script, a template): no form was looked at.
    const bool whole_failed = !done && failed == 0;
    // The report may leave the file or the message empty; the project folder and a general text
    // take their place, so that the failure is still told.
    if (whole_failed) error(err, report.message_file.empty() ? request.project_folder : report.message_file,
                            report.message.empty() ? "the generation failed" : report.message);
    const bool written = static_cast<bool>(out);
    if (!written) err << "formgen-cli: error: cannot write the list of files to standard output\n";
    if (!options.quiet && !report.left_alone.empty())
        err << "formgen-cli: " << report.left_alone.size()
            << " declared form(s) left alone: their dialogs are in none of the scripts named\n";
    if (!options.quiet) {
        err << changed << (mode == generation_mode::check_only ? " stale, " : " written, ") << unchanged
            << " unchanged, " << failed << " failed";
        if (whole_failed) err << ", nothing generated";
        if (!written) err << ", the list of files not written";
        err << '\n';
    }
    // Written after a failed generation too, with whatever inputs the report holds, and also for a
    // check. Failing to write it gives exit_failure even when every form is up to date.
    if (!options.depfile.empty() && !write_depfile(options, request, report, err)) return exit_failure;
    if (!done) return exit_failure;
    // Stale files fail a check, so a build can stop on them; in write mode the same count is a
    // success.
    if (mode == generation_mode::check_only && changed > 0) return exit_failure;
    return written ? exit_success : exit_failure;
}

}  // namespace

int run_generate(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return run(arguments, generation_mode::write, out, err);
}

int run_check(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return run(arguments, generation_mode::check_only, out, err);
}

}  // namespace formgen::cli
