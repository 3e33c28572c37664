#pragma once
#include "formgen/cli/command.hpp"

namespace formgen::cli {

// dump FILE.rc: for every dialog in index order and every statement of its list in list order,
// one line {"dialog": NAME, "identifier": ID, "kind": KIND_TEXT, "class": CLASS, "member": MEMBER,
// "id_expression": EXPRESSION}; the last three as the generator names the control, each empty
// for a statement that gets no member.
int run_dump(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace formgen::cli
