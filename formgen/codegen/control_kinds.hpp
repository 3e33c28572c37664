#pragma once
// Which orvo control class the generated code uses for a dialog statement.
//
// The input is the kind text the parser stores for each statement: the lower-cased keyword
// ("ltext", "defpushbutton", ...) or, for a CONTROL statement with a quoted class,
// "control/" + class followed by its styles, each after one blank
// ("control/button bs_autocheckbox ws_tabstop").
#include <string>
#include <string_view>
#include <vector>

namespace formgen {

// The generator's class name for a kind text; empty when the statement gets no member.
std::string control_class_for(const std::string& kind_text);
// The same as an entry of the generator's static tables ("" when the statement gets no member).
const char* control_class_name(std::string_view kind_text);

// Every class name control_class_for can return, in ascending byte order.
const std::vector<std::string>& generator_class_names();

}  // namespace formgen
