#pragma once
// Reads one normalised script line as a stream of words and characters: words are separated
// by white space (the "C" locale's isspace), and, when asked, by commas too, which the
// statements inside a block use between their operands.
#include <cstddef>
#include <string_view>

namespace formgen {

class word_reader {
public:
    enum class commas { are_text, are_blanks };

    word_reader(std::string_view line, commas mode);

    // The next word, after skipping blanks; false (and an empty word) at the end of the line.
    bool word(std::string_view& word);
    // The next character after skipping blanks; false at the end of the line.
    bool character(char& c);
    // The next character as it is, blank or not; false at the end of the line.
    bool raw_character(char& c);
    // The next character as it is, without taking it.
    bool peek(char& c) const;
    // Skips everything up to and including the next double quote (or to the end of the line).
    void skip_past_quote();
    // Skips the rest of the current word (up to the next blank).
    void skip_rest_of_word();

private:
    bool is_blank(char c) const;
    void skip_blanks();

    std::string_view line_;
    std::size_t position_ = 0;
    unsigned char blanks_;  // the character classes that separate words
};

}  // namespace formgen
