// The names no member may take, derived afresh from their sources: every handler the
// generated code declares (on_ + each event of the shipped event table) and every lower-case
// object-like macro that MinGW-w64's <windows.h> and <commctrl.h> define, as the installed
// cross compilers preprocess them (32 and 64 bits; plain, with the library's definitions, and
// with UNICODE), and, for form classes, every lower-case function-like one. A name missing
// from the generator's tables fails with the name.
#include "formgen/codegen/identifier_naming.hpp"
#include "formgen/codegen/event_table.hpp"
#include "formgen/codegen/reserved_names.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace formgen {
namespace {

// The names of the `#define name...` lines of the preprocessor's macro dump that are made of
// lower-case letters, digits and underscores: of object-like macros, or of function-like ones
// (a "(" right after the name).
std::set<std::string> lower_case_macros(const std::string& command, bool function_like = false) {
    std::set<std::string> names;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream words(line);
        std::string directive, name;
        words >> directive >> name;
        const std::size_t open = name.find('(');
        if (directive != "#define" || name.empty() || (open != std::string::npos) != function_like) continue;
        if (function_like) name.erase(open);
        bool lower = true;
        for (char c : name) lower = lower && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
        if (lower) names.insert(name);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return names;
}

TEST(reserved_names, hold_every_lower_case_object_like_macro_of_the_windows_headers) {
    const std::string compilers[] = {MINGW_CXX_32, MINGW_CXX_64};
    const std::string source = std::string(BINARY_DIR_TEXT) + "/windows_headers.cpp";
    std::ofstream(source) << "#include <windows.h>\n#include <commctrl.h>\n";
    const std::string empty = std::string(BINARY_DIR_TEXT) + "/empty.cpp";
    std::ofstream(empty) << "\n";
    std::size_t checked = 0;
    for (const std::string& compiler : compilers) {
        ASSERT_FALSE(compiler.empty()) << "a MinGW-w64 cross compiler is needed (scripts/setup installs both)";
        const std::set<std::string> builtin = lower_case_macros(compiler + " -std=c++17 -E -dM " + empty);
        for (const char* definitions :
             {"", "-DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0600 -D_WIN32_IE=0x0600", "-DUNICODE -D_UNICODE"}) {
            const std::set<std::string> macros =
                lower_case_macros(compiler + " -std=c++17 " + definitions + " -E -dM " + source);
            EXPECT_GT(macros.size(), builtin.size()) << compiler << " " << definitions;
            for (const std::string& name : macros) {
                if (builtin.count(name) != 0) continue;
                ++checked;
                EXPECT_TRUE(is_reserved_name(name)) << name << " (" << compiler << " " << definitions << ")";
                EXPECT_NE(member_name_for(name), name) << name;
            }
        }
    }
    EXPECT_GT(checked, 100u);
}

// A form class is never followed by "(" as a member is, but its constructor is: a class named
// like a function-like macro (offsetof, alloca) would be expanded there. Names that begin with
// an underscore are the implementation's at namespace scope, where the class is brought out.
TEST(reserved_names, keep_form_classes_clear_of_every_lower_case_function_like_macro_of_the_windows_headers) {
    const std::string compilers[] = {MINGW_CXX_32, MINGW_CXX_64};
    const std::string source = std::string(BINARY_DIR_TEXT) + "/windows_headers.cpp";
    std::ofstream(source) << "#include <windows.h>\n#include <commctrl.h>\n";
    std::size_t checked = 0;
    for (const std::string& compiler : compilers) {
        ASSERT_FALSE(compiler.empty()) << "a MinGW-w64 cross compiler is needed (scripts/setup installs both)";
        for (const char* definitions :
             {"", "-DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0600 -D_WIN32_IE=0x0600", "-DUNICODE -D_UNICODE"}) {
            for (const std::string& name :
                 lower_case_macros(compiler + " -std=c++17 " + definitions + " -E -dM " + source, true)) {
                if (name[0] == '_') continue;
                ++checked;
                EXPECT_TRUE(is_reserved_form_class(name)) << name << " (" << compiler << " " << definitions << ")";
                EXPECT_NE(form_class_name(name), name) << name;
            }
        }
    }
    EXPECT_GT(checked, 10u);
}

TEST(reserved_names, hold_the_handler_of_every_event_of_the_shipped_event_table) {
    const event_table events = read_event_table(std::string(PROJECT_SOURCE_DIR_TEXT) + "/orvo_templates/events.orvo.hpp");
    ASSERT_FALSE(events.empty());
    for (const auto& entry : events)
        for (const std::string& event : entry.second) {
            EXPECT_TRUE(is_reserved_name("on_" + event)) << entry.first << " " << event;
            EXPECT_EQ(member_name_for("IDC_ON_" + event), "on_" + event + "_");
        }
}

}  // namespace
}  // namespace formgen
