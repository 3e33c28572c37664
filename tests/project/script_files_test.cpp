// Loading a resource script with what it includes: resource files followed in place (once
// each, loops ended), the script's own quoted headers listed, identifier values read.
#include "formgen/project/script_files.hpp"

#include "codegen/scratch_folder.hpp"
#include "formgen/rc_script/parser.hpp"

#include <gtest/gtest.h>

#include <functional>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace formgen {
namespace {

using test_support::scratch_folder;

// Gives each dialog as "NAME:count", the count being its statements, in the index's name order
// rather than in reading order. A dialog defined again replaces the first one in the index, so a
// file read twice would not show here; comparing script.files shows it.
std::vector<std::string> dialogs_of(const loaded_script& script) {
    std::vector<std::string> names;
    for (const auto& entry : parse_resource_text(script.text))
        if (entry.first.type == "dialog") names.push_back(entry.first.name + ":" + std::to_string(entry.second.size()));
    return names;
}

// The text ends with a line break so that a directive appended after it starts a line of its own.
// The control is pasted in unquoted, so it may be a macro name such as IDC_A or a plain number.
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
    // The header includes itself, so reading it ends only because a file already read is skipped.
    // shared/ids.h is reached through this header alone.
    folder.write("resource.h", "#define IDD_MAIN 100\n#include \"shared/ids.h\"\n#include \"resource.h\"\n");
    folder.write("shared/ids.h", "#define IDC_A 1000 // the first\n#define IDC_B (IDC_A + 1)\n");
    // Names in this file are looked up from dialogs/, its own folder: page2.dlg means
    // dialogs/page2.dlg, and ../main.rc leads back to the top.
    folder.write("dialogs/pages.rc", "#include \"pages.h\"\n" + dialog("IDD_PAGE1", "IDC_B") +
                                         "#include \"page2.dlg\"\n#include \"../main.rc\"\n#include \"pages.rc\"\n");
    folder.write("dialogs/pages.h", "#define IDD_PAGE1 200\n");
    folder.write("dialogs/page2.dlg", "#define IDD_PAGE2 300\n" + dialog("IDD_PAGE2", "IDC_A"));
    folder.write("res/app.rc2", dialog("IDD_EXTRA", "IDC_A"));

    loaded_script script;
    ASSERT_TRUE(load_script(main, script));
    // IDD_EXTRA comes first although its file is read last, since the index is in name order.
    EXPECT_EQ(dialogs_of(script), (std::vector<std::string>{"IDD_EXTRA:1", "IDD_MAIN:1", "IDD_PAGE1:1",
                                                            "IDD_PAGE2:1"}));
    // The files stand in the order they are first entered, each include being followed before the
    // next line: resource.h brings in shared/ids.h before main.rc gets to its pages. main.rc
    // itself is not listed, although pages.rc includes it back.
    EXPECT_EQ(script.files, (std::vector<std::string>{folder.path() + "/resource.h", folder.path() + "/shared/ids.h",
                                                      folder.path() + "/dialogs/pages.rc",
                                                      folder.path() + "/dialogs/pages.h",
                                                      folder.path() + "/dialogs/page2.dlg",
                                                      folder.path() + "/res/app.rc2"}));
    // Only headers that a resource file includes itself are listed: main.rc gives resource.h and
    // dialogs/pages.rc gives pages.h. shared/ids.h is included by a header, so it appears in files
    // but not here.
    ASSERT_EQ(script.headers.size(), 2u);
    EXPECT_EQ(script.headers[0].written, "resource.h");
    EXPECT_EQ(script.headers[0].path, folder.path() + "/resource.h");
    EXPECT_EQ(script.headers[1].written, "pages.h");
    EXPECT_EQ(script.headers[1].path, folder.path() + "/dialogs/pages.h");
    // A missing resource file does not make the headers incomplete: missing.rc was not found, yet
    // the flag holds.
    EXPECT_TRUE(script.headers_complete);
    EXPECT_EQ(place_of(script, "IDD_MAIN"), symbol_place::header);
    // IDC_B is defined in shared/ids.h, a header within a header, and still counts as a header's
    // name. IDD_PAGE2 is defined in a .dlg file, which is part of the script, so no header
    // provides it.
    EXPECT_EQ(place_of(script, "IDC_B"), symbol_place::header);
    EXPECT_EQ(place_of(script, "IDD_PAGE2"), symbol_place::script_only);
    EXPECT_EQ(place_of(script, "ABOUT"), symbol_place::nowhere);
}

TEST(load_script, tells_a_missing_header_and_an_unreadable_script) {
    scratch_folder folder("script_files_missing");
    loaded_script script;
    EXPECT_FALSE(load_script(folder.path() + "/none.rc", script));
    const std::string main = folder.write("p.rc", "#include \"generated/version.h\"\n#include \"resrc1.h\"\n");
    folder.write("resrc1.h", "#define IDD_X 1\n");
    ASSERT_TRUE(load_script(main, script));
    // A header that cannot be found keeps its entry, with the name as written and an empty path,
    // so path must be tested before it is used. One such entry is enough to clear
    // headers_complete, although resrc1.h is found.
    ASSERT_EQ(script.headers.size(), 2u);
    EXPECT_EQ(script.headers[0].written, "generated/version.h");
    EXPECT_EQ(script.headers[0].path, "");
    EXPECT_FALSE(script.headers_complete);
}

TEST(integer_value, evaluates_literals_names_and_simple_expressions) {
    loaded_script script;
    // Macros are kept as text and worked out when a name is asked for: IDC_NEXT becomes 1000 + 1 =
    // 1001 and IDC_SHIFT becomes 16 | 3 = 19. IDC_STATIC is in neither table, yet IDC_ALIAS gives
    // -1, so the evaluator knows that name by itself. IDC_LOOP names itself and has to be refused
    // rather than followed.
    script.header_macros = {{"IDS_STATIC", "-1"},       {"IDT_FILEDESC", "65535"}, {"IDC_HEX", "0xFFFF"},
                            {"IDC_PAREN", "(-1)"},      {"IDC_BASE", "1000"},      {"IDC_NEXT", "(IDC_BASE + 1)"},
                            {"IDC_ALIAS", "IDC_STATIC"}, {"IDC_SHIFT", "1 << 4 | 0x3"}, {"IDC_LOOP", "IDC_LOOP"},
                            {"IDC_CAST", "(WORD)-1"},   {"IDC_TEXT", "\"x\""},     {"IDC_SUFFIX", "10UL"}};
    // A script macro may build on a header macro: 1000 * 2 = 2000.
    script.script_macros = {{"IDC_IN_SCRIPT", "IDC_BASE * 2"}};
    // A leading zero means octal, so 017 is 15 and 08 is refused for its digit 8.
    // 0x4000000000000001 * 4 is 2^64 + 4, of which 4 remains. The lowest value is written as
    // -9223372036854775807LL - 1 because its magnitude does not fit a long long literal.
    const struct {
        const char* expression;
        bool known;
        long long value;
    } cases[] = {
        {"IDS_STATIC", true, -1},   {"IDT_FILEDESC", true, 65535}, {"IDC_HEX", true, 65535},
        {"IDC_PAREN", true, -1},    {"IDC_NEXT", true, 1001},      {"IDC_ALIAS", true, -1},
        {"IDC_SHIFT", true, 19},    {"IDC_SUFFIX", true, 10},      {"IDC_IN_SCRIPT", true, 2000},
        {"017", true, 15},          {"~0", true, -1},
        // Past the 64-bit range a sum, a product and a negation wrap around (a fuzzed script's
        // product overflowed, which C++ leaves undefined).
        {"9223372036854775807 + 1", true, -9223372036854775807LL - 1},
        {"-9223372036854775807 - 2", true, 9223372036854775807LL},
        {"0x4000000000000001 * 4", true, 4},
        {"-(-9223372036854775807 - 1)", true, -9223372036854775807LL - 1},
        {"IDC_LOOP", false, 0},     {"IDC_CAST", false, 0},        {"IDC_TEXT", false, 0},
        {"IDC_UNKNOWN", false, 0},  {"1 || 2", false, 0},          {"08", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        long long value = 0;
        EXPECT_EQ(integer_value(script, c.expression, value), c.known) << c.expression;
        // For a refused expression the 0 in the table is a filler, and nothing is claimed about
        // what value holds.
        if (c.known) {
            EXPECT_EQ(value, c.value) << c.expression;
        }
    }
}

// Runs `work` on a thread of its own whose stack holds `bytes`: the deepest recursion the
// reader allows must fit well within the smallest stack a thread that reads a script may have
// (1 MB, the default of programs linked by the Microsoft linker; MinGW's is 2 MB).
void run_on_stack_of(std::size_t bytes, const std::function<void()>& work) {
#ifdef _WIN32
    // CreateThread takes a plain function with the WINAPI convention and one pointer, hence the
    // static member. The pointer carries the address of the caller's std::function, not a copy.
    struct call {
        static DWORD WINAPI run(void* work) {
            (*static_cast<const std::function<void()>*>(work))();
            return 0;
        }
    };
    // Without STACK_SIZE_PARAM_IS_A_RESERVATION the size would set only the memory committed at
    // the start. The reserve would stay at the program's default, and a small stack would not be
    // put to the test.
    HANDLE thread = CreateThread(nullptr, bytes, &call::run, const_cast<std::function<void()>*>(&work),
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    // The wait keeps `work`, and whatever its lambda captured by reference, alive for as long as
    // the thread uses them.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    struct call {
        static void* run(void* work) {
            (*static_cast<const std::function<void()>*>(work))();
            return nullptr;
        }
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // A fatal assertion returns from this helper only, which is possible because it returns void;
    // the calling test goes on after it.
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, &call::run, const_cast<std::function<void()>*>(&work)), 0);
    // The thread must have ended before this function returns, since it works on the caller's
    // objects. The attributes are needed only until pthread_create has returned.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
#endif
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check is nested because a compiler without __has_feature could not parse the call in the
// same condition, even after a defined() test.
#define FORMGEN_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(FORMGEN_TEST_ADDRESS_SANITIZER)
constexpr std::size_t small_stack = 1024 * 1024;   // the sanitizer's frames are several times larger
#else
// A quarter of the 1 MB named above, so a pass here leaves room for the frames of a real caller.
constexpr std::size_t small_stack = 256 * 1024;
#endif

// nested(2, "7") gives "((7))". levels must not be negative, since the cast would turn it into a
// huge length.
std::string nested(int levels, const std::string& inner) {
    return std::string(static_cast<std::size_t>(levels), '(') + inner + std::string(static_cast<std::size_t>(levels), ')');
}

TEST(integer_value, refuses_parentheses_and_operators_nested_too_deep_without_using_up_the_stack) {
    loaded_script script;
    // 32 macros, each of 7 levels within the one before: 224 levels in all, within the limit.
    for (int i = 0; i < 32; ++i)
        script.header_macros["IDC_M" + std::to_string(i)] =
            nested(6, i == 31 ? "5" : "IDC_M" + std::to_string(i + 1) + " + 0");
    script.header_macros["IDC_DEEP_CHAIN"] = nested(40, "IDC_M0");   // 264 levels over the macros
    // The limit is pinned from both sides: 255 pairs around a number are read, 256 are refused.
    script.header_macros["IDC_AT_LIMIT"] = nested(255, "7");
    script.header_macros["IDC_PAST_LIMIT"] = nested(256, "7");
    script.header_macros["IDC_HUGE"] = nested(200000, "1");
    // Signs count as levels just as parentheses do. A reader that made one call per sign up to the
    // end would run out of the small stack long before the 1.
    script.header_macros["IDC_NEGATIONS"] = std::string(100000, '-') + "1";
    script.header_macros["IDC_COMPLEMENTS"] = std::string(100000, '~') + "1";
    const struct {
        const char* name;
        bool known;
        long long value;
        bool too_deep;
    } cases[] = {
        {"IDC_M0", true, 5, false},          {"IDC_AT_LIMIT", true, 7, false},
        {"IDC_DEEP_CHAIN", false, 0, true},  {"IDC_PAST_LIMIT", false, 0, true},
        {"IDC_HUGE", false, 0, true},        {"IDC_NEGATIONS", false, 0, true},
        {"IDC_COMPLEMENTS", false, 0, true},
    };
    run_on_stack_of(small_stack, [&] {
        for (const auto& c : cases) {
            // Fresh outputs for each row, so that a flag set by one row cannot pass for the result
            // of the next.
            long long value = 0;
            symbol_place place = symbol_place::nowhere;
            bool too_deep = false;
            EXPECT_EQ(integer_value(script, c.name, value, place, too_deep), c.known) << c.name;
            EXPECT_EQ(too_deep, c.too_deep) << c.name;
            if (c.known) {
                EXPECT_EQ(value, c.value) << c.name;
            }
        }
    });
}

TEST(load_script, refuses_includes_nested_more_than_a_hundred_levels_deep) {
    scratch_folder folder("script_files_deep_includes");
    // A chain of resource files and a chain of headers, each one file after another.
    const auto chain = [&](const std::string& stem, const std::string& extension, int files) {
        // Each file includes the next one before it defines its own macro, and the last includes
        // none. So at_100 is seen only if file 100 was opened, and past_100 only if reading goes
        // on after the refused include above it.
        for (int i = 1; i <= files; ++i) {
            const std::string next = i < files ? "#include \"" + stem + std::to_string(i + 1) + extension + "\"\n" : "";
            folder.write(stem + std::to_string(i) + extension,
                         next + "#define " + stem + "_" + std::to_string(i) + " " + std::to_string(i) + "\n");
        }
    };
    chain("at", ".rc2", 100);
    chain("past", ".rc2", 130);
    chain("hat", ".h", 100);
    chain("hpast", ".h", 130);
    const struct {
        const char* first;
        const char* deepest_macro;
        const char* refused_file;   // empty: read whole
    } cases[] = {
        {"at1.rc2", "at_100", ""},
        {"past1.rc2", "past_100", "past101.rc2"},
        {"hat1.h", "hat_100", ""},
        {"hpast1.h", "hpast_100", "hpast101.h"},
    };
    for (const auto& c : cases) {
        const std::string main = folder.write("p.rc", std::string("#include \"") + c.first + "\"\n" + dialog("IDD_A", "1"));
        run_on_stack_of(small_stack, [&] {
            loaded_script script;
            // Going past the limit does not fail the load: the call still returns true and the
            // trouble is told in nesting_error. The assertion leaves the lambda only, so the other
            // rows still run.
            ASSERT_TRUE(load_script(main, script)) << c.first;
            EXPECT_NE(place_of(script, c.deepest_macro), symbol_place::nowhere) << c.first;
            if (*c.refused_file == 0) {
                EXPECT_EQ(script.nesting_error, "") << c.first;
            } else {
                // The message names file 101, the first one not opened, rather than the file that
                // includes it.
                EXPECT_EQ(script.nesting_error, "includes are nested more than 100 levels deep at " + folder.path() +
                                                    "/" + c.refused_file);
            }
        });
    }
}

TEST(relative_path, from_the_form_folder_to_a_header) {
    // "C:" and "c:" are the same drive, so that path climbs from forms to p and goes down to x.
    // Between two drives there is no relative path, and the file is given back whole.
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
    // Backslashes become slashes, "." is dropped and ".." takes off the folder a.
    EXPECT_EQ(resolve_path("/p/a", "..\\b\\.\\c.h"), "/p/b/c.h");
    // The first ".." removes p; the second has nothing left to remove and stops at the root of the
    // drive.
    EXPECT_EQ(resolve_path("Z:/p", "../../x.rc"), "Z:/x.rc");
    EXPECT_EQ(resolve_path("/p", "/abs/x.h"), "/abs/x.h");
}

TEST(load_script, takes_a_name_with_a_nul_byte_for_a_missing_file) {
    using namespace std::string_literals;
    test_support::scratch_folder folder("script_files_nul");
    // The system's calls would end each name at its NUL and find the file before it.
    const std::string main = folder.write(
        "app.rc", "#include \"resource.h\"\n#include \"res/app.rc2\0x.rc2\"\n"s + dialog("IDD_MAIN", "IDC_A"));
    // The s suffix keeps the bytes after \0, where a plain literal turned into a std::string would
    // end. Cut at its NUL, this name would be resource.h itself.
    folder.write("resource.h", "#define IDC_A 1000\n#include \"resource.h\0/again.h\"\n"s);
    // The file exists, so IDD_EXTRA would turn up below if the name in app.rc were cut at its NUL.
    folder.write("res/app.rc2", dialog("IDD_EXTRA", "IDC_A"));
    loaded_script script;
    ASSERT_TRUE(load_script(main, script));
    EXPECT_EQ(dialogs_of(script), (std::vector<std::string>{"IDD_MAIN:1"}));
    EXPECT_EQ(script.files, (std::vector<std::string>{folder.path() + "/resource.h"}));
    EXPECT_EQ(script.nesting_error, "");
    std::vector<std::string> unresolved;
    for (const unresolved_include& include : script.unresolved)
        unresolved.push_back(include.file.substr(folder.path().size() + 1) + ":" + std::to_string(include.line) + ":" +
                             include.name);
    EXPECT_EQ(unresolved, (std::vector<std::string>{"resource.h:2:resource.h\0/again.h"s,
                                                    "app.rc:2:res/app.rc2\0x.rc2"s}));
}

}  // namespace
}  // namespace formgen

namespace formgen {
namespace {

TEST(load_script, finds_includes_without_regard_to_case_and_names_the_missing_ones) {
    test_support::scratch_folder folder("script_files_case");
    // Written on Windows: the names' case is not the files'.
    const std::string main = folder.write(
        "app.rc", "#include \"Resource.H\"\n#include \"res\\\\App.rc2\"\n#include \"RES/gone.rc2\"\n"
                  "#include \"gone.h\"\n#include \"dlgs.h\"\n" + dialog("IDD_MAIN", "IDC_A"));
    folder.write("resource.h", "#define IDD_MAIN 100\n#include \"Shared\\IDS.h\"\n#include \"none.h\"\n");
    folder.write("shared/ids.h", "#define IDC_A 1000\n");
    folder.write("res/app.rc2", dialog("IDD_EXTRA", "IDC_A"));
    loaded_script script;
    ASSERT_TRUE(load_script(main, script));
    EXPECT_EQ(dialogs_of(script), (std::vector<std::string>{"IDD_EXTRA:1", "IDD_MAIN:1"}));
    // The names are those on disk, whatever case or slashes the script used: "Shared\IDS.h" is
    // listed as shared/ids.h.
    EXPECT_EQ(script.files, (std::vector<std::string>{folder.path() + "/resource.h", folder.path() + "/shared/ids.h",
                                                      folder.path() + "/res/app.rc2"}));
    ASSERT_EQ(script.headers.size(), 2u);
    EXPECT_EQ(script.headers[0].path, folder.path() + "/resource.h");
    EXPECT_EQ(script.headers[0].spelled, folder.path() + "/Resource.H");   // the generated code's spelling
    EXPECT_EQ(place_of(script, "IDC_A"), symbol_place::header);
    std::vector<std::string> unresolved;
    for (const unresolved_include& include : script.unresolved)
        unresolved.push_back(include.file.substr(folder.path().size() + 1) + ":" + std::to_string(include.line) + ":" +
                             include.name);
    // Entries follow reading order, and a header's own missing include is reported with that
    // header's name and line. dlgs.h, a header of the Windows SDK, is not reported although the
    // folder has no such file.
    EXPECT_EQ(unresolved, (std::vector<std::string>{"resource.h:3:none.h", "app.rc:3:RES/gone.rc2", "app.rc:4:gone.h"}));
}

}  // namespace
}  // namespace formgen
