#pragma once
#include "formgen/cli/command.hpp"

namespace formgen::cli {

// generate [FOLDER | PROJECT.vcxproj] [SCRIPT.rc...] [FORM_form_resource.h...] [--script FILE.rc]
// [--templates DIR] [--depfile FILE [--depfile-target NAME]] [--quiet]: regenerates the
// project's form files once, now (formgen/project/project_model.hpp: which scripts and forms).
// Standard output: one line per form file, "written PATH",
// "unchanged PATH" or "skipped PATH: REASON". Standard error: the resource scripts taken,
// warnings for a listed script that is missing and an include that cannot be found,
// "FILE: error: REASON" for every form file not brought up to date and for a generation that
// failed as a whole, and a summary "N written, N unchanged, N failed". --quiet leaves only
// the errors. Exit 0 when every form is up to date, 1 otherwise.
int run_generate(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// check ...: the same arguments, without writing;
// "stale PATH" for a file that generate would change. Exit 1 when a file is stale or a form
// could not be checked.
int run_check(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace formgen::cli
