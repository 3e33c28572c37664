// The normaliser rewrites the script so that the parser can read it line by line:
//
//   - comments go (// to the end of a line, /* ... */ also across lines), unless inside quotes;
//   - preprocessor lines (#include, #define, #if, ...) go;
//   - every brace outside quoted text becomes BEGIN or END, and BEGIN and END always stand
//     on lines of their own;
//   - a statement continued over several lines (a line ending in a comma, an operator or NOT)
//     becomes one line, its pieces joined by blanks;
//   - "STRINGTABLE" gets a number in front (0 STRINGTABLE, 1 STRINGTABLE, ...), and a POPUP
//     line becomes popup "whatever" N, so that both read as name, type;
//   - every output line starts with one blank.
#include "formgen/rc_script/normaliser.hpp"

#include "formgen/rc_script/char_classes.hpp"
#include "formgen/rc_script/text_helpers.hpp"

#include <cstring>
#include <string_view>

namespace formgen {

namespace {

bool equals_lower(std::string_view text, std::string_view lower_word) {
    if (text.size() != lower_word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (chars::lower(text[i]) != lower_word[i]) return false;
    }
    return true;
}

bool ends_with_lower(std::string_view text, std::string_view lower_word) {
    return text.size() >= lower_word.size() &&
           equals_lower(text.substr(text.size() - lower_word.size()), lower_word);
}

std::string_view first_word(std::string_view line) {
    std::size_t end = 0;
    while (end < line.size() && !chars::is_space(line[end])) ++end;
    return line.substr(0, end);
}

bool is_block_word(std::string_view line) { return equals_lower(line, "begin") || equals_lower(line, "end"); }

// Calls `each` for every line of `text` as getline does: a final line feed ends the last
// line and does not start another.
template <class Function>
void for_each_line(const std::string& text, Function each) {
    const char* position = text.data();
    const char* const end = position + text.size();
    while (position < end) {
        const auto* feed = static_cast<const char*>(std::memchr(position, '\n', static_cast<std::size_t>(end - position)));
        const char* line_end = feed ? feed : end;
        each(std::string_view(position, static_cast<std::size_t>(line_end - position)));
        position = feed ? feed + 1 : end;
    }
}

// One line of strip_comments. `line` holds the raw line and receives the result.
void strip_line_comments(std::string& line, bool& in_block_comment) {
    trim(line);
    const std::size_t line_comment = outside_quotes(line.find("//"), line);
    if (line_comment != std::string::npos) line.erase(line_comment);
    const std::size_t open = outside_quotes(line.find("/*"), line);
    const std::size_t close = outside_quotes(line.find("*/"), line);
    if (open == std::string::npos && close != std::string::npos) {
        line.erase(0, close + 2);
        in_block_comment = false;
    } else if (open != std::string::npos && close != std::string::npos) {
        // Kept as text before "/*" plus text after "*/", even when "*/" comes first.
        line = line.substr(0, open) + line.substr(close + 2);
    } else if (open != std::string::npos) {
        line.erase(open);
        in_block_comment = true;
    } else if (in_block_comment) {
        line.clear();
    }
}

class normaliser {
public:
    explicit normaliser(std::string& out) : out_(out) {}

    // One line after comment stripping.
    void line(std::string& text) {
        trim(text);
        if (!text.empty() && text[0] == '#') text.clear();
        // Braces outside quoted text split the line; quoted braces (a caption "Main { window }",
        // a text "{") are text.
        bool in_quotes = false;
        std::size_t piece_start = 0;
        bool split = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                in_quotes = !in_quotes;
            } else if (!in_quotes && (c == '{' || c == '}')) {
                piece(std::string_view(text).substr(piece_start, i - piece_start), true);
                block_word(c == '{' ? "BEGIN" : "END");
                piece_start = i + 1;
                split = true;
            }
        }
        piece(std::string_view(text).substr(piece_start), split);
    }

private:
    // `from_split`: a piece next to a brace; empty ones are nothing, not an empty line.
    void piece(std::string_view text, bool from_split) {
        if (from_split) {
            while (!text.empty() && chars::is_space(text.front())) text.remove_prefix(1);
            while (!text.empty() && chars::is_space(text.back())) text.remove_suffix(1);
            if (text.empty()) return;
        }
        // BEGIN and END neither continue the statement before them nor are continued: a
        // statement ending in ")" must not swallow the END of its block.
        if (is_block_word(text)) {
            block_word(text);
            return;
        }
        std::string_view line = text;
        if (equals_lower(text, "stringtable")) {
            // String tables have no name; a number gives every resource header the form name, type.
            numbered_ = std::to_string(string_table_count_++);
            numbered_ += ' ';
            numbered_.append(text.data(), text.size());
            line = numbered_;
        } else if (equals_lower(first_word(text), "popup")) {
            // A popup's caption and options do not matter; a counter becomes its identifier.
            numbered_ = "popup \"whatever\" ";
            numbered_ += std::to_string(popup_count_++);
            line = numbered_;
        }
        if (!line.empty()) {
            if (starts_new_line_) out_ += '\n';
            out_ += ' ';
            out_.append(line.data(), line.size());
        }
        starts_new_line_ = true;
        if (!line.empty()) {
            // A trailing comma, "|" or other operator, or NOT, continues on the next line.
            const char last = line.back();
            if (chars::is_punct(last) && last != '"' && last != '\'' && last != '_') starts_new_line_ = false;
            if (line.size() > 3 && ends_with_lower(line, "not")) starts_new_line_ = false;
        }
    }

    void block_word(std::string_view word) {
        out_ += "\n ";
        out_.append(word.data(), word.size());
        starts_new_line_ = true;
    }

    std::string& out_;
    std::string numbered_;
    int string_table_count_ = 0;
    int popup_count_ = 0;
    bool starts_new_line_ = true;
};

}  // namespace

void strip_comments(std::string& text) {
    std::string out;
    out.reserve(text.size() + 1);
    std::string line;
    bool in_block_comment = false;
    for_each_line(text, [&](std::string_view raw) {
        line.assign(raw.data(), raw.size());
        strip_line_comments(line, in_block_comment);
        out += line;
        out += '\n';
    });
    text.swap(out);
}

// Comment stripping works line by line with one flag, so it runs here in the same pass as
// the rest instead of building the stripped text first.
void normalise_resource_script(std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 16);
    normaliser rewrite(out);
    std::string line;
    bool in_block_comment = false;
    for_each_line(text, [&](std::string_view raw) {
        line.assign(raw.data(), raw.size());
        strip_line_comments(line, in_block_comment);
        rewrite.line(line);
    });
    text.swap(out);
}

}  // namespace formgen
