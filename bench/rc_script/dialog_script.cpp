/*
 * Builds the text of a Windows resource script out of random dialogs, menus and string tables,
 * either with symbolic names or with plain numbers. A writer object appends group after group to
 * one string: the dialog step picks statement kinds from a weighted table, and a shared helper
 * pads and wraps each control statement. Identifiers pass through one function that records name
 * and value and returns the spelling the chosen form needs; the record becomes the header once the
 * last group is written. The two forms match only because each run takes the same draws in the
 * same order from the same seed, so no draw may depend on the form.
 */
#include "dialog_script.hpp"

#include <cstdio>
#include <map>
#include <vector>

namespace bench {

namespace {

// Window and control styles with their <winuser.h>/<commctrl.h> values.
struct style {
    // Spelling used in the as-written form; the preprocessed form prints the value instead.
    const char* name;
    unsigned long value;
};

// Name and number sit in one entry, so the two forms of a script cannot drift apart, and no
// Windows header is needed to build the generator. A style with value 0, such as BS_PUSHBUTTON, is
// still printed, as 0x00000000L.
constexpr style ws_child{"WS_CHILD", 0x40000000}, ws_visible{"WS_VISIBLE", 0x10000000},
    ws_tabstop{"WS_TABSTOP", 0x00010000}, ws_group{"WS_GROUP", 0x00020000}, ws_border{"WS_BORDER", 0x00800000},
    ws_vscroll{"WS_VSCROLL", 0x00200000}, ws_hscroll{"WS_HSCROLL", 0x00100000},
    ws_disabled{"WS_DISABLED", 0x08000000}, ws_popup{"WS_POPUP", 0x80000000},
    ws_caption{"WS_CAPTION", 0x00C00000}, ws_sysmenu{"WS_SYSMENU", 0x00080000},
    ws_thickframe{"WS_THICKFRAME", 0x00040000}, ds_setfont{"DS_SETFONT", 0x40}, ds_modalframe{"DS_MODALFRAME", 0x80},
    ds_fixedsys{"DS_FIXEDSYS", 0x8}, ds_center{"DS_CENTER", 0x800}, ds_control{"DS_CONTROL", 0x400},
    es_autohscroll{"ES_AUTOHSCROLL", 0x80}, es_autovscroll{"ES_AUTOVSCROLL", 0x40}, es_multiline{"ES_MULTILINE", 0x4},
    es_readonly{"ES_READONLY", 0x800}, es_number{"ES_NUMBER", 0x2000}, es_wantreturn{"ES_WANTRETURN", 0x1000},
    bs_autocheckbox{"BS_AUTOCHECKBOX", 0x3}, bs_autoradiobutton{"BS_AUTORADIOBUTTON", 0x9},
    bs_auto3state{"BS_AUTO3STATE", 0x6}, bs_pushbutton{"BS_PUSHBUTTON", 0x0}, bs_bitmap{"BS_BITMAP", 0x80},
    cbs_dropdown{"CBS_DROPDOWN", 0x2}, cbs_dropdownlist{"CBS_DROPDOWNLIST", 0x3}, cbs_sort{"CBS_SORT", 0x100},
    lbs_sort{"LBS_SORT", 0x2}, lbs_notify{"LBS_NOTIFY", 0x1}, lbs_nointegralheight{"LBS_NOINTEGRALHEIGHT", 0x100},
    lvs_report{"LVS_REPORT", 0x1}, lvs_singlesel{"LVS_SINGLESEL", 0x4}, lvs_showselalways{"LVS_SHOWSELALWAYS", 0x8},
    lvs_alignleft{"LVS_ALIGNLEFT", 0x800}, tvs_hasbuttons{"TVS_HASBUTTONS", 0x1}, tvs_haslines{"TVS_HASLINES", 0x2},
    tvs_linesatroot{"TVS_LINESATROOT", 0x4}, tvs_showselalways{"TVS_SHOWSELALWAYS", 0x20},
    tbs_autoticks{"TBS_AUTOTICKS", 0x1}, tbs_both{"TBS_BOTH", 0x8}, uds_setbuddyint{"UDS_SETBUDDYINT", 0x2},
    uds_alignright{"UDS_ALIGNRIGHT", 0x4}, uds_autobuddy{"UDS_AUTOBUDDY", 0x10}, uds_arrowkeys{"UDS_ARROWKEYS", 0x20},
    dts_rightalign{"DTS_RIGHTALIGN", 0x20}, dts_updown{"DTS_UPDOWN", 0x1}, ss_etchedhorz{"SS_ETCHEDHORZ", 0x10},
    ss_sunken{"SS_SUNKEN", 0x1000}, ss_bitmap{"SS_BITMAP", 0xE}, ss_centerimage{"SS_CENTERIMAGE", 0x200},
    pbs_smooth{"PBS_SMOOTH", 0x1}, tcs_multiline{"TCS_MULTILINE", 0x200};

using styles = std::vector<style>;

// One kind of statement the dialog editor writes.
enum class shape { text_first, identifier_first, control };

// The form decides the operand order in control(): text first is text, identifier, place, styles;
// identifier first is the same without the text; CONTROL is text, identifier, class, styles,
// place. A kind of the control form must have a window class and at least one style, because
// control() writes both without checking. Texts left out are null pointers and only matter to the
// forms that print a text.
struct statement_kind {
    shape form;
    const char* keyword;      // LTEXT, EDITTEXT, CONTROL, ...
    const char* window_class; // CONTROL only
    const char* name_stem;    // IDC_<stem><n>; nullptr: IDC_STATIC
    const char* texts[3];
    styles style_list;
    int width, height;
};

// The entries hold vectors, so the table is filled during the program's start-up; a generator call
// from another file's static initializer could find it still empty. Texts go into the script
// between quotes as they stand, so a quote in a new one must be doubled, and " | " must be kept
// out because statement_line() would take it for a place to break.
const statement_kind kinds[] = {
    {shape::text_first, "LTEXT", nullptr, nullptr, {"&Name:", "Folder:", "Description of the setting:"}, {}, 60, 8},
    {shape::text_first, "LTEXT", nullptr, "STATUS", {"No entry selected", "Ready", "Static"}, {}, 200, 8},
    {shape::text_first, "RTEXT", nullptr, nullptr, {"Size:", "Count:", "Total:"}, {}, 40, 8},
    {shape::text_first, "CTEXT", nullptr, "TITLE", {"Welcome", "Step 1 of 3", "Summary"}, {ss_sunken}, 120, 10},
    {shape::identifier_first, "EDITTEXT", nullptr, "EDIT", {}, {es_autohscroll}, 150, 14},
    {shape::identifier_first, "EDITTEXT", nullptr, "COUNT", {}, {es_autohscroll, es_number}, 40, 14},
    {shape::identifier_first, "EDITTEXT", nullptr, "NOTES",
     {}, {es_multiline, es_autovscroll, es_wantreturn, ws_vscroll}, 200, 60},
    {shape::identifier_first, "COMBOBOX", nullptr, "COMBO", {}, {cbs_dropdownlist, cbs_sort, ws_vscroll, ws_tabstop}, 150, 60},
    {shape::identifier_first, "COMBOBOX", nullptr, "NAMES", {}, {cbs_dropdown, ws_vscroll, ws_tabstop}, 150, 60},
    {shape::identifier_first, "LISTBOX", nullptr, "LIST",
     {}, {lbs_sort, lbs_notify, lbs_nointegralheight, ws_vscroll, ws_tabstop}, 120, 80},
    {shape::text_first, "PUSHBUTTON", nullptr, "BUTTON", {"&Add", "&Remove", "&Browse..."}, {}, 50, 14},
    {shape::text_first, "PUSHBUTTON", nullptr, "APPLY", {"&Apply", "&Defaults", "&Help"}, {ws_disabled}, 50, 14},
    {shape::text_first, "GROUPBOX", nullptr, nullptr, {"Options", "Appearance", "Advanced"}, {}, 150, 60},
    {shape::text_first, "AUTOCHECKBOX", nullptr, "CHECK", {"&Show hidden files", "Wrap lines", "Beep"}, {ws_tabstop}, 100, 10},
    {shape::control, "CONTROL", "Button", "FAVOURITE", {"&Favourite", "Read &only", "&Remember"},
     {bs_autocheckbox, ws_tabstop}, 80, 10},
    {shape::control, "CONTROL", "Button", "OPTION", {"&Enabled", "&Disabled", "&Automatic"},
     {bs_autoradiobutton, ws_group, ws_tabstop}, 60, 10},
    {shape::control, "CONTROL", "Button", "STATE", {"&Mixed", "Partly", "Three states"}, {bs_auto3state, ws_tabstop}, 60, 10},
    {shape::control, "CONTROL", "SysListView32", "LIST",
     {"", "", "List1"}, {lvs_report, lvs_singlesel, lvs_showselalways, lvs_alignleft, ws_border, ws_tabstop}, 306, 122},
    {shape::control, "CONTROL", "SysTreeView32", "TREE",
     {"", "", "Tree1"}, {tvs_hasbuttons, tvs_haslines, tvs_linesatroot, tvs_showselalways, ws_border, ws_hscroll, ws_tabstop},
     150, 120},
    {shape::control, "CONTROL", "msctls_trackbar32", "SLIDER", {"", "", "Slider1"}, {tbs_autoticks, tbs_both, ws_tabstop}, 100, 15},
    {shape::control, "CONTROL", "msctls_updown32", "SPIN",
     {"", "", "Spin1"}, {uds_setbuddyint, uds_alignright, uds_autobuddy, uds_arrowkeys}, 11, 14},
    {shape::control, "CONTROL", "SysDateTimePick32", "DATE", {"", "", "DateTimePicker1"}, {dts_rightalign, ws_tabstop}, 100, 15},
    {shape::control, "CONTROL", "SysDateTimePick32", "TIME", {"", "", ""}, {dts_rightalign, dts_updown, ws_tabstop}, 100, 15},
    {shape::control, "CONTROL", "msctls_progress32", "PROGRESS", {"", "", "Progress1"}, {pbs_smooth, ws_border}, 100, 14},
    {shape::control, "CONTROL", "Static", nullptr, {"", "", ""}, {ss_etchedhorz}, 300, 1},
    {shape::control, "CONTROL", "Static", "PICTURE", {"", "", ""}, {ss_bitmap, ss_centerimage}, 40, 40},
    {shape::control, "CONTROL", "SysTabControl32", "TABS", {"", "", "Tab1"}, {tcs_multiline}, 300, 150},
    {shape::control, "CONTROL", "RichEdit20W", "RICH",
     {"", "", ""}, {es_multiline, es_autovscroll, es_readonly, ws_border, ws_vscroll, ws_tabstop}, 300, 80},
    {shape::control, "CONTROL", "Edit", "MEMO", {"", "", ""}, {es_multiline, es_wantreturn, ws_border, ws_vscroll}, 200, 50},
    {shape::control, "CONTROL", "Button", "PICK", {"...", ">>", "&Pick"}, {bs_pushbutton, bs_bitmap, ws_tabstop}, 14, 14},
};

// How often each kind appears, per thousand (texts and edits most, rare controls least).
constexpr int weights[] = {170, 40, 20, 10, 110, 25, 10, 45, 15, 20, 70, 15, 45, 25, 45,
                           35, 5, 15, 10, 10, 10, 10, 5, 10, 20, 5, 5, 5, 5, 5};
// Weights and kinds are paired by index. This catches a missing or extra entry but not a changed
// order, so move an entry in both tables together.
static_assert(sizeof weights / sizeof weights[0] == sizeof kinds / sizeof kinds[0]);

// A 32-bit xorshift generator with its whole state in one number. Starting from 1, the first step
// gives 270369, so a first below(200) returns 169.
class random_numbers {
public:
    // Zero would stay zero through every shift and xor, so it is replaced by 1; seeds 0 and 1
    // therefore give the same script.
    explicit random_numbers(std::uint32_t seed) : state_(seed ? seed : 1) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // n must be greater than zero, since it is the divisor; the result runs from 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t state_;
};

// Eight digits and the L suffix, 11 characters in all: 0x40 becomes 0x00000040L. The buffer has
// room for that and the terminating zero.
std::string hex_value(unsigned long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lXL", value);
    return text;
}

// Meant for one script per object: the random state and the recorded symbols carry on from one
// call of make() to the next, so a second call would give other dialogs and a header that also
// lists the first script's symbols.
class script_writer {
public:
    script_writer(script_form form, std::uint32_t seed) : form_(form), random_(seed) {}

    // Groups of eight dialogs, a menu and a string table, until the script has `size` bytes or
    // `groups` groups (when not 0).
    generated_script make(std::size_t size, int groups) {
        generated_script result;
        std::string& out = result.script;
        out.reserve(size + 64 * 1024);
        if (written()) {
            out += "// Microsoft Visual C++ generated resource script.\n//\n#include \"resource.h\"\n\n"
                   "#define APSTUDIO_READONLY_SYMBOLS\n#undef APSTUDIO_READONLY_SYMBOLS\n\n";
            out += text_includes;
        } else {
            // A line marker of the kind a preprocessor leaves at the top of its output.
            out += "# 1 \"dialogs.rc\"\n";
        }
        int first = 0;
        // The size is tested only between groups, so a script ends with a whole group and usually
        // runs past the size. With both arguments 0 the size test fails at once and no group is
        // written.
        while (groups ? first < groups * 8 : out.size() < size) {
            const int count = 8;
            if (written()) out += "/////////////////////////////////////////////////////////////////////////////\n//\n// Dialog\n//\n\n";
            for (int i = 0; i < count; ++i) result.statements += dialog(out, first + i);
            if (written()) design_info(out, first, count);
            menu(out, first);
            string_table(out, first);
            first += count;
        }
        result.dialogs = static_cast<std::size_t>(first);
        // Has to follow the loop, because the symbols are collected while the groups are written.
        if (written()) result.header = header();
        return result;
    }

private:
    bool written() const { return form_ == script_form::as_written; }

    // A symbol of the resource header: the name as written, its value when preprocessed.
    std::string symbol(const std::string& name, int value) {
        // emplace keeps the first value recorded for a name, so a name shared by many dialogs is
        // defined once. Callers must derive the value from the name alone, or the numbers of the
        // preprocessed form would differ from the header's.
        defines_.emplace(name, value);
        return written() ? name : std::to_string(value);
    }

    // Returns an empty string for an empty list; control() then leaves out the comma in front of
    // it.
    std::string style_list(const styles& list) {
        std::string text;
        for (const style& s : list) {
            if (!text.empty()) text += " | ";
            text += written() ? std::string(s.name) : hex_value(s.value);
        }
        return text;
    }

    // Writes a statement as the dialog editor does: padded keyword, operands joined by commas,
    // and a style list that does not fit broken after a "|" onto an indented line.
    static void statement_line(std::string& out, const char* keyword, const std::string& operands) {
        std::string line = "    ";
        line += keyword;
        while (line.size() < 20) line += ' ';
        line += operands;
        constexpr std::size_t width = 86;
        while (line.size() > width) {
            // Looks for the last separator that starts at or before column 86. The cut comes after
            // its three characters, so a line can reach 89.
            const std::size_t bar = line.rfind(" | ", width);
            // The limit of 24 makes the loop end: each pass removes at least 27 characters and
            // puts back 20 spaces of indent, so the rest gets shorter every time. A long line
            // without a usable separator is written as it is.
            if (bar == std::string::npos || bar < 24) break;
            out.append(line, 0, bar + 3);
            out += "\n";
            line = std::string(20, ' ') + line.substr(bar + 3);
        }
        out += line;
        out += '\n';
    }

    // Writes one dialog and returns its number of statements, including the OK and Cancel buttons
    // added at the end. Besides those it has 3 to 39 controls: 3, plus 0 to 7, plus 0 to 29 more
    // in about one dialog of four.
    std::size_t dialog(std::string& out, int n) {
        const std::string id = std::to_string(n);
        const std::string name = "IDD_PAGE_" + id;
        const int width = 200 + random_.below(200);
        const int height = 100 + random_.below(200);
        const bool ex = random_.below(10) != 0;
        // The number follows from the dialog's index: dialog 5 is IDD_PAGE_5 with value 105.
        // Values start again at 100 after 30000 dialogs.
        out += symbol(name, 100 + n % 30000) + (ex ? " DIALOGEX 0, 0, " : " DIALOG 0, 0, ") + std::to_string(width) +
               ", " + std::to_string(height) + "\n";
        const bool child = random_.below(3) == 0;
        const styles dialog_styles =
            child ? styles{ds_setfont, ds_fixedsys, ds_control, ws_child, ws_visible}
                  : styles{ds_setfont, ds_modalframe, ds_fixedsys, ds_center, ws_popup, ws_caption, ws_sysmenu, ws_thickframe};
        std::string style_text = "STYLE " + style_list(dialog_styles);
        // One break is enough to mimic the editor here. A separator is always found: the child
        // styles take 67 characters by name and stay on one line, but 73 as numbers, and the popup
        // styles are over the limit in both forms.
        if (style_text.size() > 70) {
            const std::size_t bar = style_text.rfind(" | ", 70);
            style_text.replace(bar, 3, " | \n    ");
        }
        out += style_text + "\n";
        if (!child) out += "CAPTION \"Settings page " + id + "\"\n";
        // Weight, italic and character set are operands that only DIALOGEX accepts in FONT, so a
        // plain DIALOG gets the short form.
        out += ex ? "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n" : "FONT 8, \"MS Sans Serif\"\n";
        out += "BEGIN\n";
        // 3 to 40 statements, most dialogs small.
        const int count = 3 + random_.below(8) + (random_.below(4) == 0 ? random_.below(30) : 0);
        // Rows are 12 units apart whatever the height of the control or the dialog, so controls
        // may overlap and the 39th stands at 7 + 38 * 12 = 463.
        int y = 7;
        for (int i = 0; i < count; ++i) {
            // The draw stands before the test of the form on purpose. Swapped, the preprocessed
            // run would skip the draw and every later choice would differ between the two forms.
            if (random_.below(25) == 0 && written()) out += "    // " + std::string(i % 2 ? "Buttons" : "Name and group") + "\n";
            control(out, pick_kind(), n, i, y);
            y += 12;
        }
        // Draws first and tests the form second, for the same reason as in the loop above.
        if (random_.below(20) == 0 && written()) out += "    /* The buttons, as the wizard placed them */\n";
        // Both buttons are placed from the right and bottom edges. In a dialog 369 wide, OK starts
        // at 259 and Cancel at 312, which leaves 3 units between them and 7 to the edge; 14 units
        // of height from height - 21 leave 7 below.
        statement_line(out, "DEFPUSHBUTTON", "\"OK\"," + symbol("IDOK", 1) + "," + std::to_string(width - 110) + "," +
                                                 std::to_string(height - 21) + ",50,14");
        statement_line(out, "PUSHBUTTON", "\"Cancel\"," + symbol("IDCANCEL", 2) + "," + std::to_string(width - 57) + "," +
                                              std::to_string(height - 21) + ",50,14");
        out += "END\n\n";
        return static_cast<std::size_t>(count) + 2;
    }

    // Walks the table, taking each weight off the draw until the rest fits. A draw of 200 fails
    // against 170, leaves 30, and 30 is below 40, so the second kind is chosen.
    const statement_kind& pick_kind() {
        int r = random_.below(1000);
        for (std::size_t k = 0; k < sizeof kinds / sizeof kinds[0]; ++k) {
            if (r < weights[k]) return kinds[k];
            r -= weights[k];
        }
        // The weights add up to 820, so draws from 820 to 999 end here. The first kind, the plain
        // LTEXT label, thus comes up about 350 times in a thousand rather than 170.
        return kinds[0];
    }

    void control(std::string& out, const statement_kind& kind, int dialog_number, int index, int y) {
        // Identifiers: unique per dialog mostly, some shared by many dialogs (IDC_EDIT1).
        std::string identifier;
        if (!kind.name_stem) {
            identifier = symbol("IDC_STATIC", -1);
        } else if (random_.below(3) == 0) {
            // Name and value both come from the index modulo 4, so they always agree: index 5
            // gives the suffix 2 and the value 1001. Controls 1 and 5 of one dialog can end up
            // with the same identifier.
            identifier = symbol(std::string("IDC_") + kind.name_stem + std::to_string(index % 4 + 1), 1000 + index % 4);
        } else {
            // Each dialog has 40 numbers to itself, enough for its at most 39 controls: control 5
            // of dialog 3 gets 2125. After 1500 dialogs the numbers start again at 2000, while the
            // names stay distinct.
            identifier = symbol(std::string("IDC_") + kind.name_stem + "_" + std::to_string(dialog_number) + "_" +
                                    std::to_string(index),
                                2000 + (dialog_number * 40 + index) % 60000);
        }
        const int x = 7 + random_.below(150);
        const std::string place = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(kind.width) + "," +
                                  std::to_string(kind.height);
        // Drawn for every kind, even those that print no text; a null entry becomes an empty
        // quoted string.
        const char* const written_text = kind.texts[random_.below(3)];
        const std::string text = std::string("\"") + (written_text ? written_text : "") + "\"";
        const std::string list = style_list(kind.style_list);
        switch (kind.form) {
        case shape::text_first:
            statement_line(out, kind.keyword, text + "," + identifier + "," + place + (list.empty() ? "" : "," + list));
            break;
        case shape::identifier_first:
            statement_line(out, kind.keyword, identifier + "," + place + (list.empty() ? "" : "," + list));
            break;
        case shape::control:
            statement_line(out, kind.keyword,
                           text + "," + identifier + ",\"" + kind.window_class + "\"," + list + "," + place);
            break;
        }
    }

    // Writes the dialog names directly, without symbol(), because dialog() has already recorded
    // them. The block stands inside an #ifdef, so it is called only for the as-written form.
    void design_info(std::string& out, int first, int count) {
        out += "\n/////////////////////////////////////////////////////////////////////////////\n//\n// DESIGNINFO\n//\n\n"
               "#ifdef APSTUDIO_INVOKED\nGUIDELINES DESIGNINFO\nBEGIN\n";
        for (int n = first; n < first + count; ++n) {
            out += "    IDD_PAGE_" + std::to_string(n) + ", DIALOG\n    BEGIN\n        LEFTMARGIN, 7\n"
                   "        RIGHTMARGIN, 313\n        TOPMARGIN, 7\n        BOTTOMMARGIN, 193\n    END\n\n";
        }
        out += "END\n#endif    // APSTUDIO_INVOKED\n\n";
    }

    // Called once per group with the index of its first dialog, so the names go IDR_MENU_0,
    // IDR_MENU_8 and so on. The division comes before the remainder: index 16 gives 20002. The New
    // commands stay within 30000 to 34999 and the Open commands within 35000 to 39999, so they
    // never meet.
    void menu(std::string& out, int n) {
        const std::string id = std::to_string(n);
        out += symbol("IDR_MENU_" + id, 20000 + n / 8 % 40000) + " MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n";
        out += "        MENUITEM \"&New\\tCtrl+N\",               " + symbol("ID_FILE_NEW_" + id, 30000 + n % 5000) + "\n";
        out += "        MENUITEM \"&Open...\\tCtrl+O\",           " + symbol("ID_FILE_OPEN_" + id, 35000 + n % 5000) + "\n";
        out += "        MENUITEM SEPARATOR\n";
        out += "        MENUITEM \"E&xit\",                       " + symbol("ID_APP_EXIT", 57665) + "\n    END\n";
        out += "    POPUP \"&Help\"\n    BEGIN\n";
        out += "        MENUITEM \"&About...\",                   " + symbol("ID_APP_ABOUT", 57664) + "\n    END\nEND\n\n";
    }

    // The index goes up by 8 per group, so half of it leaves exactly four numbers for the four
    // strings: group 0 takes 40000 to 40003, group 8 takes 40004 to 40007. The lone brace in the
    // text must not be read as the start of a block, which a brace outside quotes would be.
    void string_table(std::string& out, int n) {
        out += "STRINGTABLE\nBEGIN\n";
        for (int i = 0; i < 4; ++i) {
            out += "    " + symbol("IDS_TEXT_" + std::to_string(n) + "_" + std::to_string(i), 40000 + (n / 2 + i) % 24000) +
                   "          \"Message text number " + std::to_string(i) + ", with \"\"quotes\"\" and a brace {\"\n";
        }
        out += "END\n\n";
    }

    // Recorded symbols come out sorted by name, since they are kept in a map. Styles are repeated
    // for each kind that uses them; the #ifndef lets the first definition stand, or the one from a
    // platform header included earlier.
    std::string header() const {
        std::string text = "// Symbols of the generated dialogs, and the platform's styles they use.\n";
        for (const auto& [name, value] : defines_) text += "#define " + name + " " + std::to_string(value) + "\n";
        for (const statement_kind& kind : kinds)
            for (const style& s : kind.style_list) text += "#ifndef " + std::string(s.name) + "\n#define " + s.name + " " + hex_value(s.value) + "\n#endif\n";
        // These are the styles dialog() uses for the dialog itself, which the table of kinds does
        // not cover in full. A style added there has to be added here too.
        for (const style& s : {ws_child, ws_visible, ws_popup, ws_caption, ws_sysmenu, ws_thickframe, ds_setfont,
                               ds_modalframe, ds_fixedsys, ds_center, ds_control})
            text += "#ifndef " + std::string(s.name) + "\n#define " + s.name + " " + hex_value(s.value) + "\n#endif\n";
        return text;
    }

    static constexpr const char* text_includes =
        "#ifdef APSTUDIO_INVOKED\n"
        "/////////////////////////////////////////////////////////////////////////////\n"
        "//\n// TEXTINCLUDE\n//\n\n"
        "1 TEXTINCLUDE\nBEGIN\n    \"resource.h\\0\"\nEND\n\n"
        "2 TEXTINCLUDE\nBEGIN\n    \"#include \"\"winres.h\"\"\\r\\n\"\n    \"\\0\"\nEND\n\n"
        "3 TEXTINCLUDE\nBEGIN\n    \"\\r\\n\"\n    \"\\0\"\nEND\n\n"
        "#endif    // APSTUDIO_INVOKED\n\n";

    script_form form_;
    random_numbers random_;
    std::map<std::string, int> defines_;
};

}  // namespace

generated_script generate_dialog_script(std::size_t size, script_form form, std::uint32_t seed) {
    // Both forms draw the same random numbers, so the same count of groups gives the same
    // dialogs; the count is the one that makes the as-written form `size` bytes long.
    generated_script written = script_writer(script_form::as_written, seed).make(size, 0);
    if (form == script_form::as_written) return written;
    // The as-written script is always generated first, just to learn the number of groups; the
    // division is exact because each group has eight dialogs. If the size is so small that no
    // group was written, this passes 0 groups and size 0, which again gives none.
    return script_writer(form, seed).make(0, static_cast<int>(written.dialogs / 8));
}

}  // namespace bench
