#include "formgen/cli/commands.hpp"

#include "codegen/scratch_folder.hpp"
#include "formgen/file_system/file_system.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace formgen::cli {
namespace {

using test_support::scratch_folder;

const std::string source_dir = PROJECT_SOURCE_DIR_TEXT;
const std::string templates = source_dir + "/orvo_templates";

struct run_result {
    int code;
    std::string out;
    std::string err;
};

run_result run(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int code = run_command_line(arguments, out, err);
    return {code, out.str(), err.str()};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) lines.push_back(line);
    return lines;
}

// A copy of examples/ (the address book project with its two declared forms).
struct example_copy {
    scratch_folder folder{"cli_example"};
    example_copy() {
        std::vector<fs::folder_entry> entries;
        EXPECT_TRUE(fs::list_folder(source_dir + "/examples", entries));
        for (const fs::folder_entry& entry : entries) {
            if (entry.is_folder) continue;
            std::string bytes;
            EXPECT_TRUE(fs::read_file_bytes(source_dir + "/examples/" + entry.name, bytes));
            folder.write(entry.name, bytes);
        }
    }
    std::string path(const std::string& name) const { return folder.path() + "/" + name; }
};

const char* const form_files[] = {"about_form_resource.h", "about_form_resource.h.hpp",
                                  "address_book_form_resource.h", "address_book_form_resource.h.hpp"};

TEST(cli_dump, shows_the_generator_names_of_each_statement) {
    scratch_folder folder("cli_dump");
    const std::string script = folder.write("d.rc",
                                            "IDD_D DIALOG 0, 0, 10, 10\n"
                                            "BEGIN\n"
                                            "    PUSHBUTTON \"a\",IDC_OK,1,1,1,1\n"
                                            "    DEFPUSHBUTTON \"b\",IDOK,1,1,1,1\n"
                                            "    LTEXT \"c\",IDC_STATIC,1,1,1,1\n"
                                            "    CONTROL \"\",IDC_3STATE,\"Button\",BS_AUTOCHECKBOX,1,1,1,1\n"
                                            "    LTEXT \"d\",-1,1,1,1,1\n"
                                            "END\n");
    const run_result result = run({"dump", script});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(lines_of(result.out),
              (std::vector<std::string>{
                  R"({"dialog": "IDD_D", "identifier": "IDC_OK", "kind": "pushbutton", "class": "button", "member": "ok", "id_expression": "IDC_OK"})",
                  R"({"dialog": "IDD_D", "identifier": "IDOK", "kind": "defpushbutton", "class": "button", "member": "ok_2", "id_expression": "1"})",
                  R"({"dialog": "IDD_D", "identifier": "IDC_STATIC", "kind": "ltext", "class": "", "member": "", "id_expression": ""})",
                  R"({"dialog": "IDD_D", "identifier": "IDC_3STATE", "kind": "control/button bs_autocheckbox", "class": "check_box", "member": "_3state", "id_expression": "IDC_3STATE"})",
                  R"({"dialog": "IDD_D", "identifier": "-1", "kind": "ltext", "class": "", "member": "", "id_expression": ""})",
              }));
}

// The committed headers of the example project are what the shipped templates give.
TEST(cli_check, finds_the_example_headers_up_to_date) {
    const run_result result = run({"check", source_dir + "/examples", "--templates", templates});
    EXPECT_EQ(result.code, 0) << result.out << result.err;
    EXPECT_EQ(lines_of(result.out).size(), 4u) << result.out;
}

TEST(cli_generate, writes_once_then_reports_unchanged_and_check_sees_a_dialog_edit) {
    example_copy project;
    for (const char* name : form_files) project.folder.write(name, "");
    project.folder.write("about_form_resource.h", "// IDD_ABOUTBOX\n");
    project.folder.write("address_book_form_resource.h", "// IDD_MAIN\n");

    const run_result first = run({"generate", project.folder.path(), "--templates", templates});
    ASSERT_EQ(first.code, 0) << first.err;
    std::vector<std::string> expected;
    for (const char* name : form_files) expected.push_back("written " + project.path(name));
    EXPECT_EQ(lines_of(first.out), expected);

    constexpr std::int64_t year_2001 = 126227808000000000LL;
    for (const char* name : form_files) test_support::set_modification_time(project.path(name), year_2001);
    const run_result second = run({"generate", project.folder.path(), "--templates", templates});
    EXPECT_EQ(second.code, 0);
    expected.clear();
    for (const char* name : form_files) {
        expected.push_back("unchanged " + project.path(name));
        EXPECT_EQ(test_support::modification_time(project.path(name)), year_2001) << name;
    }
    EXPECT_EQ(lines_of(second.out), expected);
    EXPECT_EQ(run({"check", project.folder.path(), "--templates", templates}).code, 0);

    // A new control in the about box: check fails and writes nothing.
    std::string script = test_support::read_bytes(project.path("address_book.rc"));
    const std::string ok_line = "DEFPUSHBUTTON   \"OK\",IDOK,129,41,50,14,WS_GROUP";
    ASSERT_NE(script.find(ok_line), std::string::npos);
    script.replace(script.find(ok_line), ok_line.size(), ok_line + "\n    PUSHBUTTON \"Help\",IDHELP,7,41,50,14");
    project.folder.write("address_book.rc", script);
    const std::string before = test_support::read_bytes(project.path("about_form_resource.h"));
    const run_result stale = run({"check", project.folder.path(), "--templates", templates});
    EXPECT_EQ(stale.code, 1);
    EXPECT_EQ(lines_of(stale.out),
              (std::vector<std::string>{"stale " + project.path("about_form_resource.h"),
                                        "stale " + project.path("about_form_resource.h.hpp"),
                                        "unchanged " + project.path("address_book_form_resource.h"),
                                        "unchanged " + project.path("address_book_form_resource.h.hpp")}));
    EXPECT_EQ(test_support::read_bytes(project.path("about_form_resource.h")), before);
    EXPECT_EQ(test_support::modification_time(project.path("about_form_resource.h")), year_2001);
}

TEST(cli_generate, takes_the_first_script_of_the_folder_walk_unless_told) {
    scratch_folder project("cli_script");
    project.write("a_form_resource.h", "// IDD_A\n");
    project.write("a_form_resource.h.hpp", "");
    project.write("notes.rc.txt", "");
    project.write("res/deeper/a.rc", "IDD_A DIALOG 0,0,1,1\nBEGIN\n PUSHBUTTON \"x\",IDC_NESTED,1,1,1,1\nEND\n");
    ASSERT_EQ(run({"generate", project.path(), "--templates", templates}).code, 0);
    EXPECT_NE(test_support::read_bytes(project.path() + "/a_form_resource.h").find("nested"), std::string::npos);

    const std::string chosen = project.write("elsewhere/b.rc", "IDD_A DIALOG 0,0,1,1\nBEGIN\n PUSHBUTTON \"x\",IDC_CHOSEN,1,1,1,1\nEND\n");
    ASSERT_EQ(run({"generate", project.path(), "--script", chosen, "--templates", templates}).code, 0);
    const std::string header = test_support::read_bytes(project.path() + "/a_form_resource.h");
    EXPECT_NE(header.find("chosen"), std::string::npos);
    EXPECT_EQ(header.find("nested"), std::string::npos);
}

TEST(cli_generate, fails_clearly) {
    example_copy project;
    struct failure_case {
        std::vector<std::string> arguments;
        int code;
        const char* message;   // part of the error output
    };
    const failure_case cases[] = {
        {{"generate", project.folder.path(), "--templates", project.path("none")}, 1, "cannot read the template"},
        {{"generate", project.folder.path(), "--script", project.path("gone.rc"), "--templates", templates}, 1,
         "cannot read the resource script"},
        {{"check", project.folder.path(), "--script", project.path("gone.rc"), "--templates", templates}, 1,
         "cannot read the resource script"},
        {{"generate", project.path("address_book.rc")}, 1, "is not a folder"},
        {{"generate"}, 2, "usage"},
        {{"generate", project.folder.path(), "--script"}, 2, "needs a value"},
        {{"generate", project.folder.path(), "--force"}, 2, "unknown option"},
        {{"check", "a", "b"}, 2, "usage"},
    };
    for (const failure_case& c : cases) {
        const run_result result = run(c.arguments);
        EXPECT_EQ(result.code, c.code) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // Nothing was written by the failed runs.
    for (const char* name : form_files) {
        std::string committed;
        ASSERT_TRUE(fs::read_file_bytes(source_dir + "/examples/" + name, committed));
        EXPECT_EQ(test_support::read_bytes(project.path(name)), committed) << name;
    }
}

// The installed program finds the templates beside itself.
TEST(cli_program, generate_finds_the_templates_from_its_own_folder) {
    example_copy project;
    project.folder.write("about_form_resource.h", "// IDD_ABOUTBOX\n");
#ifdef _WIN32
    std::string program = std::string(PROJECT_OUTPUT_DIR_TEXT) + "/formgen-cli.exe";
    for (char& c : program)
        if (c == '/') c = '\\';
    const std::string command = "\"\"" + program + "\" generate \"" + project.folder.path() + "\"\"";
    std::FILE* pipe = _popen(command.c_str(), "r");
#else
    const std::string command =
        "'" + std::string(PROJECT_OUTPUT_DIR_TEXT) + "/formgen-cli' generate '" + project.folder.path() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
#endif
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
#ifdef _WIN32
    const int status = _pclose(pipe);
#else
    const int status = pclose(pipe);
#endif
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("written " + project.path("about_form_resource.h")), std::string::npos) << out;
    EXPECT_NE(out.find("unchanged " + project.path("address_book_form_resource.h")), std::string::npos) << out;
}

}  // namespace
}  // namespace formgen::cli
