#include "formgen/codegen/event_table.hpp"

#include "formgen/codegen/text_file.hpp"
#include "formgen/rc_script/char_classes.hpp"

#include <string_view>

namespace formgen {

// Line by line; on each line that holds more than blanks, the first word is a class and the
// words after it are its events. Words are separated by the blanks of the "C" locale.
event_table parse_event_table(const std::string& text) {
    event_table table;
    const std::string_view all(text);
    std::size_t line_start = 0;
    while (line_start < all.size()) {
        std::size_t line_end = all.find('\n', line_start);
        if (line_end == std::string_view::npos) line_end = all.size();
        const std::string_view line = all.substr(line_start, line_end - line_start);
        line_start = line_end + 1;
        std::vector<std::string>* events = nullptr;
        std::size_t at = 0;
        while (at < line.size()) {
            while (at < line.size() && chars::is_space(line[at])) ++at;
            if (at == line.size()) break;
            const std::size_t word_start = at;
            while (at < line.size() && !chars::is_space(line[at])) ++at;
            const std::string word(line.substr(word_start, at - word_start));
            if (!events)
                events = &table[word];
            else
                events->push_back(word);
        }
    }
    return table;
}

event_table read_event_table(const std::string& path) {
    return parse_event_table(read_text_file(path));
}

}  // namespace formgen
