#pragma once
// Rewrites a resource script into one statement per line, blocks as BEGIN/END lines,
// without comments and preprocessor lines.
#include <cstddef>
#include <string>

namespace formgen {

void normalise_resource_script(std::string& text);
void strip_comments(std::string& text);

}  // namespace formgen
