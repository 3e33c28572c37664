#pragma once
// The normaliser's walk over the script text, as one pass that hands each finished statement
// line to a sink instead of writing the normalised text:
//
//   - comments go (// to the end of a line, /* ... */ also across lines), unless inside quotes;
//   - preprocessor lines (#include, #define, #if, ...) go;
//   - every brace outside quoted text becomes BEGIN or END, and BEGIN and END always stand
//     on lines of their own;
//   - a statement continued over several lines (a line ending in a comma, an operator or NOT)
//     becomes one line, its pieces joined by blanks;
//   - "STRINGTABLE" gets a number in front (0 STRINGTABLE, 1 STRINGTABLE, ...), and a POPUP
//     line becomes popup "whatever" N, so that both read as name, type.
//
// The sink gets `line(std::string_view text, bool in_text)`: a non-empty line without blanks
// at either end. When `in_text` is true the view lies in the text that was walked and stays
// valid as long as that text; otherwise it lies in a buffer of the walk that the next line
// reuses. Most statements stand on one line of the script and reach the sink as such views.
#include "formgen/rc_script/char_classes.hpp"
#include "formgen/rc_script/text_views.hpp"

#include <cstring>
#include <string>
#include <string_view>

namespace formgen::detail {

inline bool ends_with_lower(std::string_view text, std::string_view lower_word) {
    return text.size() >= lower_word.size() &&
           views::equals_lower(text.substr(text.size() - lower_word.size()), lower_word);
}

inline std::string_view first_word(std::string_view line) {
    std::size_t end = 0;
    while (end < line.size() && !chars::is_space(line[end])) ++end;
    return line.substr(0, end);
}

inline bool is_block_word(std::string_view line) {
    return line.size() <= 5 && (views::equals_lower(line, "begin") || views::equals_lower(line, "end"));
}

inline bool in_quotes_at(std::string_view line, std::size_t position) {
    std::size_t quotes = 0;
    for (std::size_t i = 0; i < position; ++i) quotes += line[i] == '"';
    return quotes % 2 == 1;
}

// One line of comment stripping: the text that remains of `line`, which is either a part of
// `line` or, when a block comment sits inside the line, the two outer parts put together in
// `joined` (then `in_text` becomes false).
//
// Only the first "//", the first "/*" and the first "*/" of the line count, each only when an
// even number of double quotes stands before it (outside quoted text). Everything is found in
// one pass over the line.
inline std::string_view strip_line_comments(std::string_view line, bool& in_block_comment, std::string& joined,
                                            bool& in_text) {
    constexpr std::size_t none = std::string_view::npos;
    in_text = true;
    line = views::trimmed(line);
    // Every comment marker holds a slash; most lines have none.
    if (!views::holds(line, '/')) return in_block_comment ? std::string_view() : line;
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
    // Position 0 counts as outside quotes.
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
        in_text = false;
        return joined;
    }
    if (open != none) {
        in_block_comment = true;
        return line.substr(0, open);
    }
    return in_block_comment ? std::string_view() : line;
}

// Which of the characters that need a closer look a line holds.
struct line_marks {
    bool slash;  // every comment marker holds one
    bool brace;
};

template <class Sink>
class script_lines {
public:
    explicit script_lines(Sink& sink) : sink_(sink) {}

    // Walks the whole text; a final line feed ends the last line and does not start another.
    void walk(std::string_view text) {
        bool in_block_comment = false;
        // Slashes and braces are rare: the next one of each in the whole text, searched again
        // only once the lines have passed it, tells which lines hold one.
        const char* const end = text.data() + text.size();
        const auto next = [end](const char* from, char c) { return views::find_char(from, end, c); };
        const char* slash = next(text.data(), '/');
        const char* open = next(text.data(), '{');
        const char* close = next(text.data(), '}');
        views::for_each_line(text, [&](std::string_view raw) {
            const char* const from = raw.data();
            const char* const to = from + raw.size();
            if (slash < from) slash = next(from, '/');
            if (open < from) open = next(from, '{');
            if (close < from) close = next(from, '}');
            const line_marks marks{slash < to, open < to || close < to};
            if (marks.slash) {
                bool in_text = true;
                const std::string_view kept = strip_line_comments(raw, in_block_comment, joined_, in_text);
                line(kept, marks.brace, in_text);
            } else {
                line(in_block_comment ? std::string_view() : raw, marks.brace, true);
            }
        });
        finish_statement();
        ends_in_comment_ = in_block_comment;
    }

    // After the walk: whether the text ends in the middle of a statement (its last line ends in
    // a comma, an operator or NOT) or of a block comment, as a text cut short does.
    bool ends_unfinished() const { return !starts_new_line_ || ends_in_comment_; }

private:
    // One line after comment stripping; `may_hold_braces` is false when the line surely holds none.
    void line(std::string_view text, bool may_hold_braces, bool in_text) {
        text = views::trimmed(text);
        if (!text.empty() && text[0] == '#') text = std::string_view();
        if (!may_hold_braces) {
            piece(text, false, in_text);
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
                piece(text.substr(piece_start, i - piece_start), true, in_text);
                block_word(c == '{' ? "BEGIN" : "END");
                piece_start = i + 1;
                split = true;
            }
        }
        piece(text.substr(piece_start), split, in_text);
    }

    // `from_split`: a piece next to a brace; empty ones are nothing, not an empty line.
    void piece(std::string_view text, bool from_split, bool in_text) {
        if (from_split) {
            text = views::trimmed(text);
            if (text.empty()) return;
        }
        // BEGIN and END neither continue the statement before them nor are continued: a
        // statement ending in ")" must not swallow the END of its block.
        if (is_block_word(text)) {
            block_word(text);
            return;
        }
        if (text.empty()) {
            // An empty line ends a continued statement.
            starts_new_line_ = true;
            return;
        }
        if (starts_new_line_) finish_statement();
        std::string_view line = text;
        if (text.size() == 11 && views::equals_lower(text, "stringtable")) {
            // String tables have no name; a number gives every resource header the form name, type.
            numbered_ = std::to_string(string_table_count_++);
            numbered_ += ' ';
            numbered_.append(text.data(), text.size());
            line = numbered_;
            in_text = false;
        } else if (chars::lower(text[0]) == 'p' && views::equals_lower(first_word(text), "popup")) {
            // A popup's caption and options do not matter; a counter becomes its identifier.
            numbered_ = "popup \"whatever\" ";
            numbered_ += std::to_string(popup_count_++);
            line = numbered_;
            in_text = false;
        }
        append_to_statement(line, in_text);
        // A trailing comma, "|" or other operator, or NOT, continues on the next line.
        const char last = line.back();
        starts_new_line_ = !(chars::is_punct(last) && last != '"' && last != '\'' && last != '_') &&
                           !(line.size() > 3 && ends_with_lower(line, "not"));
    }

    void block_word(std::string_view word) {
        finish_statement();
        sink_.line(word, false);
        starts_new_line_ = true;
    }

    // The statement being put together: a view of the text while it has one piece from the
    // text, otherwise the pieces joined in `statement_`.
    void append_to_statement(std::string_view piece, bool in_text) {
        if (!has_statement_) {
            has_statement_ = true;
            if (in_text) {
                single_ = piece;
                joined_statement_ = false;
                return;
            }
            statement_.assign(piece.data(), piece.size());
            joined_statement_ = true;
            return;
        }
        if (!joined_statement_) {
            statement_.assign(single_.data(), single_.size());
            joined_statement_ = true;
        }
        statement_ += ' ';
        statement_.append(piece.data(), piece.size());
    }

    void finish_statement() {
        if (!has_statement_) return;
        has_statement_ = false;
        if (joined_statement_) {
            sink_.line(statement_, false);
        } else {
            sink_.line(single_, true);
        }
    }

    Sink& sink_;
    std::string joined_;     // a line with a block comment inside it, the comment taken out
    std::string numbered_;   // a string table or popup line as it is rewritten
    std::string statement_;  // a statement made of several pieces
    std::string_view single_;
    bool has_statement_ = false;
    bool joined_statement_ = false;
    int string_table_count_ = 0;
    int popup_count_ = 0;
    bool starts_new_line_ = true;
    bool ends_in_comment_ = false;
};

}  // namespace formgen::detail
