/*
 * Pins down how resource script text loses its comments and is brought to one statement per line.
 * Both tested functions edit a string in place, so strip and normalise take a copy and return it.
 * Each table of text_case rows runs through one of these helpers, and the whole result is compared
 * with a literal or with the form built by normalised. A failing row prints its label and the loop
 * goes on.
 */
#include "formgen/rc_script/normaliser.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The normalised form of the given lines: each on a line of its own, after one blank.
std::string normalised(std::initializer_list<const char*> lines) {
    // The text begins with a line feed and ends without one: A and B give "\n A\n B". An empty
    // list gives an empty string.
    std::string text;
    for (const char* line : lines) {
        text += "\n ";
        text += line;
    }
    return text;
}

std::string normalise(std::string text) {
    formgen::normalise_resource_script(text);
    return text;
}

std::string strip(std::string text) {
    formgen::strip_comments(text);
    return text;
}

struct text_case {
    const char* what;
    std::string input;
    std::string expected;
};

TEST(strip_comments, removes_line_and_block_comments_outside_quotes) {
    // A block comment loses its text but not its line feeds: the three-line comment leaves an
    // empty middle line, so four lines stay four. A first "//" inside quotes keeps the whole line,
    // even a real comment further on. A missing last line feed is added, except for empty text.
    const text_case cases[] = {
        {"line comment", "  EDITTEXT IDC_A // the name\n", "EDITTEXT IDC_A \n"},
        {"comment-only line", "// Dialog\n", "\n"},
        {"slashes inside quotes keep the whole line", "LTEXT \"a//b\",IDC_X // note\n",
         "LTEXT \"a//b\",IDC_X // note\n"},
        {"block comment over three lines",
         "STYLE WS_CHILD /* first\nsecond line\nstill */ | WS_VISIBLE\nEND\n",
         "STYLE WS_CHILD \n\n | WS_VISIBLE\nEND\n"},
        {"block comment inside one line", "A /* b */ C\n", "A  C\n"},
        {"close before open keeps both outer parts as they are", "a */ b /* c\n", "a */ b  b /* c\n"},
        {"block opener inside quotes is text", "LTEXT \"/*\",IDC_X\nB\n", "LTEXT \"/*\",IDC_X\nB\n"},
        {"last line without a line feed", "A\nB", "A\nB\n"},
        {"empty text", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(strip(c.input), c.expected) << c.what;
}

TEST(normalise_resource_script, makes_one_statement_per_line) {
    // A line ending in a comma, ')', '|' or NOT takes in the next one with a single blank between,
    // so "IDC_A," and "7,9" become "IDC_A, 7,9". The end is judged after trimming, which is why a
    // trailing tab or carriage return does not hide the comma. String tables and popups are
    // numbered separately, each from 0, and a popup loses its text and options.
    const text_case cases[] = {
        {"comma continues, an empty line ends the continuation",
         "LTEXT \"a\",IDC_A,\n7,9\nPUSHBUTTON \"b\",IDC_B,\n\n7,9\n",
         normalised({"LTEXT \"a\",IDC_A, 7,9", "PUSHBUTTON \"b\",IDC_B,", "7,9"})},
        {"')' and '|' continue, a closing quote does not",
         "A (x)\nB\nC |\nD\nCAPTION \"t\"\nE\n", normalised({"A (x) B", "C | D", "CAPTION \"t\"", "E"})},
        {"trailing underscore and single quote do not continue", "A_\nB'\nC\n", normalised({"A_", "B'", "C"})},
        {"style ending in NOT continues", "STYLE WS_CHILD | NOT\nWS_VISIBLE\n",
         normalised({"STYLE WS_CHILD | NOT WS_VISIBLE"})},
        {"preprocessor lines vanish, a later # stays",
         "#include \"resource.h\"\n#define X 1\n#if 1\nLTEXT \"#1\",IDC_A\n#endif\n",
         normalised({"LTEXT \"#1\",IDC_A"})},
        {"a preprocessor line ends a continuation", "A,\n#ifdef X\nB\n", normalised({"A,", "B"})},
        {"string tables are numbered in file order", "STRINGTABLE\nBEGIN\nEND\nStringTable\n",
         normalised({"0 STRINGTABLE", "BEGIN", "END", "1 StringTable"})},
        {"STRINGTABLE with options is left alone", "STRINGTABLE DISCARDABLE\n",
         normalised({"STRINGTABLE DISCARDABLE"})},
        {"popups become popup \"whatever\" N", "POPUP \"&File\"\nPopup \"&Edit\", 10, MFT_STRING\n",
         normalised({"popup \"whatever\" 0", "popup \"whatever\" 1"})},
        {"tabs are blanks", "\tLTEXT\t\"a\",IDC_A,\t\n\t7\n", normalised({"LTEXT\t\"a\",IDC_A, 7"})},
        {"CR LF line ends", "A,\r\nB\r\nC\r\n", normalised({"A, B", "C"})},
        {"empty text", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(normalise(c.input), c.expected) << c.what;
}

TEST(normalise_resource_script, braces_outside_quotes_become_block_lines) {
    // Block lines made from braces are upper case, while written words keep their case, so "BEGIN"
    // and "begin" can both appear in one result. In the doubled-quote row three quotes stand
    // before the brace, an odd number, so it counts as quoted.
    const text_case cases[] = {
        {"braces and words mixed in any case", "D DIALOG 0,0,1,1 {\nbegin\nLTEXT \"a\",IDC_A }\nEnd\n}\n",
         normalised({"D DIALOG 0,0,1,1", "BEGIN", "begin", "LTEXT \"a\",IDC_A", "END", "End", "END"})},
        {"a block on one line", "M MENU { MENUITEM \"x\", ID_X }",
         normalised({"M MENU", "BEGIN", "MENUITEM \"x\", ID_X", "END"})},
        {"brace popup keeps its block", "POPUP \"&File\" {\n",
         normalised({"popup \"whatever\" 0", "BEGIN"})},
        {"string table opened by a brace is numbered", "STRINGTABLE {\n", normalised({"0 STRINGTABLE", "BEGIN"})},
        {"a quoted brace is text", "LTEXT \"{\",IDC_A,1,2\nLTEXT \"}\",IDC_B,1,2\n",
         normalised({"LTEXT \"{\",IDC_A,1,2", "LTEXT \"}\",IDC_B,1,2"})},
        {"braces inside quoted text stay text", "CAPTION \"Main { window }\"\nLTEXT \"GUID = { 1, 2 }\",IDC_G\n",
         normalised({"CAPTION \"Main { window }\"", "LTEXT \"GUID = { 1, 2 }\",IDC_G"})},
        {"doubled quotes inside text", "LTEXT \"say \"\"{\"\" now\",IDC_A\n",
         normalised({"LTEXT \"say \"\"{\"\" now\",IDC_A"})},
    };
    for (const auto& c : cases) EXPECT_EQ(normalise(c.input), c.expected) << c.what;
}

// BEGIN and END stand on lines of their own: a statement ending in punctuation must not take
// them in, and they never take in the next line.
TEST(normalise_resource_script, begin_and_end_are_never_joined) {
    // In the last row the brace becomes an END line, so neither the open '|' before it nor B after
    // it is joined to anything.
    const text_case cases[] = {
        {"END after a statement ending in ')'",
         "CONTROL \"\",IDC_F,\"Static\",SS_BLACKFRAME,7,7,(xc - 14),(yc - 32)\nEND\n",
         normalised({"CONTROL \"\",IDC_F,\"Static\",SS_BLACKFRAME,7,7,(xc - 14),(yc - 32)", "END"})},
        {"BEGIN after a header ending in ','", "D DIALOG 0,0,10,\nbegin\nA\n", normalised({"D DIALOG 0,0,10,", "begin", "A"})},
        {"a brace after a trailing '|'", "A |\n}\nB\n", normalised({"A |", "END", "B"})},
    };
    for (const auto& c : cases) EXPECT_EQ(normalise(c.input), c.expected) << c.what;
}

TEST(normalise_resource_script, comments_go_before_lines_are_joined) {
    // With the comment still in place the line would end in "follows" instead of a comma, and B
    // would stay on its own line.
    EXPECT_EQ(normalise("A, // more follows\nB\n"), normalised({"A, B"}));
    // A line left empty by a comment ends the statement, as an empty line does.
    EXPECT_EQ(normalise("A,\n/* nothing\nhere */ B\n"), normalised({"A,", "B"}));
    EXPECT_EQ(normalise("LTEXT \"a//b\",IDC_X,1,2\n"), normalised({"LTEXT \"a//b\",IDC_X,1,2"}));
}

TEST(normalise_resource_script, very_long_statement_stays_whole) {
    std::string styles = "WS_CHILD";
    // Each round leaves a '|' at the end of a line, so all 20001 lines must join into one; the two
    // leading blanks shrink to one.
    for (int i = 0; i < 20000; ++i) styles += " |\n  WS_VISIBLE";
    const std::string result = normalise("STYLE " + styles + "\nEND\n");
    std::string expected_styles = "WS_CHILD";
    for (int i = 0; i < 20000; ++i) expected_styles += " | WS_VISIBLE";
    EXPECT_EQ(result, "\n STYLE " + expected_styles + "\n END");
}

}  // namespace
