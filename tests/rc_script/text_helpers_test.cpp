/*
 * Checks the small string helpers on their edge cases: empty input, needles found inside their own
 * replacement, bytes above ASCII and runs of quotes. replace_all and trim change their argument,
 * so those tests work on a copy, while to_lower and outside_quotes return their result.
 */
#include "formgen/rc_script/text_helpers.hpp"

#include <gtest/gtest.h>

namespace {

using formgen::outside_quotes;
using formgen::replace_all;
using formgen::to_lower;
using formgen::trim;

struct replace_case {
    std::string text, needle, replacement, expected;
};

TEST(text_helpers, replace_all_resumes_after_the_inserted_text) {
    // Matches are taken from the left and do not overlap: "aaaa" holds two of "aa", hence "bb".
    const replace_case cases[] = {
        {"a,b,,c", ",", " ", "a b  c"},
        {"{x}", "{", "\nBEGIN\n", "\nBEGIN\nx}"},
        {"aaa", "a", "aa", "aaaaaa"},           // the replacement holds the needle: no endless loop
        {"abab", "ab", "", ""},
        {"abc", "", "x", "abc"},                 // an empty needle changes nothing
        {"abc", "d", "x", "abc"},
        {"", "a", "b", ""},
        {"aaaa", "aa", "b", "bb"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        replace_all(text, c.needle, c.replacement);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.needle;
    }
}

TEST(text_helpers, trim_removes_every_c_locale_blank_from_both_ends) {
    const std::pair<std::string, std::string> cases[] = {
        {" \t\r\n\v\fBEGIN \t\r\n\v\f", "BEGIN"},
        {"a b", "a b"},
        {"   ", ""},
        {"", ""},
        {"\xA0x\xA0", "\xA0x\xA0"},  // a non-breaking space (Latin-1) is no blank in the C locale
    };
    for (const auto& [text, expected] : cases) {
        std::string trimmed = text;
        trim(trimmed);
        EXPECT_EQ(trimmed, expected);
    }
}

TEST(text_helpers, to_lower_maps_ascii_letters_only) {
    EXPECT_EQ(to_lower("DialogEx"), "dialogex");
    EXPECT_EQ(to_lower("WS_CHILD|WS_VISIBLE 7"), "ws_child|ws_visible 7");
    // These are capital letters with umlauts in Latin-1, and they must come back unchanged.
    EXPECT_EQ(to_lower("\xC4\xD6"), "\xC4\xD6");
    EXPECT_EQ(to_lower(""), "");
}

TEST(text_helpers, outside_quotes_rejects_positions_inside_quoted_text) {
    const std::string line = "LTEXT \"a//b\" IDC_X // note";
    // A failed find can be passed straight in, since npos comes back as npos.
    EXPECT_EQ(outside_quotes(std::string::npos, line), std::string::npos);
    EXPECT_EQ(outside_quotes(0, "\"//"), 0u);  // 0 is kept, whatever precedes it
    EXPECT_EQ(outside_quotes(line.find("//"), line), std::string::npos);
    EXPECT_EQ(outside_quotes(line.rfind("//"), line), line.rfind("//"));
    // Three quotes stand before position 3, an odd number, so it is inside.
    EXPECT_EQ(outside_quotes(3, "\"\"\"ab"), std::string::npos);
    // Four quotes close again, so position 4 is outside and is returned.
    EXPECT_EQ(outside_quotes(4, "\"\"\"\"ab"), 4u);
}

}  // namespace
