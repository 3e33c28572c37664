#pragma once
// The events each control class raises, read from "events.orvo.hpp".
//
// Format: one class per line, its event names after it, separated by white space:
//     button clicked focus
//     label
// A class on several lines collects the words of all of them, in file order (duplicates
// kept). Empty lines are skipped; there is no comment syntax.
#include <map>
#include <string>
#include <vector>

namespace formgen {

using event_table = std::map<std::string, std::vector<std::string>>;

event_table parse_event_table(const std::string& text);

// A file that cannot be read gives an empty table.
event_table read_event_table(const std::string& path);

}  // namespace formgen
