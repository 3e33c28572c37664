/*
 * Moves a cursor forward over one line, handing out words as views and characters as copies. The
 * cursor never goes back, so words, characters and quote skips can be mixed, each starting where
 * the last stopped.
 */
#include "formgen/rc_script/word_reader.hpp"

#include "formgen/rc_script/char_classes.hpp"

namespace formgen {

word_reader::word_reader(std::string_view line, commas mode)
    : line_(line), blanks_(mode == commas::are_blanks ? chars::space | chars::comma : chars::space) {}

bool word_reader::is_blank(char c) const { return chars::is_any(c, blanks_); }

void word_reader::skip_blanks() {
    while (position_ < line_.size() && is_blank(line_[position_])) ++position_;
}

bool word_reader::word(std::string_view& word) {
    skip_blanks();
    const std::size_t start = position_;
    skip_rest_of_word();
    // The view points into the line's storage and must not outlive it. The blank that ended the
    // word is still unread, so raw_character would return it next.
    word = line_.substr(start, position_ - start);
    return !word.empty();
}

bool word_reader::character(char& c) {
    skip_blanks();
    return raw_character(c);
}

bool word_reader::raw_character(char& c) {
    if (position_ >= line_.size()) return false;
    c = line_[position_++];
    return true;
}

bool word_reader::peek(char& c) const {
    if (position_ >= line_.size()) return false;
    c = line_[position_];
    return true;
}

void word_reader::skip_past_quote() {
    const std::size_t quote = line_.find('"', position_);
    position_ = quote == std::string_view::npos ? line_.size() : quote + 1;
}

void word_reader::skip_rest_of_word() {
    while (position_ < line_.size() && !is_blank(line_[position_])) ++position_;
}

}  // namespace formgen
