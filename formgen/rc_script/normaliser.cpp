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
#include "formgen/rc_script/text_views.hpp"

#include <cstring>
#include <string_view>

namespace formgen {

namespace {

using views::equals_lower;
using views::for_each_line;
using views::holds;
using views::trimmed;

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

// Which of the characters that need a closer look a line holds. One pass without early exit,
// which the compiler turns into vector code: most lines hold none of them.
struct line_marks {
    bool slash;  // every comment marker holds one
    bool brace;
};

line_marks marks_of(std::string_view line) {
    unsigned char slash = 0;
    unsigned char brace = 0;
    for (const char c : line) {
        slash |= static_cast<unsigned char>(c == '/');
        brace |= static_cast<unsigned char>((c == '{') | (c == '}'));
    }
    return {slash != 0, brace != 0};
}

bool in_quotes_at(std::string_view line, std::size_t position) {
    std::size_t quotes = 0;
    for (std::size_t i = 0; i < position; ++i) quotes += line[i] == '"';
    return quotes % 2 == 1;
}

// One line of strip_comments: the text that remains of `line`, which is either a part of
// `line` or, when a block comment sits inside the line, the two outer parts put together in
// `joined`.
//
// Only the first "//", the first "/*" and the first "*/" of the line count, each only when an
// even number of double quotes stands before it (outside quoted text). Everything is found in
// one pass over the line.
std::string_view strip_line_comments(std::string_view line, bool& in_block_comment, std::string& joined) {
    constexpr std::size_t none = std::string_view::npos;
    line = trimmed(line);
    // Every comment marker holds a slash; most lines have none.
    if (!holds(line, '/')) return in_block_comment ? std::string_view() : line;
    std::size_t line_comment = none, open = none, close = none;
    bool open_in_quotes = false, close_in_quotes = false;
    bool in_quotes = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            in_quotes = !in_quotes;
            continue;
        }
        const char next = line[i + 1];
        if (c == '/' && next == '/' && line_comment == none) {
            line_comment = i;
            if (!in_quotes) break;  // the line ends here; what follows cannot matter
        }
        if (c == '/' && next == '*' && open == none) {
            open = i;
            open_in_quotes = in_quotes;
        }
        if (c == '*' && next == '/' && close == none) {
            close = i;
            close_in_quotes = in_quotes;
        }
    }
    // Like outside_quotes, position 0 counts as outside.
    if (line_comment != none && (line_comment == 0 || !in_quotes_at(line, line_comment))) {
        line = line.substr(0, line_comment);
        if (open != none && open + 2 > line.size()) open = none;
        if (close != none && close + 2 > line.size()) close = none;
    }
    if (open != none && open_in_quotes && open != 0) open = none;
    if (close != none && close_in_quotes && close != 0) close = none;
    if (open == none && close != none) {
        in_block_comment = false;
        return line.substr(close + 2);
    }
    if (open != none && close != none) {
        // Kept as text before "/*" plus text after "*/", even when "*/" comes first.
        joined.assign(line.data(), open);
        joined.append(line.substr(close + 2));
        return joined;
    }
    if (open != none) {
        in_block_comment = true;
        return line.substr(0, open);
    }
    return in_block_comment ? std::string_view() : line;
}

class normaliser {
public:
    explicit normaliser(std::string& out) : out_(out) {}

    // One line after comment stripping; `may_hold_braces` is false when the line surely holds none.
    void line(std::string_view text, bool may_hold_braces) {
        text = trimmed(text);
        if (!text.empty() && text[0] == '#') text = std::string_view();
        if (!may_hold_braces) {
            piece(text, false);
            return;
        }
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
                piece(text.substr(piece_start, i - piece_start), true);
                block_word(c == '{' ? "BEGIN" : "END");
                piece_start = i + 1;
                split = true;
            }
        }
        piece(text.substr(piece_start), split);
    }

private:
    // `from_split`: a piece next to a brace; empty ones are nothing, not an empty line.
    void piece(std::string_view text, bool from_split) {
        if (from_split) {
            text = trimmed(text);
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
        } else if (!text.empty() && chars::lower(text[0]) == 'p' && equals_lower(first_word(text), "popup")) {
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
    std::string joined;
    bool in_block_comment = false;
    for_each_line(text, [&](std::string_view raw) {
        out += strip_line_comments(raw, in_block_comment, joined);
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
    std::string joined;
    bool in_block_comment = false;
    for_each_line(text, [&](std::string_view raw) {
        const line_marks marks = marks_of(raw);
        if (marks.slash) {
            rewrite.line(strip_line_comments(raw, in_block_comment, joined), marks.brace);
        } else {
            rewrite.line(in_block_comment ? std::string_view() : raw, marks.brace);
        }
    });
    text.swap(out);
}

}  // namespace formgen
