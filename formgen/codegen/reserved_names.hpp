#pragma once
// Names that neither a member of a generated form class nor the class itself can take as
// they are: C++ keywords, the names the generated code relies on, the handlers it declares,
// the control classes, and the lower-case object-like macros of the Windows headers.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace formgen {

// The fixed names (the numbered <dlgs.h> names are matched by pattern in is_reserved_name).
const std::set<std::string>& reserved_names();

bool is_reserved_name(std::string_view name);
// The same, given detail::name_hash(name) (name_table.hpp), for a caller that has it.
bool is_reserved_name(std::string_view name, std::uint64_t hash);

// A lower-case function-like macro of the Windows headers (offsetof, alloca): free for a
// member, not for a form class, whose constructor's name is followed by "(".
bool is_platform_function_macro(std::string_view name);

}  // namespace formgen
