// Loading a resource script with what it includes: resource files followed in place (once
// each, loops ended), the script's own quoted headers listed, identifier values read.
#include "formgen/codegen/script_files.hpp"

#include "codegen/scratch_folder.hpp"
#include "formgen/rc_script/parser.hpp"

#include <gtest/gtest.h>

namespace formgen {
namespace {

using test_support::scratch_folder;

// Gives "name:size" for each dialog the parser finds, the size being 1 for the one-button dialogs
// made by dialog(). The order is that of the parser's result, not of the script.
std::vector<std::string> dialogs_of(const loaded_script& script) {
    std::vector<std::string> names;
    for (const auto& entry : parse_resource_text(script.text))
        if (entry.first.type == "dialog") names.push_back(entry.first.name + ":" + std::to_string(entry.second.size()));
    return names;
}

// The smallest dialog with one control. It ends in a line feed so that an #include joined on after
// it starts its own line.
std::string dialog(const std::string& name, const std::string& control) {
    return name + " DIALOGEX 0, 0, 100, 50\nBEGIN\n    PUSHBUTTON \"B\", " + control + ", 1, 1, 20, 10\nEND\n";
}

TEST(load_script, follows_included_resource_files_relative_to_the_including_file_once_each) {
    scratch_folder folder("script_files_follow");
    // main.rc -> dialogs/pages.rc -> (its own folder) page2.dlg and back to ../main.rc and to
    // itself; main.rc -> res\app.rc2 (backslashes) and dialogs/pages.rc a second time.
    const std::string main = folder.write(
        "main.rc",
        "#include \"resource.h\"\n#include <windows.h>\n#include \"afxres.h\"\n" + dialog("IDD_MAIN", "IDC_A") +
            "#include \"dialogs/pages.rc\"\n# include \"res\\\\app.rc2\" // extra resources\n"
            "#include \"dialogs/pages.rc\"\n#include \"missing.rc\"\n");
    // This header includes itself and a second header, so the loader has to end loops among
    // headers as well as among resource files.
    folder.write("resource.h", "#define IDD_MAIN 100\n#include \"shared/ids.h\"\n#include \"resource.h\"\n");
    folder.write("shared/ids.h", "#define IDC_A 1000 // the first\n#define IDC_B (IDC_A + 1)\n");
    // The names here are relative to dialogs/, not to main.rc: "pages.h" has to be found as
    // dialogs/pages.h.
    folder.write("dialogs/pages.rc", "#include \"pages.h\"\n" + dialog("IDD_PAGE1", "IDC_B") +
                                         "#include \"page2.dlg\"\n#include \"../main.rc\"\n#include \"pages.rc\"\n");
    folder.write("dialogs/pages.h", "#define IDD_PAGE1 200\n");
    // IDD_PAGE2 is defined in a resource file and in no header, which is what place_of is asked
    // about below.
    folder.write("dialogs/page2.dlg", "#define IDD_PAGE2 300\n" + dialog("IDD_PAGE2", "IDC_A"));
    // main.rc names this file with a doubled backslash, a space after the "#" and a comment behind
    // the name; it has to be found all the same.
    folder.write("res/app.rc2", dialog("IDD_EXTRA", "IDC_A"));

    loaded_script script;
    ASSERT_TRUE(load_script(main, script));
    // IDD_EXTRA comes first although its file is included last: the dialogs are in name order.
    // IDD_PAGE1 appears once, though pages.rc is included twice by main.rc and once by itself.
    EXPECT_EQ(dialogs_of(script), (std::vector<std::string>{"IDD_EXTRA:1", "IDD_MAIN:1", "IDD_PAGE1:1",
                                                            "IDD_PAGE2:1"}));
    // Files are listed in the order they are first reached, each one's own includes before the
    // next file: shared/ids.h comes before dialogs/pages.rc. The main script and missing.rc are
    // not in the list.
    EXPECT_EQ(script.files, (std::vector<std::string>{folder.path() + "/resource.h", folder.path() + "/shared/ids.h",
                                                      folder.path() + "/dialogs/pages.rc",
                                                      folder.path() + "/dialogs/pages.h",
                                                      folder.path() + "/dialogs/page2.dlg",
                                                      folder.path() + "/res/app.rc2"}));
    // Only headers that a resource file includes directly count here. shared/ids.h, reached
    // through resource.h, is in files alone, and neither windows.h nor afxres.h is listed.
    ASSERT_EQ(script.headers.size(), 2u);
    EXPECT_EQ(script.headers[0].written, "resource.h");
    EXPECT_EQ(script.headers[0].path, folder.path() + "/resource.h");
    EXPECT_EQ(script.headers[1].written, "pages.h");
    EXPECT_EQ(script.headers[1].path, folder.path() + "/dialogs/pages.h");
    // Neither afxres.h nor missing.rc, both absent from the folder, makes the headers incomplete.
    EXPECT_TRUE(script.headers_complete);
    EXPECT_EQ(place_of(script, "IDD_MAIN"), symbol_place::header);
    // IDC_B comes from shared/ids.h, so a header reached through another header still counts as a
    // header.
    EXPECT_EQ(place_of(script, "IDC_B"), symbol_place::header);
    EXPECT_EQ(place_of(script, "IDD_PAGE2"), symbol_place::script_only);
    EXPECT_EQ(place_of(script, "ABOUT"), symbol_place::nowhere);
}

TEST(load_script, tells_a_missing_header_and_an_unreadable_script) {
    scratch_folder folder("script_files_missing");
    loaded_script script;
    EXPECT_FALSE(load_script(folder.path() + "/none.rc", script));
    // The first header does not exist. It must still be listed, with an empty path, and must not
    // keep the loader from going on to resrc1.h.
    const std::string main = folder.write("p.rc", "#include \"generated/version.h\"\n#include \"resrc1.h\"\n");
    folder.write("resrc1.h", "#define IDD_X 1\n");
    ASSERT_TRUE(load_script(main, script));
    ASSERT_EQ(script.headers.size(), 2u);
    EXPECT_EQ(script.headers[0].written, "generated/version.h");
    EXPECT_EQ(script.headers[0].path, "");
    EXPECT_FALSE(script.headers_complete);
}

TEST(integer_value, evaluates_literals_names_and_simple_expressions) {
    // The macros are filled in by hand as unexpanded text, so names are looked up during
    // evaluation. IDC_STATIC is in neither table, yet IDC_ALIAS is expected to give -1 through it:
    // integer_value has to know that name itself.
    loaded_script script;
    script.header_macros = {{"IDS_STATIC", "-1"},       {"IDT_FILEDESC", "65535"}, {"IDC_HEX", "0xFFFF"},
                            {"IDC_PAREN", "(-1)"},      {"IDC_BASE", "1000"},      {"IDC_NEXT", "(IDC_BASE + 1)"},
                            {"IDC_ALIAS", "IDC_STATIC"}, {"IDC_SHIFT", "1 << 4 | 0x3"}, {"IDC_LOOP", "IDC_LOOP"},
                            {"IDC_CAST", "(WORD)-1"},   {"IDC_TEXT", "\"x\""},     {"IDC_SUFFIX", "10UL"}};
    // A script macro may build on a header macro: 1000 * 2 gives 2000.
    script.script_macros = {{"IDC_IN_SCRIPT", "IDC_BASE * 2"}};
    // The shift binds tighter than the "|", so IDC_SHIFT is 16 | 3 = 19. 0xFFFF stays 65535 and
    // does not wrap to -1. A leading 0 means octal: 017 is 15, and 08 is no number. IDC_LOOP names
    // itself and has to end as unknown instead of recursing without end.
    const struct {
        const char* expression;
        bool known;
        long long value;
    } cases[] = {
        {"IDS_STATIC", true, -1},   {"IDT_FILEDESC", true, 65535}, {"IDC_HEX", true, 65535},
        {"IDC_PAREN", true, -1},    {"IDC_NEXT", true, 1001},      {"IDC_ALIAS", true, -1},
        {"IDC_SHIFT", true, 19},    {"IDC_SUFFIX", true, 10},      {"IDC_IN_SCRIPT", true, 2000},
        {"017", true, 15},          {"~0", true, -1},
        {"IDC_LOOP", false, 0},     {"IDC_CAST", false, 0},        {"IDC_TEXT", false, 0},
        {"IDC_UNKNOWN", false, 0},  {"1 || 2", false, 0},          {"08", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        long long value = 0;
        EXPECT_EQ(integer_value(script, c.expression, value), c.known) << c.expression;
        // For an unknown expression only the returned false is checked, not what is left in value.
        if (c.known) {
            EXPECT_EQ(value, c.value) << c.expression;
        }
    }
}

// The common leading folders are dropped and each folder left over becomes one "..": from
// /p/forms/deep to /p/res/ids.h only /p is shared, which gives ../../res/ids.h. Drive letters
// compare without regard to case, and a file on another drive keeps its full path because no
// relative one exists.
TEST(relative_path, from_the_form_folder_to_a_header) {
    const struct {
        const char* folder;
        const char* file;
        const char* relative;
    } cases[] = {
        {"/p", "/p/resource.h", "resource.h"},
        {"/p/forms", "/p/resource.h", "../resource.h"},
        {"/p/forms/deep", "/p/res/ids.h", "../../res/ids.h"},
        {"/p", "/p/res/ids.h", "res/ids.h"},
        {"C:/p/forms", "c:/p/x/resource.h", "../x/resource.h"},
        {"C:/p", "D:/q/resource.h", "D:/q/resource.h"},
    };
    for (const auto& c : cases) EXPECT_EQ(relative_path(c.folder, c.file), c.relative) << c.folder << " " << c.file;
    // Backslashes become slashes, "." is dropped and ".." removes the "a".
    EXPECT_EQ(resolve_path("/p/a", "..\\b\\.\\c.h"), "/p/b/c.h");
    // The first ".." reaches the root of the drive and the second has nothing left to remove, so
    // the drive stays.
    EXPECT_EQ(resolve_path("Z:/p", "../../x.rc"), "Z:/x.rc");
    // An absolute name ignores the folder.
    EXPECT_EQ(resolve_path("/p", "/abs/x.h"), "/abs/x.h");
}

}  // namespace
}  // namespace formgen
