#pragma once
// Reads one normalised script line as a stream of words and characters: words are separated
// by white space (the "C" locale's isspace), and, when asked, by commas too, which the
// statements inside a block use between their operands. Inline: the parser calls it for
// every word of every statement.
#include "formgen/rc_script/char_classes.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace formgen {

class word_reader {
public:
    enum class commas { are_text, are_blanks };

    word_reader(std::string_view line, commas mode)
        : line_(line),
          blanks_(mode == commas::are_blanks ? chars::space | chars::comma : chars::space),
          commas_are_blanks_(mode == commas::are_blanks) {}

    // The next word, after skipping blanks; false (and an empty word) at the end of the line.
    bool word(std::string_view& word) {
        skip_blanks();
        const std::size_t start = position_;
        skip_rest_of_word();
        word = line_.substr(start, position_ - start);
        return !word.empty();
    }
    // The next character after skipping blanks; false at the end of the line.
    bool character(char& c) {
        skip_blanks();
        return raw_character(c);
    }
    // The next character as it is, blank or not; false at the end of the line.
    bool raw_character(char& c) {
        if (position_ >= line_.size()) return false;
        c = line_[position_++];
        return true;
    }
    // The next character as it is, without taking it.
    bool peek(char& c) const {
        if (position_ >= line_.size()) return false;
        c = line_[position_];
        return true;
    }
    // Skips everything up to and including the next double quote (or to the end of the line).
    void skip_past_quote() {
        const std::size_t quote = line_.find('"', position_);
        position_ = quote == std::string_view::npos ? line_.size() : quote + 1;
    }
    // Skips the rest of the current word (up to the next blank).
    void skip_rest_of_word() {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        // Eight bytes at a time up to the first that may be a blank: every blank is a byte below
        // 0x21 or a comma. Of the bytes the test marks, the first (the lowest in the word) is
        // marked rightly; the loop below decides whether it is a blank.
        constexpr std::uint64_t ones = 0x0101010101010101ull;
        constexpr std::uint64_t highs = 0x8080808080808080ull;
        while (position_ + 8 <= line_.size()) {
            std::uint64_t eight;
            std::memcpy(&eight, line_.data() + position_, 8);
            std::uint64_t marked = (eight - ones * 0x21) & ~eight;
            if (commas_are_blanks_) {
                const std::uint64_t commas = eight ^ (ones * ',');
                marked |= (commas - ones) & ~commas;
            }
            marked &= highs;
            if (marked != 0) {
                position_ += static_cast<std::size_t>(__builtin_ctzll(marked)) / 8;
                break;
            }
            position_ += 8;
        }
#endif
        while (position_ < line_.size() && !is_blank(line_[position_])) ++position_;
    }

private:
    bool is_blank(char c) const { return chars::is_any(c, blanks_); }
    void skip_blanks() {
        // Statements line their operands up in columns of spaces: eight at a time first.
        static constexpr std::uint64_t eight_spaces = 0x2020202020202020ull;
        while (position_ + 8 <= line_.size()) {
            std::uint64_t eight;
            std::memcpy(&eight, line_.data() + position_, 8);
            if (eight != eight_spaces) break;
            position_ += 8;
        }
        while (position_ < line_.size() && is_blank(line_[position_])) ++position_;
    }

    std::string_view line_;
    std::size_t position_ = 0;
    unsigned char blanks_;  // the character classes that separate words
    bool commas_are_blanks_;
};

}  // namespace formgen
