/*
 * Checks how the text of a resource script becomes an index of dialogs, each with its statements
 * as identifier and kind. Small helpers flatten that index into lines of text, so a test compares
 * a whole result at once, order included. Most scripts are written inline and parsed from memory;
 * one test goes through a file on disk, and one reads through script_dialogs and moves that object
 * before asking it anything. The tests share no data, so they can run in any order.
 */
#include "formgen/rc_script/parser.hpp"
#include "formgen/rc_script/script_dialogs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

using formgen::parse_resource_script;
using formgen::parse_resource_text;
using formgen::resource_index;
using formgen::resource_key;

// Every statement of every dialog, in index order, as "DIALOG: IDENTIFIER = KIND".
std::vector<std::string> dialog_statements(const resource_index& index) {
    std::vector<std::string> lines;
    for (const auto& [resource, items] : index) {
        // A dialog without statements adds no line, so here it looks the same as a dialog that is
        // not in the index. Where the difference matters, items_of tells them apart.
        if (resource.type != "dialog") continue;
        for (const auto& item : items) lines.push_back(resource.name + ": " + item.name + " = " + item.type);
    }
    return lines;
}

// The lines are strings of their own, so they outlive the index, which is a temporary here.
std::vector<std::string> dialogs_of(const std::string& script) { return dialog_statements(parse_resource_text(script)); }

// A key that is not in the index gives the single line "<no entry>", while a dialog without
// controls gives an empty list.
std::vector<std::string> items_of(const resource_index& index, const resource_key& key) {
    std::vector<std::string> lines;
    const auto found = index.find(key);
    if (found == index.end()) return {"<no entry>"};
    for (const auto& item : found->second) lines.push_back(item.name + " = " + item.type);
    return lines;
}

// One row of a table test: `what` is printed when the row fails, and `expected` holds the lines in
// index order.
struct script_case {
    const char* what;
    std::string script;
    std::vector<std::string> expected;
};

using lines = std::vector<std::string>;

// A kind is the keyword in lower case. For CONTROL it is the class followed by the styles: a
// quoted class gives "control/button", an unquoted one just its own name, as in "wc_listview".
// Styles are taken as long as a separate '|' follows, over line ends too. So LVS_REPORT |
// WS_BORDER 7 gives two styles and leaves the 7, WS_CHILD|WS_VISIBLE is a single word, and NOT is
// taken as a word but ends the list because no '|' comes after it.
TEST(parse_resource_text, reads_the_statements_of_a_dialog) {
    // In the row with DIALOG inside a block, D first collects IDC_A. The line naming E empties E's
    // list, so IDC_E is gone, and the line naming D then empties D while it is still open. That
    // line is itself recorded after the emptying, which leaves "D = dialog" and the later IDC_C.
    const script_case cases[] = {
        {"the statement kinds",
         "IDD_A DIALOG 0, 0, 270, 160\n"
         "BEGIN\n"
         "DEFPUSHBUTTON \"OK\" IDOK 129 7 50 14\n"
         "EDITTEXT IDC_EDIT1 7 7 100 14 ES_AUTOHSCROLL\n"
         "LTEXT \"Add path\" IDC_STATIC 7 9 60 8\n"
         "CONTROL \"\" IDC_LIST1 \"SysListView32\" LVS_REPORT | WS_BORDER 7 46 255 101\n"
         "COMBOBOX IDC_C,7,7,48,30,CBS_DROPDOWN | WS_VSCROLL\n"
         "LISTBOX IDC_L,7,7,48,30\n"
         "SCROLLBAR IDC_S,7,7,48,30\n"
         "ICON IDR_MAIN,IDC_STATIC,11,17,20,20\n"
         "END\n",
         {"IDD_A: IDOK = defpushbutton", "IDD_A: IDC_EDIT1 = edittext", "IDD_A: IDC_STATIC = ltext",
          "IDD_A: IDC_LIST1 = control/syslistview32 lvs_report ws_border", "IDD_A: IDC_C = combobox",
          "IDD_A: IDC_L = listbox", "IDD_A: IDC_S = scrollbar", "IDD_A: IDC_STATIC = icon"}},
        {"STYLE, CAPTION, FONT and a style list over several lines",
         "IDD_B DIALOGEX 0, 0, 186, 62\n"
         "STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | \n    WS_CAPTION\n"
         "CAPTION \"About\"\nFONT 8, \"MS Shell Dlg\", 0, 0, 0x1\n"
         "BEGIN\n"
         "    CONTROL         \"\",IDC_LIST,\"SysListView32\",LVS_REPORT | LVS_SINGLESEL | \n"
         "                    WS_BORDER | WS_TABSTOP,7,45,306,122\n"
         "END\n",
         {"IDD_B: IDC_LIST = control/syslistview32 lvs_report lvs_singlesel ws_border ws_tabstop"}},
        {"styles without blanks around '|' are one word",
         "D DIALOG 0,0,1,1\nBEGIN\nCONTROL \"\",IDC_X,\"Button\",WS_CHILD|WS_VISIBLE,BS_PUSHBUTTON,7,7\nEND\n",
         {"D: IDC_X = control/button ws_child|ws_visible"}},
        {"NOT in a style list ends the list after it",
         "D DIALOG 0,0,1,1\nBEGIN\n"
         "CONTROL \"C\",IDC_C,\"Button\",BS_AUTOCHECKBOX | NOT WS_TABSTOP | WS_GROUP,7,7,50,10\n"
         "CONTROL \"C\",IDC_D,\"Button\",BS_AUTOCHECKBOX | NOT\n WS_TABSTOP,7,7,50,10\nEND\n",
         {"D: IDC_C = control/button bs_autocheckbox not", "D: IDC_D = control/button bs_autocheckbox not"}},
        {"CONTROL with an unquoted class",
         "D DIALOG 0,0,1,1\nBEGIN\nCONTROL \"\",IDC_X,WC_LISTVIEW,LVS_REPORT | WS_BORDER,7,7,9,9\nEND\n",
         {"D: IDC_X = wc_listview lvs_report ws_border"}},
        {"a CONTROL class written as a wide string is the quoted class",
         "D DIALOG 0,0,1,1\nBEGIN\nCONTROL \"\",IDC_X,L\"SysListView32\",LVS_REPORT,7,7,9,9\nEND\n",
         {"D: IDC_X = control/syslistview32 lvs_report"}},
        {"doubled quotes and wide texts are skipped whole",
         "D DIALOG 0,0,1,1\nBEGIN\n"
         "LTEXT \"say \"\"hi\"\"\",IDC_A,7,7,9,9\n"
         "LTEXT \"\"\"hi\"\"\",IDC_B,7,7,9,9\n"
         "LTEXT L\"wide, text\",IDC_C,7,7,9,9\n"
         "LTEXT LABEL_TEXT,IDC_D,7,7,9,9\n"
         "END\n",
         {"D: IDC_A = ltext", "D: IDC_B = ltext", "D: IDC_C = ltext", "D: IDC_D = ltext"}},
        {"quoted braces and slashes stay text",
         "D DIALOG 0,0,1,1\nCAPTION \"Main { window }\"\nBEGIN\n"
         "LTEXT \"{\",IDC_A,7,7,9,9\nLTEXT \"a//b\",IDC_B,7,7,9,9\nLTEXT \"GUID = { ... }\",IDC_C,7,7,9,9\nEND\n"
         "E DIALOG 0,0,1,1\nBEGIN\nPUSHBUTTON \"x\",IDC_E,1,1,1,1\nEND\n",
         {"D: IDC_A = ltext", "D: IDC_B = ltext", "D: IDC_C = ltext", "E: IDC_E = pushbutton"}},
        {"braces and BEGIN/END mixed in any letter case",
         "D DIALOG 0,0,1,1 {\n  LTEXT \"a\",IDC_A,1,1,1,1\n}\nE DIALOG 0,0,1,1\nbegin\n"
         "  LTEXT \"b\",IDC_B,1,1,1,1 }\nF DIALOG 0,0,1,1\nBegin\n LTEXT \"c\",IDC_C,1,1,1,1\neNd\n",
         {"D: IDC_A = ltext", "E: IDC_B = ltext", "F: IDC_C = ltext"}},
        {"a statement ending in ')' does not swallow the END",
         "D DIALOG 0,0,1,1\nBEGIN\nCONTROL \"\",IDC_F,\"Static\",SS_BLACKFRAME,7,7,(xc - 14),(yc - 32)\nEND\n"
         "E DIALOG 0,0,1,1\nBEGIN\nPUSHBUTTON \"x\",IDC_E,1,1,1,1\nEND\n",
         {"D: IDC_F = control/static ss_blackframe", "E: IDC_E = pushbutton"}},
        {"tabs separate words", "D\tDIALOG\t0,0,1,1\nBEGIN\n\tPUSHBUTTON\t\"x\",\tIDC_T,\t1,1,1,1\nEND\n",
         {"D: IDC_T = pushbutton"}},
        {"a missing END at the end of the file keeps what was read",
         "D DIALOG 0,0,1,1\nBEGIN\nPUSHBUTTON \"x\",IDC_A,1,1,1,1\nPUSHBUTTON \"y\",IDC_B,1,1,1,1",
         {"D: IDC_A = pushbutton", "D: IDC_B = pushbutton"}},
        {"a header without BEGIN takes no statements", "D DIALOG 0,0,1,1\nPUSHBUTTON \"x\",IDC_A,1,1,1,1\n", {}},
        {"a dialog defined twice keeps the second list",
         "D DIALOG 0,0,1,1\nBEGIN\nPUSHBUTTON \"x\",IDC_A,1,1,1,1\nEND\n"
         "D DIALOGEX 0,0,1,1\nBEGIN\nPUSHBUTTON \"y\",IDC_B,1,1,1,1\nEND\n",
         {"D: IDC_B = pushbutton"}},
        {"dialogs in index order, statements in file order",
         "ZED DIALOG 0,0,1,1\nBEGIN\nLTEXT \"\",IDC_2,1,1,1,1\nLTEXT \"\",IDC_1,1,1,1,1\nEND\n"
         "ALPHA DIALOGEX 0,0,1,1\nBEGIN\nLTEXT \"\",IDC_3,1,1,1,1\nEND\n",
         {"ALPHA: IDC_3 = ltext", "ZED: IDC_2 = ltext", "ZED: IDC_1 = ltext"}},
        {"CR LF line ends leave no carriage return behind",
         "D DIALOG 0,0,1,1\r\nBEGIN\r\nCONTROL \"\",IDC_X,\"Button\",BS_AUTOCHECKBOX |\r\n WS_TABSTOP,1,1\r\nEND\r\n",
         {"D: IDC_X = control/button bs_autocheckbox ws_tabstop"}},
        {"every statement keyword, in any case, and unknown ones",
         "D DIALOG 0,0,1,1\nBEGIN\n"
         "Auto3State \"a\",I1,1,1\nAUTOCHECKBOX \"a\",I2,1,1\nautoradiobutton \"a\",I3,1,1\n"
         "CheckBox \"a\",I4,1,1\nComboBox I5,1,1\nCTEXT \"a\",I6,1,1\nDefPushButton \"a\",I7,1,1\n"
         "EditText I8,1,1\nGROUPBOX \"a\",I9,1,1\nIcon R,I10,1,1\nListBox I11,1,1\nLText \"a\",I12,1,1\n"
         "PushBox \"a\",I13,1,1\nPUSHBUTTON \"a\",I14,1,1\nRadioButton \"a\",I15,1,1\nRTEXT \"a\",I16,1,1\n"
         "ScrollBar I17,1,1\nState3 \"a\",I18,1,1\nMenuItem \"a\",I19\nSLIDER \"a\",I20,1,1\n"
         "LISTBOXES \"a\",I21,1,1\nEND\n",
         {"D: I1 = auto3state", "D: I2 = autocheckbox", "D: I3 = autoradiobutton", "D: I4 = checkbox",
          "D: I5 = combobox", "D: I6 = ctext", "D: I7 = defpushbutton", "D: I8 = edittext", "D: I9 = groupbox",
          "D: I10 = icon", "D: I11 = listbox", "D: I12 = ltext", "D: I13 = pushbox", "D: I14 = pushbutton",
          "D: I15 = radiobutton", "D: I16 = rtext", "D: I17 = scrollbar", "D: I18 = state3", "D: I19 = menuitem",
          "D: I20 = slider", "D: I21 = listboxes"}},
        {"a DIALOG statement inside a block empties the dialog it names, the open one too",
         "E DIALOG 0,0,1,1\nBEGIN\nLTEXT \"\",IDC_E,1,1,1,1\nEND\n"
         "D DIALOG 0,0,1,1\nBEGIN\nLTEXT \"\",IDC_A,1,1,1,1\nDIALOG \"x\",E,1\nLTEXT \"\",IDC_B,1,1,1,1\n"
         "DIALOG \"x\",D,1\nLTEXT \"\",IDC_C,1,1,1,1\nEND\n"
         "M MENU\nBEGIN\nDIALOG \"x\",F\nEND\n",
         {"D: D = dialog", "D: IDC_C = ltext"}},
        {"empty script", "", {}},
    };
    // The check is not fatal, so one failing row does not hide the others, and c.what tells which
    // row it was.
    for (const auto& c : cases) EXPECT_EQ(dialogs_of(c.script), c.expected) << c.what;
}

// Blocks without controls, and text that looks like a header, must not disturb the dialogs.
TEST(parse_resource_text, other_resources_leave_the_dialogs_whole) {
    // What counts is the nesting of blocks. In the stray BEGIN row the inner block's IDC_IN is
    // dropped and its END closes that block only, so IDC_A still belongs to D. In DESIGNINFO the
    // line "D, DIALOG" has the look of a header, yet the real D further down keeps just its own
    // button. A stray END before the first block must not shift the count for the dialog after it.
    const script_case cases[] = {
        {"DESIGNINFO with nested blocks",
         "GUIDELINES DESIGNINFO\nBEGIN\n    D, DIALOG\n    BEGIN\n        LEFTMARGIN, 7\n    END\n"
         "    E, DIALOG\n    BEGIN\n        LEFTMARGIN, 7\n    END\nEND\n"
         "D DIALOG 0,0,1,1\nBEGIN\nPUSHBUTTON \"x\",IDC_A,1,1,1,1\nEND\n",
         {"D: IDC_A = pushbutton"}},
        {"TEXTINCLUDE with doubled quotes and escapes",
         "2 TEXTINCLUDE\nBEGIN\n    \"#include \"\"afxres.h\"\"\\r\\n\"\n    \"\\0\"\nEND\n"
         "3 TEXTINCLUDE\nBEGIN\n    \"Launch dialog box\\r\\n\"\nEND\n"
         "D DIALOG 0,0,1,1\nBEGIN\nPUSHBUTTON \"x\",IDC_A,1,1,1,1\nEND\n",
         {"D: IDC_A = pushbutton"}},
        {"a string-table text on a line of its own",
         "STRINGTABLE\nBEGIN\n    IDS_LAUNCH\n        \"Launch dialog box...\"\n    IDS_OK \"OK\"\nEND\n"
         "D DIALOG 0,0,1,1\nBEGIN\nPUSHBUTTON \"x\",IDC_A,1,1,1,1\nEND\n",
         {"D: IDC_A = pushbutton"}},
        {"unnamed string tables and a version block",
         "STRINGTABLE\nBEGIN\nIDS_A \"a, b\"\nEND\nSTRINGTABLE\n{\nIDS_B \"{\"\n}\n"
         "VS_VERSION_INFO VERSIONINFO\n FILEVERSION 1,0,0,1\nBEGIN\n BLOCK \"StringFileInfo\"\n BEGIN\n"
         "  VALUE \"Comments\", \"dialog\"\n END\nEND\n"
         "D DIALOG 0,0,1,1\nBEGIN\nPUSHBUTTON \"x\",IDC_A,1,1,1,1\nEND\n",
         {"D: IDC_A = pushbutton"}},
        {"a stray BEGIN inside a dialog is balanced by its END",
         "D DIALOG 0,0,1,1\nBEGIN\nBEGIN\nLTEXT \"\",IDC_IN,1,1,1,1\nEND\nLTEXT \"\",IDC_A,1,1,1,1\nEND\n",
         {"D: IDC_A = ltext"}},
        {"a stray END outside every block", "END\nD DIALOG 0,0,1,1\nBEGIN\nLTEXT \"\",IDC_A,1,1,1,1\nEND\n",
         {"D: IDC_A = ltext"}},
    };
    for (const auto& c : cases) EXPECT_EQ(dialogs_of(c.script), c.expected) << c.what;
}

TEST(parse_resource_text, popups_keep_their_items_out_of_the_enclosing_list) {
    // The menus come before the dialog, so a popup block closed at the wrong place would carry
    // over into D. They use both BEGIN/END and braces on one line.
    const std::string menus =
        "IDR_MAIN MENU\nBEGIN\n"
        "    POPUP \"&File\"\n    BEGIN\n        MENUITEM \"&New\\tCtrl+N\", ID_NEW\n"
        "        MENUITEM SEPARATOR\n    END\n"
        "    POPUP \"&Help\" { MENUITEM \"&About\", ID_ABOUT }\n"
        "    MENUITEM \"&Quit\", ID_QUIT\n"
        "END\n"
        "IDR_EX MENUEX\nBEGIN\n    POPUP \"&Edit\", 65535, MFT_STRING\n    BEGIN\n"
        "        MENUITEM \"&Copy\", ID_COPY, MFT_STRING, MFS_ENABLED\n    END\nEND\n";
    const std::string dialog =
        "D DIALOG 0,0,1,1\nBEGIN\nLTEXT \"\",IDC_A,1,1,1,1\n"
        "POPUP \"p\"\nBEGIN\nLTEXT \"\",IDC_IN_POPUP,1,1,1,1\nEND\n"
        "LTEXT \"\",IDC_B,1,1,1,1\nEND\n";
    // The POPUP line is itself a statement of D, listed with a number because it gives no
    // identifier. IDC_IN_POPUP stays out, and IDC_B shows that the list of D is taken up again
    // after the inner END.
    EXPECT_EQ(dialogs_of(menus + dialog), (lines{"D: IDC_A = ltext", "D: 3 = popup", "D: IDC_B = ltext"}));
}

// Only dialogs are read from the index, so only dialogs are kept: one entry per dialog name,
// an empty list for a dialog without controls.
TEST(parse_resource_text, keeps_only_dialog_entries) {
    // "D, DIALOG" inside GUIDELINES must not leave an entry called D, which is why the full list
    // of keys is compared below.
    const resource_index index = parse_resource_text(
        "STRINGTABLE\nBEGIN\n    IDS_A \"Text\"\nEND\n1 TEXTINCLUDE\nBEGIN\n    \"resource.h\\0\"\nEND\n"
        "IDR_ACC ACCELERATORS\nBEGIN\n    VK_F1, ID_HELP, VIRTKEY\nEND\n"
        "GUIDELINES DESIGNINFO\nBEGIN\n    D, DIALOG\n    BEGIN\n        LEFTMARGIN, 7\n    END\nEND\n"
        "IDR_M MENU\nBEGIN\n    MENUITEM \"x\", ID_X\nEND\n"
        "IDD_EMPTY DIALOGEX 0,0,1,1\nBEGIN\nEND\nIDD_FULL DIALOG 0,0,1,1\nBEGIN\nLTEXT \"\",IDC_A,1,1,1,1\nEND\n");
    std::vector<std::string> keys;
    for (const auto& entry : index) keys.push_back(entry.first.name + " " + entry.first.type);
    EXPECT_EQ(keys, (lines{"IDD_EMPTY dialog", "IDD_FULL dialog"}));
    // The empty list, and not "<no entry>", shows that a dialog without controls is still in the
    // index.
    EXPECT_EQ(items_of(index, {"IDD_EMPTY", "dialog"}), lines{});
    EXPECT_EQ(items_of(index, {"IDD_FULL", "dialog"}), lines{"IDC_A = ltext"});
}

TEST(script_dialogs, names_stay_valid_when_the_object_moves_and_dialogs_are_found_by_name) {
    // The dialogs are written in the order Z, A, M, so the expected order can only come from
    // sorting by name. The button's kind is spread over two lines in upper case, so it cannot be a
    // mere slice of this text.
    std::string script = "Z DIALOG 0,0,1,1\nBEGIN\nCONTROL \"\",IDC_LONG_IDENTIFIER_NAME,\"Button\",BS_AUTOCHECKBOX |\n"
                         " WS_TABSTOP,1,1\nEND\nA DIALOG 0,0,1,1\nBEGIN\nLTEXT \"\",IDC_A,1,1,1,1\nEND\n"
                         "M DIALOG 0,0,1,1\nBEGIN\nEND\n";
    formgen::script_dialogs read(std::move(script));
    // From here on only `moved` may be asked; `read` has given up its contents. Names and kinds
    // must still be readable through the new object.
    const formgen::script_dialogs moved(std::move(read));
    std::vector<std::string> found;
    for (const formgen::script_dialog& dialog : moved.dialogs()) {
        found.push_back(std::string(dialog.name()));
        // Identifier and kind are copied into strings of their own for the comparison.
        for (const formgen::dialog_statement statement : dialog)
            found.push_back(std::string(statement.identifier) + " = " + std::string(statement.kind));
    }
    EXPECT_EQ(found, (lines{"A", "IDC_A = ltext", "M", "Z",
                            "IDC_LONG_IDENTIFIER_NAME = control/button bs_autocheckbox ws_tabstop"}));
    // Fatal, because the next lines use the pointer that find returns.
    ASSERT_NE(moved.find("M"), nullptr);
    EXPECT_EQ(moved.find("M")->size(), 0u);
    EXPECT_EQ(moved.find("Z")->name(), "Z");
    // "B" would lie between A and M, and "" before them all, so both a gap in the sorted names and
    // their very start have to give a null pointer.
    EXPECT_EQ(moved.find("B"), nullptr);
    EXPECT_EQ(moved.find(""), nullptr);
}

// Words of every length from 1 to 20 end at the first blank (a space, a tab, a vertical tab,
// a form feed or, between operands, a comma) wherever it falls in the line, and only there: a
// control character that is no blank, and bytes from 0x80 up, are part of the word.
TEST(parse_resource_text, a_word_ends_at_its_first_blank_whatever_its_length) {
    // The last two entries are runs of mixed blanks, which must separate two words just as a
    // single blank does.
    const std::string blanks[] = {" ", ",", "\t", "\v", "\f", ", ", "\t,"};
    // 19 letters and then three odd bytes: a control character and a two-byte UTF-8 letter.
    const std::string letters = "ABCDEFGHIJKLMNOPQRS\x01\xC3\xA9";
    std::string script = "IDD_W DIALOG 0, 0, 1, 1\nBEGIN\n";
    lines expected;
    for (std::size_t length = 1; length <= 20; ++length) {
        for (const std::string& blank : blanks) {
            // The identifier's own bytes: letters, with the odd bytes at its end and in its middle.
            std::string identifier = letters.substr(letters.size() - std::min<std::size_t>(length, 3));
            // Fills up the front with letters: length 5 gives "AB" and the three odd bytes. At
            // length 20 it takes 17 of the 19 letters, so this part stays clear of the odd bytes
            // at the end of `letters`.
            identifier.insert(0, letters.substr(0, length - identifier.size()));
            // Length 8 turns the E at index 4 into the control character. At length 6 the middle
            // byte, index 3, is already that character, so shorter words need no change.
            if (length > 6) identifier[length / 2] = '\x01';
            script += "  EDITTEXT " + identifier + blank + "7" + blank + "7,1,1\n";
            // The same word also stands in quotes as the button's text, so a reader that did not
            // skip the text whole would stop at the wrong copy.
            script += "  PUSHBUTTON \"" + identifier + "\"," + identifier + blank + "1,1,1,1\n";
            expected.push_back("IDD_W: " + identifier + " = edittext");
            expected.push_back("IDD_W: " + identifier + " = pushbutton");
        }
    }
    script += "END\n";
    EXPECT_EQ(dialogs_of(script), expected);
}

TEST(parse_resource_text, very_long_lines_and_many_dialogs) {
    std::string script;
    for (int d = 0; d < 300; ++d) {
        // The caption and the control's text come to 25000 characters, so 300 dialogs make a
        // script of more than 7 MB.
        script += "IDD_" + std::to_string(d) + " DIALOGEX 0,0,1,1\nCAPTION \"" + std::string(5000, 'c') + "\"\nBEGIN\n";
        script += "CONTROL \"" + std::string(20000, 't') + "\",IDC_A,\"Button\",BS_PUSHBUTTON";
        // Each '|' ends its line, so one statement runs over 201 lines and is held together only
        // by the style list going on.
        for (int s = 0; s < 200; ++s) script += " |\n WS_TABSTOP";
        script += ",1,1,1,1\nEND\n";
    }
    const resource_index index = parse_resource_text(script);
    // Repeated styles are all kept: the kind has bs_pushbutton once and ws_tabstop 200 times.
    std::string kind = "control/button bs_pushbutton";
    for (int s = 0; s < 200; ++s) kind += " ws_tabstop";
    int dialogs = 0;
    for (const auto& [resource, items] : index) {
        if (resource.type != "dialog") continue;
        ++dialogs;
        // Fatal, because items[0] is read next and must exist.
        ASSERT_EQ(items.size(), 1u) << resource.name;
        EXPECT_EQ(items[0].name, "IDC_A");
        EXPECT_EQ(items[0].type, kind);
    }
    // Without this count an empty index would pass, as the loop above would check nothing.
    EXPECT_EQ(dialogs, 300);
}

TEST(parse_resource_script, reads_a_file_and_gives_an_empty_index_when_it_cannot) {
    const std::string path = std::string(PROJECT_BINARY_DIR_TEXT) + "/parse_resource_script_test.rc";
    // Binary mode matters: in text mode Windows would write an extra carriage return byte before
    // each line feed and shift the two-byte characters that follow.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // UTF-16 in little-endian order, with its byte order mark and each ASCII character followed by
    // a zero byte. The literal is split after \xFE because a hex escape takes in every hex digit
    // that follows, and the D would become part of it.
    const char utf16_script[] = "\xFF\xFE" "D\0 \0D\0I\0A\0L\0O\0G\0\r\0\n\0{\0\r\0\n\0"
                                "E\0D\0I\0T\0T\0E\0X\0T\0 \0I\0D\0C\0_\0E\0\r\0\n\0}\0";
    // The length is taken from the array, since strlen would stop at the first zero byte. One is
    // subtracted for the literal's own terminator, while the zero byte that belongs to '}' is
    // still written.
    std::fwrite(utf16_script, 1, sizeof utf16_script - 1, file);
    // Closing writes out the buffered bytes, so this has to come before the parser opens the file.
    std::fclose(file);
    EXPECT_EQ(dialog_statements(parse_resource_script(path)), lines{"D: IDC_E = edittext"});
    std::remove(path.c_str());
    // With the file gone the same path gives an empty index, which looks just like a script
    // without dialogs.
    EXPECT_TRUE(parse_resource_script(path).empty());
}

}  // namespace
