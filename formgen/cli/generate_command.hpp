#pragma once
#include "formgen/cli/command.hpp"

namespace formgen::cli {

// generate FOLDER [--script FILE.rc] [--templates DIR]: regenerates the project's form files
// once, now. One line per form file: "written PATH", "unchanged PATH" or
// "skipped PATH: REASON". Exit 0, or 1 when the generation failed.
int run_generate(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// check FOLDER [--script FILE.rc] [--templates DIR]: the same without writing; "stale PATH"
// for a file that generate would change. Exit 1 when a file is stale or the check failed.
int run_check(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace formgen::cli
