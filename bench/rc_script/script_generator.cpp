/*
 * Builds the script in memory by appending fixed blocks to one string, with running numbers as the
 * only variation. After a heading and a TEXTINCLUDE block written once, it repeats a round of
 * eight dialogs, their DESIGNINFO block, a menu and a string table until the requested size is
 * reached. The helpers share no state beyond the string they append to, and nothing random or
 * time-dependent enters the text.
 */
#include "script_generator.hpp"

namespace {

// The number ends the dialog's name and its controls' own identifiers: n = 3 gives IDD_DIALOG_3
// and IDC_NAME_3, while IDC_STATIC, IDOK and IDCANCEL recur in every dialog. Style lists broken
// after a | make one statement span two lines, so a reader cannot take a line for a statement.
void append_dialog(std::string& out, int n) {
    const std::string id = std::to_string(n);
    out += "IDD_DIALOG_" + id + " DIALOGEX 0, 0, 320, 200\n"
           "STYLE DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_CAPTION | \n"
           "    WS_SYSMENU\n"
           "CAPTION \"Settings page " + id + "\"\n"
           "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n"
           "BEGIN\n"
           "    // Name and group\n"
           "    LTEXT           \"&Name:\",IDC_STATIC,7,9,30,8\n"
           "    EDITTEXT        IDC_NAME_" + id + ",40,7,150,14,ES_AUTOHSCROLL\n"
           "    LTEXT           \"&Group:\",IDC_STATIC,7,27,30,8\n"
           "    COMBOBOX        IDC_GROUP_" + id + ",40,25,150,60,CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | \n"
           "                    WS_TABSTOP\n"
           "    CONTROL         \"&Favourite\",IDC_FAVOURITE_" + id + ",\"Button\",BS_AUTOCHECKBOX | \n"
           "                    WS_TABSTOP,200,9,55,10\n"
           "    CONTROL         \"\",IDC_LIST_" + id + ",\"SysListView32\",LVS_REPORT | LVS_SINGLESEL | \n"
           "                    LVS_SHOWSELALWAYS | LVS_ALIGNLEFT | WS_BORDER | WS_TABSTOP,7,45,306,122\n"
           "    CONTROL         \"\",IDC_DATE_" + id + ",\"SysDateTimePick32\",DTS_RIGHTALIGN | WS_TABSTOP,7,170,100,15\n"
           "    CONTROL         \"\",IDC_PROGRESS_" + id + ",\"msctls_progress32\",WS_BORDER,110,170,100,14\n"
           "    GROUPBOX        \"Options\",IDC_STATIC,7,100,150,60\n"
           "    CONTROL         \"&Enabled\",IDC_ENABLED_" + id + ",\"Button\",BS_AUTORADIOBUTTON | WS_GROUP | \n"
           "                    WS_TABSTOP,14,112,60,10\n"
           "    CONTROL         \"&Disabled\",IDC_DISABLED_" + id + ",\"Button\",BS_AUTORADIOBUTTON,14,124,60,10\n"
           "    /* The buttons, as the wizard placed them */\n"
           "    PUSHBUTTON      \"&Add\",IDC_ADD_" + id + ",263,7,50,14\n"
           "    PUSHBUTTON      \"&Remove\",IDC_REMOVE_" + id + ",263,25,50,14,WS_DISABLED\n"
           "    LTEXT           \"No entry selected\",IDC_STATUS_" + id + ",7,177,200,8\n"
           "    DEFPUSHBUTTON   \"OK\",IDOK,209,179,50,14\n"
           "    PUSHBUTTON      \"Cancel\",IDCANCEL,263,179,50,14\n"
           "END\n\n";
}

void append_menu(std::string& out, int n) {
    const std::string id = std::to_string(n);
    out += "IDR_MENU_" + id + " MENU\n"
           "BEGIN\n"
           "    POPUP \"&File\"\n"
           "    BEGIN\n"
           "        MENUITEM \"&New\\tCtrl+N\",               ID_FILE_NEW_" + id + "\n"
           "        MENUITEM \"&Open...\\tCtrl+O\",           ID_FILE_OPEN_" + id + "\n"
           "        MENUITEM SEPARATOR\n"
           "        MENUITEM \"E&xit\",                       ID_FILE_EXIT_" + id + "\n"
           "    END\n"
           "    POPUP \"&Help\"\n"
           "    BEGIN\n"
           "        MENUITEM \"&About...\",                   ID_HELP_ABOUT_" + id + "\n"
           "    END\n"
           "END\n\n";
}

// Doubled quotes are how a resource script writes a quote inside a string, and the brace has no
// partner: a reader that ended the string early or counted braces inside it would lose its place.
void append_string_table(std::string& out, int n) {
    const std::string id = std::to_string(n);
    out += "STRINGTABLE\nBEGIN\n";
    for (int i = 0; i < 6; ++i) {
        out += "    IDS_TEXT_" + id + "_" + std::to_string(i) + "          \"Message text number " +
               std::to_string(i) + ", with \"\"quotes\"\" and a brace {\"\n";
    }
    out += "END\n\n";
}

// Takes the same numbers as the dialogs before it, so first = 8 and count = 8 name IDD_DIALOG_8 to
// IDD_DIALOG_15 a second time, here as margin entries and not as dialogs.
void append_design_info(std::string& out, int first, int count) {
    out += "#ifdef APSTUDIO_INVOKED\nGUIDELINES DESIGNINFO\nBEGIN\n";
    for (int n = first; n < first + count; ++n) {
        out += "    IDD_DIALOG_" + std::to_string(n) + ", DIALOG\n    BEGIN\n        LEFTMARGIN, 7\n"
               "        RIGHTMARGIN, 313\n        TOPMARGIN, 7\n        BOTTOMMARGIN, 193\n    END\n\n";
    }
    out += "END\n#endif    // APSTUDIO_INVOKED\n\n";
}

// The escapes are doubled, so the script gets a backslash and a zero, not a NUL character, which
// would end the append of this array early.
const char text_includes[] =
    "#ifdef APSTUDIO_INVOKED\n"
    "/////////////////////////////////////////////////////////////////////////////\n"
    "//\n// TEXTINCLUDE\n//\n\n"
    "1 TEXTINCLUDE\nBEGIN\n    \"resource.h\\0\"\nEND\n\n"
    "2 TEXTINCLUDE\nBEGIN\n    \"#include \"\"afxres.h\"\"\\r\\n\"\n    \"\\0\"\nEND\n\n"
    "3 TEXTINCLUDE\nBEGIN\n    \"\\r\\n\"\n    \"\\0\"\nEND\n\n"
    "#endif    // APSTUDIO_INVOKED\n\n";

}  // namespace

std::string generate_resource_script(std::size_t size) {
    std::string out;
    out.reserve(size + 4096);
    out += "// Microsoft Visual C++ generated resource script.\n//\n#include \"resource.h\"\n\n";
    out += text_includes;
    int n = 0;
    // Tested only between rounds, so the last round is always complete and the result may exceed
    // size by up to one round; size 0 gives just the heading and the TEXTINCLUDE block.
    while (out.size() < size) {
        out += "/////////////////////////////////////////////////////////////////////////////\n//\n// Dialog\n//\n\n";
        for (int i = 0; i < 8; ++i) append_dialog(out, n + i);
        append_design_info(out, n, 8);
        // The menu and the string table take the round's first number, so theirs run 0, 8, 16 and
        // stay unique.
        append_menu(out, n);
        append_string_table(out, n);
        // Must equal the dialog count of the round, or names would repeat or leave gaps.
        n += 8;
    }
    return out;
}
