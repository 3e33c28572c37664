/*
 * Reads a text table of events by class: on each line that is not blank, the first word is the
 * class and the remaining words are its events.
 */
#include "formgen/codegen/event_table.hpp"

#include "formgen/codegen/text_file.hpp"
#include "formgen/rc_script/text_helpers.hpp"

#include <sstream>

namespace formgen {

event_table parse_event_table(const std::string& text) {
    event_table table;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        trim(line);
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string class_name, event;
        words >> class_name;
        // A class named on several lines collects the events of all of them, and one without
        // events still gets an entry.
        std::vector<std::string>& events = table[class_name];
        while (words >> event) events.push_back(event);
    }
    return table;
}

event_table read_event_table(const std::string& path) {
    return parse_event_table(read_text_file(path));
}

}  // namespace formgen
