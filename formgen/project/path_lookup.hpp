#pragma once
// Names as Windows looks them up: without regard to case, with "\" and "/" alike.
//
// A project written on Windows names its files as its author typed them: `#include
// "res\App.rc2"` for the file res/app.rc2, `<ResourceCompile Include="..\Src\App.rc" />` for
// src/app.rc. Windows finds those files; a case-sensitive file system does not. Every file a
// project names is looked up here, so that the native build reads the same files as the
// Windows one.
#include <string>

namespace formgen {

// The file or folder at `path` (generic, absolute, "." and ".." resolved), as the file system
// spells it; each component that is not there as written is matched without regard to case
// (ASCII letters, as the "C" locale maps them). Empty when nothing matches.
std::string find_ignoring_case(const std::string& path);

// `name` (slashes or backslashes, absolute or taken from `folder`) resolved and found as
// find_ignoring_case finds it; empty when it is not there.
std::string locate_file(const std::string& folder, const std::string& name);

// Whether two generic paths name the same file on a file system that ignores case.
bool same_file_name(const std::string& a, const std::string& b);

// A key that is equal for two paths exactly when same_file_name holds.
std::string file_name_key(const std::string& path);

}  // namespace formgen
