/*
 * Drives the command line in process through run_command_line and checks the exit code, both
 * output streams and the files left on disk. Most tests set up a throwaway project, either a copy
 * of the example or a few written files, where a form header holding one comment with a dialog's
 * identifier is enough to declare a form. They then run generate or check and compare what comes
 * back with exact lines or with parts of messages. Tests about blocked reads and writes run the
 * command on a second thread and have to let it go before they end. One test starts the built
 * program through a shell instead, and the later ones work on copies of the layouts kept in the
 * source tree.
 */
#include "formgen/cli/commands.hpp"

#include "codegen/scratch_folder.hpp"
#include "formgen/file_system/file_system.hpp"
#include "test_deadline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <cstdio>
#include <future>
#include <streambuf>
#include <mutex>
#include <condition_variable>
#include <sstream>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace formgen::cli {
namespace {

using test_support::scratch_folder;

// The path comes from a build definition, so the tests find their inputs whatever folder they are
// started in.
const std::string source_dir = PROJECT_SOURCE_DIR_TEXT;
// Built from source_dir, so it has to stay below it: globals of one source file are initialised
// from top to bottom.
const std::string templates = source_dir + "/orvo_templates";

// What one run leaves behind apart from files, copied out of the streams so that a test can
// compare several runs side by side.
struct run_result {
    int code;
    std::string out;
    std::string err;
};

// Each call has streams of its own, so the text in a result belongs to that run alone. The command
// runs inside the test process, with no shell to split or quote the arguments.
run_result run(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int code = run_command_line(arguments, out, err);
    return {code, out.str(), err.str()};
}

// Splits at line feeds and drops them. Empty text gives no lines, a blank line in the middle gives
// an empty string, and a missing line feed at the very end makes no difference: "a\nb" and
// "a\nb\n" both give two lines.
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
    // The folder member is already made when this body runs. The checks are EXPECT and not ASSERT
    // because GoogleTest's fatal assertions cannot be used in a constructor, so a failed copy is
    // reported and the test carries on.
    example_copy() {
        std::vector<fs::folder_entry> entries;
        EXPECT_TRUE(fs::list_folder(source_dir + "/examples", entries));
        for (const fs::folder_entry& entry : entries) {
            // Only the files directly in examples/ are copied; a subfolder there would be missing
            // from the copy.
            if (entry.is_folder) continue;
            std::string bytes;
            EXPECT_TRUE(fs::read_file_bytes(source_dir + "/examples/" + entry.name, bytes));
            folder.write(entry.name, bytes);
        }
    }
    std::string path(const std::string& name) const { return folder.path() + "/" + name; }
};

// Three forms of two files each, the header before its companion. The order matters: tests build
// the expected output by walking this list and compare it line by line with what generate prints.
const char* const form_files[] = {"about_form_resource.h",          "about_form_resource.h.hpp",
                                  "address_book_form_resource.h",   "address_book_form_resource.h.hpp",
                                  "contact_editor_form_resource.h", "contact_editor_form_resource.h.hpp"};

TEST(cli_dump, shows_the_generator_names_of_each_statement) {
    // The statements are picked for their naming cases: two identifiers that shorten to the same
    // name, two controls without a usable identifier, and one whose short name starts with a
    // digit.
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
    // IDC_OK comes first and takes the member name "ok", so IDOK becomes "ok_2". IDC_3STATE gets a
    // leading underscore because a C++ name cannot start with a digit. IDC_STATIC and -1 still
    // have a line each, but with class, member and expression left empty.
    EXPECT_EQ(lines_of(result.out),
              (std::vector<std::string>{
                  R"({"dialog": "IDD_D", "identifier": "IDC_OK", "kind": "pushbutton", "class": "button", "member": "ok", "id_expression": "IDC_OK"})",
                  R"({"dialog": "IDD_D", "identifier": "IDOK", "kind": "defpushbutton", "class": "button", "member": "ok_2", "id_expression": "1"})",
                  R"({"dialog": "IDD_D", "identifier": "IDC_STATIC", "kind": "ltext", "class": "", "member": "", "id_expression": ""})",
                  R"({"dialog": "IDD_D", "identifier": "IDC_3STATE", "kind": "control/button bs_autocheckbox", "class": "check_box", "member": "_3state", "id_expression": "IDC_3STATE"})",
                  R"({"dialog": "IDD_D", "identifier": "-1", "kind": "ltext", "class": "", "member": "", "id_expression": ""})",
              }));
}

// The same script gives the same dump whatever way it is read: with line feeds, with CR LF,
// and (natively) while another program holds it open for writing, which rules out reading
// the file in place.
TEST(cli_dump, gives_one_output_for_each_way_the_script_is_read) {
    scratch_folder folder("cli_dump_ways");
    // One dialog uses BEGIN and END over several lines, the other has braces on a single line, so
    // both block styles pass through each way of reading.
    const std::string lines[] = {"IDD_D DIALOGEX 0, 0, 10, 10", "BEGIN", "    PUSHBUTTON \"a\",IDC_OK,1,1,1,1",
                                 "    CONTROL \"\",IDC_LIST,\"SysListView32\",LVS_REPORT | WS_BORDER,1,1,1,1",
                                 "    LTEXT \"c\",IDC_STATIC,1,1,1,1", "END", "IDD_E DIALOG 0, 0, 1, 1 { EDITTEXT IDC_E,1,1,1,1 }"};
    std::string lf, crlf;
    // Both texts grow from the same lines and differ only in their line ends, so any difference
    // between the dumps comes from the reading.
    for (const std::string& line : lines) {
        lf += line + "\n";
        crlf += line + "\r\n";
    }
    const run_result expected = run({"dump", folder.write("lf.rc", lf)});
    ASSERT_EQ(expected.code, 0) << expected.err;
    // Three controls in IDD_D and one in IDD_E make four lines. Without this count, three equally
    // empty dumps would also compare as equal.
    ASSERT_EQ(lines_of(expected.out).size(), 4u) << expected.out;
    const run_result with_crlf = run({"dump", folder.write("crlf.rc", crlf)});
    EXPECT_EQ(with_crlf.code, 0) << with_crlf.err;
    EXPECT_EQ(with_crlf.out, expected.out);
#ifndef _WIN32
    const std::string held = folder.write("held.rc", lf);
    // Opened for writing without O_TRUNC, so the bytes stay as they are. The descriptor has to
    // remain open until the dump has returned, or the file would no longer be held.
    const int writer = ::open(held.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    const run_result while_held = run({"dump", held});
    ::close(writer);
    EXPECT_EQ(while_held.code, 0) << while_held.err;
    EXPECT_EQ(while_held.out, expected.out);
#endif
}

// A dump larger than the output buffer, of more dialogs and statements than the dump makes
// lines for at once, with lines too long for the buffer's spare end among them: every line
// whole and in order.
TEST(cli_dump, writes_every_line_of_a_long_dump) {
    scratch_folder folder("cli_dump_long");
    std::string script, expected;
    // 6000 dialogs of three buttons each make 18000 lines. The expected text is built in the same
    // loop as the script, so the order of the lines is checked along with their content.
    for (int d = 0; d < 6000; ++d) {
        // Starting from 10000 keeps every number at five digits, from IDD_10000 to IDD_15999.
        const std::string dialog = "IDD_" + std::to_string(10000 + d);
        script += dialog + " DIALOG 0, 0, 1, 1\nBEGIN\n";
        for (int b = 0; b < 3; ++b) {
            // Every 500th identifier is longer than the output's spare end.
            const std::string name =
                d % 500 == 7 && b == 1 ? std::string(6000, 'X') : "B" + std::to_string(d) + "_" + std::to_string(b);
            // The long name falls on the middle button of dialogs 7, 507, 1007 and so on up to
            // 5507, twelve in all, so long lines turn up between short ones at different places in
            // the output.
            script += "    PUSHBUTTON \"a\",IDC_" + name + ",1,1,1,1\n";
            // The expected member is the identifier without IDC_ and in lower case: IDC_B12_0
            // gives b12_0. Names differ within a dialog, so no number is added to tell them apart.
            std::string member = name;
            // The cast to unsigned char is needed because std::tolower is undefined for a negative
            // char value other than EOF.
            for (char& c : member) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            expected += R"({"dialog": ")" + dialog + R"(", "identifier": "IDC_)" + name +
                        R"(", "kind": "pushbutton", "class": "button", "member": ")" + member +
                        R"(", "id_expression": "IDC_)" + name + "\"}\n";
        }
        script += "END\n";
    }
    const run_result result = run({"dump", folder.write("long.rc", script)});
    EXPECT_EQ(result.code, 0) << result.err;
    // Guards the test itself: if the script were made smaller, the dump might fit in the buffer
    // and the case would no longer be tried. The bound is 262144 bytes.
    ASSERT_GT(expected.size(), 4u * 64 * 1024);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not both texts, each
    // of them hundreds of kilobytes or more.
    EXPECT_TRUE(result.out == expected) << result.out.size() << " bytes, expected " << expected.size();
}

#ifndef _WIN32
// Output that holds its writer at the first write until the test lets it go on.
class held_output : public std::streambuf {
public:
    // Whether the writer came to its first write within the deadline.
    bool wait_for_writer(std::chrono::milliseconds deadline) {
        // The predicate looks at writing_, which stays true once set, so a writer that arrived
        // before this call is not missed. At the deadline the result is the state of the flag at
        // that moment.
        std::unique_lock<std::mutex> held(lock_);
        return changed_.wait_for(held, deadline, [this] { return writing_; });
    }
    // Opens the gate for good: released_ is not set back, so later writes pass through hold
    // without waiting. It has to be called on every path, or the writing thread would wait without
    // end.
    void release() {
        const std::lock_guard<std::mutex> held(lock_);
        released_ = true;
        changed_.notify_all();
    }
    // Appended by the writing thread outside the lock, so the test may read it only after that
    // thread has finished.
    std::string text;

protected:
    // No put area is set up, so nothing is buffered in the base class and every write reaches
    // either this function or overflow.
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        hold();
        text.append(bytes, static_cast<std::size_t>(count));
        return count;
    }
    // Takes single characters. An eof argument adds nothing, and not_eof turns the result into
    // something other than eof, which is how a stream buffer reports success.
    int_type overflow(int_type c) override {
        hold();
        if (c != traits_type::eof()) text += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }

private:
    void hold() {
        // The wait gives up the mutex while it sleeps, which lets wait_for_writer and release take
        // it. Setting writing_ before waiting is what tells the test that the dump has begun its
        // output.
        std::unique_lock<std::mutex> held(lock_);
        writing_ = true;
        changed_.notify_all();
        changed_.wait(held, [this] { return released_; });
    }
    // Guards writing_ and released_; the one condition variable serves both, so each waiter tests
    // its own flag when woken.
    std::mutex lock_;
    std::condition_variable changed_;
    bool writing_ = false;
    bool released_ = false;
};

// A script cut short and written over by another program while its dump is still being
// written (the dump's output waits for a reader, as in a pipe to a pager): the program opens
// the file at once, and the dump goes on with the text it read, to its end.
TEST(cli_dump, keeps_its_text_when_the_script_is_cut_short_meanwhile) {
    scratch_folder folder("cli_dump_cut");
    std::string script;
    for (int d = 0; d < 2000; ++d) {
        script += "IDD_" + std::to_string(d) + " DIALOG 0, 0, 1, 1\nBEGIN\n";
        // Numbering by d * 3 + b keeps the identifiers distinct across the whole script: dialog 2
        // holds IDC_B6, IDC_B7 and IDC_B8, and the last one is IDC_B5999.
        for (int b = 0; b < 3; ++b) script += "    PUSHBUTTON \"a\",IDC_B" + std::to_string(d * 3 + b) + ",1,1,1,1\n";
        script += "END\n";
    }
    const std::string path = folder.write("cut.rc", script);
    // A dump of the untouched file first, as the text the disturbed run has to match.
    const run_result expected = run({"dump", path});
    ASSERT_EQ(expected.code, 0) << expected.err;
    // The output has to be long, so that much of it is still to come when the first write is held
    // and the script is changed.
    ASSERT_GT(expected.out.size(), 4u * 64 * 1024);

    held_output output;
    std::ostream out(&output);
    std::ostringstream err;
    // std::launch::async is needed. A deferred task would not start until get, and the wait for
    // its first write would run out.
    auto dump = std::async(std::launch::async, [&] { return run_command_line({"dump", path}, out, err); });
    const bool writing = output.wait_for_writer(std::chrono::milliseconds(test_deadline::ms(20000)));
    if (writing) {
        // O_TRUNC cuts the file to nothing while the dump is held in its first write. The open
        // itself must succeed, which shows that the dump does not lock other programs out.
        const int writer = ::open(path.c_str(), O_WRONLY | O_TRUNC);
        EXPECT_GE(writer, 0);
        if (writer >= 0) {
            // A valid script with another dialog and no controls, so a dump that went back to the
            // file would lose lines.
            const std::string other = "IDD_OTHER DIALOG 0, 0, 1, 1\nBEGIN\nEND\n";
            EXPECT_EQ(::write(writer, other.data(), other.size()), static_cast<ssize_t>(other.size()));
            ::close(writer);
        }
    }
    // Outside the if on purpose: the dump has to be let go even when the wait ran out or the file
    // could not be opened, or the get below would not return.
    output.release();
    EXPECT_TRUE(writing) << "the dump wrote nothing";
    // get waits for the dump to end, which makes reading output.text and err from this thread
    // possible without a lock.
    EXPECT_EQ(dump.get(), 0) << err.str();
    EXPECT_TRUE(output.text == expected.out) << output.text.size() << " bytes, expected " << expected.out.size();
}
#endif

// The committed headers of the example project are what the shipped templates give.
TEST(cli_check, finds_the_example_headers_up_to_date) {
    // Runs on the source tree itself and not on a copy, which works because check reports without
    // writing.
    const run_result result = run({"check", source_dir + "/examples", "--templates", templates});
    EXPECT_EQ(result.code, 0) << result.out << result.err;
    // Three forms with a header and a companion each give six lines, so a form that was silently
    // passed over would be noticed.
    EXPECT_EQ(lines_of(result.out).size(), 6u) << result.out;
}

TEST(cli_generate, writes_once_then_reports_unchanged_and_check_sees_a_dialog_edit) {
    example_copy project;
    // All six files are emptied first and the three headers then get their declaring line, so
    // every file differs from what the templates give and the first run has to write each one.
    for (const char* name : form_files) project.folder.write(name, "");
    project.folder.write("about_form_resource.h", "// IDD_ABOUTBOX\n");
    project.folder.write("address_book_form_resource.h", "// IDD_MAIN\n");
    project.folder.write("contact_editor_form_resource.h", "// IDD_CONTACT\n");

    const run_result first = run({"generate", project.folder.path(), "--templates", templates});
    ASSERT_EQ(first.code, 0) << first.err;
    std::vector<std::string> expected;
    for (const char* name : form_files) expected.push_back("written " + project.path(name));
    EXPECT_EQ(lines_of(first.out), expected);

    // A time far in the past, so that a rewritten file would show a clearly different one.
    constexpr std::int64_t year_2001 = 126227808000000000LL;
    // Set after the first run and before the second. Equal bytes alone would not show whether a
    // file had been written again with the same content.
    for (const char* name : form_files) test_support::set_modification_time(project.path(name), year_2001);
    const run_result second = run({"generate", project.folder.path(), "--templates", templates});
    // The times must still be the old ones after this run: unchanged means the file was left
    // alone, which keeps a build from compiling it again.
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
    // Stops here if the example script has changed its wording; the replace below would otherwise
    // be given npos as a position and throw.
    ASSERT_NE(script.find(ok_line), std::string::npos);
    // The new button goes on a line of its own after the OK button, inside the same dialog block,
    // so only this one dialog differs.
    script.replace(script.find(ok_line), ok_line.size(), ok_line + "\n    PUSHBUTTON \"Help\",IDHELP,7,41,50,14");
    project.folder.write("address_book.rc", script);
    const std::string before = test_support::read_bytes(project.path("about_form_resource.h"));
    const run_result stale = run({"check", project.folder.path(), "--templates", templates});
    EXPECT_EQ(stale.code, 1);
    // The script is shared by all three forms, yet only the two files of the edited dialog are
    // stale. Staleness follows from the content that would be generated, not from the age or the
    // bytes of the script.
    EXPECT_EQ(lines_of(stale.out),
              (std::vector<std::string>{"stale " + project.path("about_form_resource.h"),
                                        "stale " + project.path("about_form_resource.h.hpp"),
                                        "unchanged " + project.path("address_book_form_resource.h"),
                                        "unchanged " + project.path("address_book_form_resource.h.hpp"),
                                        "unchanged " + project.path("contact_editor_form_resource.h"),
                                        "unchanged " + project.path("contact_editor_form_resource.h.hpp")}));
    EXPECT_EQ(test_support::read_bytes(project.path("about_form_resource.h")), before);
    EXPECT_EQ(test_support::modification_time(project.path("about_form_resource.h")), year_2001);
}

TEST(cli_generate, takes_the_first_script_of_the_folder_walk_unless_told) {
    // There is no project file here, so the folder alone has to be enough to find the script.
    scratch_folder project("cli_script");
    project.write("a_form_resource.h", "// IDD_A\n");
    project.write("a_form_resource.h.hpp", "");
    project.write("notes.rc.txt", "");
    // The script lies two folders down, and notes.rc.txt higher up must not be taken for one
    // because its name ends in .txt. The button's identifier shows up in the header as "nested",
    // which tells where the dialog came from.
    project.write("res/deeper/a.rc", "IDD_A DIALOG 0,0,1,1\nBEGIN\n PUSHBUTTON \"x\",IDC_NESTED,1,1,1,1\nEND\n");
    ASSERT_EQ(run({"generate", project.path(), "--templates", templates}).code, 0);
    EXPECT_NE(test_support::read_bytes(project.path() + "/a_form_resource.h").find("nested"), std::string::npos);

    // Both scripts define IDD_A and differ only in the button, so the member name in the header
    // tells which of them was used.
    const std::string chosen = project.write("elsewhere/b.rc", "IDD_A DIALOG 0,0,1,1\nBEGIN\n PUSHBUTTON \"x\",IDC_CHOSEN,1,1,1,1\nEND\n");
    ASSERT_EQ(run({"generate", project.path(), "--script", chosen, "--templates", templates}).code, 0);
    const std::string header = test_support::read_bytes(project.path() + "/a_form_resource.h");
    EXPECT_NE(header.find("chosen"), std::string::npos);
    // The header is generated anew from the named script; nothing of the earlier dialog may be
    // left beside it.
    EXPECT_EQ(header.find("nested"), std::string::npos);
}

TEST(cli_generate, fails_clearly) {
    // One copy serves all the cases. Its headers are the committed ones, so the comparison at the
    // end shows whether any of the runs wrote to them.
    example_copy project;
    struct failure_case {
        std::vector<std::string> arguments;
        int code;
        const char* message;   // part of the error output
    };
    // The exit code separates two kinds of failure: 1 when the command was understood but its
    // files or folders were not usable, 2 when the command line itself was wrong, such as a
    // missing value or an unknown option.
    const failure_case cases[] = {
        {{"generate", project.folder.path(), "--templates", project.path("none")}, 1, "cannot read the template"},
        {{"generate", project.folder.path(), "--script", project.path("gone.rc"), "--templates", templates}, 1,
         "cannot read the resource script"},
        {{"check", project.folder.path(), "--script", project.path("gone.rc"), "--templates", templates}, 1,
         "cannot read the resource script"},
        {{"generate", project.path("no such folder")}, 1, "is not a folder"},
        {{"generate", project.path("gone.vcxproj")}, 1, "no such project file"},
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
        // Read from the source tree and not from the copy, so a change made by any of the earlier
        // runs would stand out.
        std::string committed;
        ASSERT_TRUE(fs::read_file_bytes(source_dir + "/examples/" + name, committed));
        EXPECT_EQ(test_support::read_bytes(project.path(name)), committed) << name;
    }
}

// Errors in the manner of the LLVM tools: "formgen-cli: error: ..." or "FILE: error: ...", one
// line per failure; a usage error is followed by that command's usage alone; the summary
// agrees with the exit code.
TEST(cli_generate, reports_each_failure_once_in_the_llvm_manner) {
    example_copy project;
    scratch_folder no_forms("cli_no_forms");
    // A project file but no form headers: a missing script must be reported even when there is
    // nothing to generate.
    no_forms.write("p.vcxproj", "<Project/>\n");
    example_copy cut_short;
    // The text stops after a comma in the middle of a statement, so the block has no END, as when
    // a file has been saved only in part.
    cut_short.folder.write("address_book.rc", "IDD_MAIN DIALOGEX 0, 0, 10, 10\nBEGIN\n    PUSHBUTTON \"Go\", IDC_GO,");
    example_copy unfollowed;
    // The include is on the second line, hence the ":2:" in the expected warning. The script
    // spells the path with backslashes, while the messages show it with a slash.
    unfollowed.folder.write("address_book.rc", "#include \"resource.h\"\n#include \"res\\\\dialogs.rc2\"\n");
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int code;
        std::vector<std::string> err;   // every line; "*" at the end: more lines may follow
    } cases[] = {
        {"a named script that is not there, in a folder without forms",
         {"generate", no_forms.path(), "--script", no_forms.path() + "/nothere.rc", "--templates", templates}, 1,
         {no_forms.path() + "/nothere.rc: error: cannot read the resource script: no such file"}},
        {"a templates folder that is not there", {"check", project.folder.path(), "--templates", project.path("none")}, 1,
         {project.path("none") + ": error: cannot read the templates: no such folder"}},
        {"an unknown option", {"generate", project.folder.path(), "--force"}, 2,
         {"formgen-cli: error: unknown option \"--force\"",
          "usage: formgen-cli generate FOLDER|PROJECT [SCRIPT.rc...] [FORM...] [--templates DIR] [--quiet]",
          "see: formgen-cli generate --help"}},
        {"no folder", {"check"}, 2,
         {"formgen-cli: error: no project FOLDER given",
          "usage: formgen-cli check FOLDER|PROJECT [SCRIPT.rc...] [FORM...] [--templates DIR] [--quiet]",
          "see: formgen-cli check --help"}},
        {"no command", {}, 2, {"formgen-cli: error: no command given", "*"}},
        {"a script cut short", {"generate", cut_short.folder.path(), "--templates", templates}, 1,
         {"formgen-cli: resource script " + cut_short.path("address_book.rc"),
          cut_short.path("address_book.rc") + ": error: the resource script ends inside a block that has no END: "
                                              "it may be saved only in part",
          "0 written, 0 unchanged, 0 failed, nothing generated"}},
        {"an include that is not there", {"generate", unfollowed.folder.path(), "--templates", templates}, 1,
         {"formgen-cli: resource script " + unfollowed.path("address_book.rc"),
          unfollowed.path("address_book.rc") + ":2: warning: cannot find the included file \"res/dialogs.rc2\"",
          unfollowed.path("about_form_resource.h") + ": error: the script has no dialog IDD_ABOUTBOX; " +
              unfollowed.path("res/dialogs.rc2") + ", which it includes, is missing",
          unfollowed.path("address_book_form_resource.h") + ": error: the script has no dialog IDD_MAIN; " +
              unfollowed.path("res/dialogs.rc2") + ", which it includes, is missing",
          unfollowed.path("contact_editor_form_resource.h") + ": error: the script has no dialog IDD_CONTACT; " +
              unfollowed.path("res/dialogs.rc2") + ", which it includes, is missing",
          "0 written, 0 unchanged, 6 failed"}},
    };
    // Compares whole lists of lines and not parts of them, so an error given twice or an extra
    // line makes a case fail.
    for (const auto& c : cases) {
        const run_result result = run(c.arguments);
        EXPECT_EQ(result.code, c.code) << c.what;
        std::vector<std::string> lines = lines_of(result.err);
        std::vector<std::string> expected = c.err;
        // The "*" is a mark and not a line of output. It is taken off and the actual lines are cut
        // to the same length: with one line expected and nine printed, only the first is compared.
        // Output shorter than expected is not padded, so it still fails.
        if (!expected.empty() && expected.back() == "*") {
            expected.pop_back();
            if (lines.size() > expected.size()) lines.resize(expected.size());
        }
        EXPECT_EQ(lines, expected) << c.what << ":\n" << result.err;
    }

    // Standard output that cannot be written (a full disk, a closed pipe) is an error too.
    std::ostream unwritable(nullptr);
    std::ostringstream err;
    // A stream made with a null buffer starts in a failed state, so every write to it fails, as it
    // would on a closed pipe.
    EXPECT_EQ(run_command_line({"generate", project.folder.path(), "--templates", templates}, unwritable, err), 1);
    const std::vector<std::string> lines = lines_of(err.str());
    // The script line, the error and the summary, in that order.
    ASSERT_EQ(lines.size(), 3u) << err.str();
    EXPECT_EQ(lines[1], "formgen-cli: error: cannot write the list of files to standard output");
    // The copy holds up-to-date headers, so all six files are unchanged and none has failed. The
    // exit code is still 1 because the caller did not get the list.
    EXPECT_EQ(lines[2], "0 written, 6 unchanged, 0 failed, the list of files not written");
}

// The summary is the final line on standard error. Empty text gives an empty string, so a run that
// printed nothing fails the comparison and does not read past the end.
std::string last_line(const std::string& text) {
    const std::vector<std::string> lines = lines_of(text);
    return lines.empty() ? std::string() : lines.back();
}

// A form that cannot be brought up to date makes generate and check fail, with the reason on
// standard error as "FILE: error: REASON" and a summary; standard output keeps the per-file
// lines.
TEST(cli_generate, exits_1_and_says_why_when_a_form_is_not_brought_up_to_date) {
    // Each row changes at most one thing in an otherwise working project: the script's text or the
    // companion's write permission.
    struct failure_row {
        const char* what;
        const char* command;
        std::string script;          // replaces the example's script when not empty
        bool read_only_companion;    // of the about form
        const char* error_file;      // whose "FILE: error: " line must appear
        const char* reason;
        const char* summary;
    };
    std::string noise;
    // A small generator with a fixed start value, so the bytes are the same on every run and a
    // failure can be repeated. It makes 1048576 bytes, each from the top eight bits of a value
    // that wraps as unsigned arithmetic allows.
    for (unsigned value = 12345; noise.size() < (1u << 20);) {
        value = value * 1103515245u + 12345u;
        noise += static_cast<char>(value >> 24);
    }
    // In the read-only row two files fail although only one is locked: the header is not written
    // without its companion, so of six files the other two forms' four are written. In the other
    // rows no declared dialog is found, so all six fail.
    const failure_row rows[] = {
        {"a declared dialog the script lacks", "generate", "IDD_OTHER DIALOG 0,0,1,1\nBEGIN\nEND\n", false,
         "about_form_resource.h", "the script has no dialog IDD_ABOUTBOX", "0 written, 0 unchanged, 6 failed"},
        {"random bytes as the script", "check", noise, false, "address_book_form_resource.h",
         "the script has no dialog IDD_MAIN", "0 stale, 0 unchanged, 6 failed"},
        {"a read-only companion", "generate", "", true, "about_form_resource.h.hpp", "read-only",
         "4 written, 0 unchanged, 2 failed"},
    };
    for (const failure_row& row : rows) {
        // A new copy for each row, so files written for one do not count as unchanged in the next.
        example_copy project;
        for (const char* name : form_files) project.folder.write(name, "");
        project.folder.write("about_form_resource.h", "// IDD_ABOUTBOX\n");
        project.folder.write("address_book_form_resource.h", "// IDD_MAIN\n");
        project.folder.write("contact_editor_form_resource.h", "// IDD_CONTACT\n");
        if (!row.script.empty()) project.folder.write("address_book.rc", row.script);
        if (row.read_only_companion) test_support::set_read_only(project.path("about_form_resource.h.hpp"), true);
        // Taken after the setup and before the run. Comparing with it later shows that a failing
        // form's header was left as it was, even where its companion was the file at fault.
        const std::string about_before = test_support::read_bytes(project.path("about_form_resource.h"));

        const run_result result = run({row.command, project.folder.path(), "--templates", templates});
        // Lifted straight after the run, before any check, since Windows does not delete a
        // read-only file. For the rows that did not set it the call changes nothing.
        test_support::set_read_only(project.path("about_form_resource.h.hpp"), false);
        EXPECT_EQ(result.code, 1) << row.what;
        EXPECT_NE(result.err.find(project.path(row.error_file) + ": error: " + row.reason), std::string::npos)
            << row.what << ":\n" << result.err;
        EXPECT_EQ(last_line(result.err), row.summary) << row.what;
        // One line for each of the six files, failed ones included. A program reading standard
        // output sees every file there, while the reasons go to standard error only.
        EXPECT_EQ(lines_of(result.out).size(), 6u) << row.what << ":\n" << result.out;
        EXPECT_EQ(result.out.find("error"), std::string::npos) << row.what;
        EXPECT_EQ(test_support::read_bytes(project.path("about_form_resource.h")), about_before) << row.what;
    }
}

TEST(cli_generate, names_its_script_summarises_and_is_silent_but_for_errors_with_quiet) {
    example_copy project;
    project.folder.write("about_form_resource.h", "// IDD_ABOUTBOX\n");
    project.folder.write("about_form_resource.h.hpp", "");
    // Here the option and its value are joined by an equals sign; the other tests pass them as two
    // arguments. Both spellings have to work.
    const run_result loud = run({"generate", project.folder.path(), "--templates=" + templates});
    EXPECT_EQ(loud.code, 0) << loud.err;
    // Only the about form was reset, so its two files are written and the other four are
    // unchanged. The whole of standard error is these two lines.
    EXPECT_EQ(lines_of(loud.err), (std::vector<std::string>{
                                      "formgen-cli: resource script " + project.path("address_book.rc"),
                                      "2 written, 4 unchanged, 0 failed"}));
    EXPECT_EQ(lines_of(loud.out).size(), 6u);

    // Declared anew so that the quiet run has a file to write. Silence from a run with nothing to
    // do would prove little.
    project.folder.write("about_form_resource.h", "// IDD_ABOUTBOX\n");
    // The option comes before the folder here, so options must be accepted ahead of the positional
    // argument as well as after it.
    const run_result quiet = run({"generate", "-q", project.folder.path(), "--templates", templates,
                                  "--script=" + project.path("address_book.rc")});
    EXPECT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "");
    // With nothing printed, the file is the only sign that the quiet run did its work.
    EXPECT_NE(test_support::read_bytes(project.path("about_form_resource.h")).find("class about"), std::string::npos);

    project.folder.write("about_form_resource.h", "// IDD_GONE\n");
    const run_result failing = run({"check", "--quiet", project.folder.path(), "--templates", templates});
    EXPECT_EQ(failing.code, 1);
    EXPECT_EQ(failing.out, "");
    // One line for the form, though it has two files, and neither the script line nor the summary:
    // quiet leaves only the errors.
    EXPECT_EQ(lines_of(failing.err),
              (std::vector<std::string>{project.path("about_form_resource.h") + ": error: the script has no dialog IDD_GONE"}));
}

// A folder with projects below it is not one project: a form belongs to the project whose
// folder holds it most closely, and build folders are not searched.
TEST(cli_generate, keeps_to_the_project_of_the_folder) {
    scratch_folder parent("cli_parent");
    // Both projects declare the same dialog. The button's name is what differs, so "from_a" or
    // "from_b" in a header tells which script it was made from.
    const std::string dialog_a = "IDD_ABOUTBOX DIALOG 0,0,1,1\nBEGIN\n PUSHBUTTON \"x\",IDC_FROM_A,1,1,1,1\nEND\n";
    const std::string dialog_b = "IDD_ABOUTBOX DIALOG 0,0,1,1\nBEGIN\n PUSHBUTTON \"x\",IDC_FROM_B,1,1,1,1\nEND\n";
    // Two projects side by side, each with its own project file and form but none in the parent
    // folder.
    for (const char* name : {"a", "b"}) {
        parent.write(std::string(name) + "/" + name + ".vcxproj", "<Project/>\n");
        parent.write(std::string(name) + "/about_form_resource.h", "// IDD_ABOUTBOX\n");
        parent.write(std::string(name) + "/about_form_resource.h.hpp", "");
    }
    parent.write("a/res/a.rc", dialog_a);
    parent.write("b/b.rc", dialog_b);
    // A build tree inside project a with a stale copy of a script.
    parent.write("a/build/CMakeCache.txt", "# CMake\n");
    // Project b's dialog under project a, with the extension in capitals. If the build folder were
    // searched, a second script would offer IDD_ABOUTBOX to project a.
    parent.write("a/build/copy/old.RC", dialog_b);
    const std::string a_form = parent.path() + "/a/about_form_resource.h";
    const std::string b_form = parent.path() + "/b/about_form_resource.h";

    const run_result whole = run({"generate", parent.path(), "--templates", templates});
    EXPECT_EQ(whole.code, 1);
    // Two scripts lie below the parent, but each belongs to a nested project, so the parent has
    // none of its own. The message also has to mention a project below it, for the user to name
    // instead.
    EXPECT_NE(whole.err.find(parent.path() + ": error: no .rc file in the project"), std::string::npos) << whole.err;
    EXPECT_NE(whole.err.find(parent.path() + "/a"), std::string::npos) << whole.err;
    // Neither form may be touched: picking one of the two scripts for both would fill one header
    // from the wrong project.
    EXPECT_EQ(test_support::read_bytes(a_form), "// IDD_ABOUTBOX\n");
    EXPECT_EQ(test_support::read_bytes(b_form), "// IDD_ABOUTBOX\n");

    const run_result a = run({"generate", parent.path() + "/a", "--templates", templates});
    EXPECT_EQ(a.code, 0) << a.err;
    EXPECT_NE(a.err.find("resource script " + parent.path() + "/a/res/a.rc"), std::string::npos) << a.err;
    EXPECT_NE(test_support::read_bytes(a_form).find("from_a"), std::string::npos);
    // Running on project a must leave its neighbour's form alone.
    EXPECT_EQ(test_support::read_bytes(b_form), "// IDD_ABOUTBOX\n");

    // A second script that the first includes is part of it; two scripts of their own are
    // both the project's, and a form takes its dialog from the nearer one.
    parent.write("a/res/a.rc", "#include \"pages.rc\"\n" + dialog_a);
    parent.write("a/res/pages.rc", "IDD_PAGE DIALOG 0,0,1,1\nBEGIN\nEND\n");
    // A check is enough here: IDD_ABOUTBOX is unchanged, so the header stays up to date as long as
    // pages.rc is not treated as a rival script.
    const run_result included = run({"check", parent.path() + "/a", "--templates", templates});
    EXPECT_EQ(included.code, 0) << included.err;
    EXPECT_NE(included.err.find("resource script " + parent.path() + "/a/res/a.rc"), std::string::npos)
        << included.err;
    parent.write("a/other.rc", dialog_b);
    const run_result two = run({"generate", parent.path() + "/a", "--templates", templates});
    EXPECT_EQ(two.code, 0) << two.err;
    // The line feed at the end is part of the text looked for, so the script's path has to close
    // its line.
    EXPECT_NE(two.err.find("resource script " + parent.path() + "/a/other.rc\n"), std::string::npos) << two.err;
    EXPECT_NE(two.err.find("resource script " + parent.path() + "/a/res/a.rc\n"), std::string::npos) << two.err;
    // Both scripts define the dialog. other.rc is in the form's own folder and a.rc one folder
    // further down in res, so the form switches from "from_a" to "from_b".
    EXPECT_NE(test_support::read_bytes(a_form).find("from_b"), std::string::npos);
}

// A pipe or a device as the script is refused at once: opening a pipe with no writer waits for
// one, reading a device may never end.
TEST(cli_generate, refuses_a_pipe_or_a_device_as_the_script_at_once) {
    example_copy project;
    std::vector<std::string> scripts;
#ifdef _WIN32
    // A pipe whose server never writes; the devices of every Windows; under Wine on Linux, a
    // Linux FIFO without a writer (made by the test fixture cli_host_fifo).
    const std::string pipe_name = "\\\\.\\pipe\\formgen-cli-test-" + std::to_string(GetCurrentProcessId());
    // This process keeps the server end open and writes nothing to it, so a client that tried to
    // read would wait. The process number in the name keeps test programs running at the same time
    // from sharing a pipe.
    HANDLE server = CreateNamedPipeA(pipe_name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 4, 4096,
                                     4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    // The last three are device names reserved by Windows, which open without there being a file
    // of that name.
    scripts = {pipe_name, "NUL", "CON", "CONIN$"};
#ifdef HOST_FIFO_TEXT
    scripts.push_back(HOST_FIFO_TEXT);
#endif
#else
    const std::string pipe = project.path("pipe.rc");
    // Opening a FIFO for reading blocks until some program opens it for writing, and nothing here
    // does. Its name ends in .rc, so the name does not give it away; /dev/zero stands for the
    // device that has no end.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    scripts = {pipe, "/dev/zero"};
#endif
    for (const std::string& script : scripts) {
        for (const char* command : {"generate", "check"}) {
            // Run on another thread so that a command that hangs is reported as a failure and does
            // not stop the test program. The lambda refers to the loop's variables, so each pass
            // has to wait for it before moving on.
            auto running = std::async(std::launch::async, [&] {
                return run({command, project.folder.path(), "--script", script, "--templates", templates});
            });
            const unsigned long limit_ms = test_deadline::ms(10000);
            if (running.wait_for(std::chrono::milliseconds(limit_ms)) != std::future_status::ready) {
                ADD_FAILURE() << command << " " << script << ": still reading after " << limit_ms << " ms";
#ifndef _WIN32
                // Opening the write end wakes a reader that is stuck opening the pipe, and closing
                // it again gives that reader an end of file. O_NONBLOCK keeps this call from
                // blocking when no reader is there.
                if (script == pipe) ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));   // lets it go
#endif
                // The task still uses variables of this pass, so it has to end before the loop
                // goes on, even though the failure is already recorded.
                running.wait();
                continue;
            }
            const run_result result = running.get();
            EXPECT_EQ(result.code, 1) << command << " " << script;
            EXPECT_NE(result.err.find(": error: cannot read the resource script"), std::string::npos)
                << command << " " << script << ":\n" << result.err;
        }
    }
#ifdef _WIN32
    // Closed only after the last run, since the pipe has to exist for as long as commands are
    // naming it.
    CloseHandle(server);
#endif
    // Nothing was written.
    for (const char* name : form_files) {
        std::string committed;
        ASSERT_TRUE(fs::read_file_bytes(source_dir + "/examples/" + name, committed));
        EXPECT_EQ(test_support::read_bytes(project.path(name)), committed) << name;
    }
}

// The installed program finds the templates beside itself.
TEST(cli_program, generate_finds_the_templates_from_its_own_folder) {
    // No --templates option is given in this test, so the program has to find them itself. It is
    // the built executable and not run_command_line, because the search starts from where the
    // program lies.
    example_copy project;
    project.folder.write("about_form_resource.h", "// IDD_ABOUTBOX\n");
#ifdef _WIN32
    std::string program = std::string(PROJECT_OUTPUT_DIR_TEXT) + "/formgen-cli.exe";
    for (char& c : program)
        if (c == '/') c = '\\';
    // The extra pair of quotes around the whole line is for cmd, which _popen uses: with several
    // quoted parts it strips the first and the last quote, and the inner pairs have to survive for
    // paths with blanks.
    const std::string command = "\"\"" + program + "\" generate \"" + project.folder.path() + "\"\"";
    std::FILE* pipe = _popen(command.c_str(), "r");
#else
    // Single quotes keep the shell from splitting or expanding the two paths.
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
    // A status of zero means that the program ended normally with exit code 0; a code of its own
    // or a signal gives another value.
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("written " + project.path("about_form_resource.h")), std::string::npos) << out;
    EXPECT_NE(out.find("unchanged " + project.path("address_book_form_resource.h")), std::string::npos) << out;
}

}  // namespace
}  // namespace formgen::cli

namespace formgen::cli {
namespace {

// Every file below `folder` (relative paths, slashes) with its bytes.
void files_below(const std::string& folder, const std::string& relative, std::map<std::string, std::string>& files) {
    // Calls itself for subfolders, with `relative` either empty or starting with a slash. For a
    // folder P holding res/app.rc the calls see "" and then "/res", and the key becomes
    // "res/app.rc". Empty folders leave no entry.
    std::vector<fs::folder_entry> entries;
    ASSERT_TRUE(fs::list_folder(folder + relative, entries)) << folder + relative;
    for (const fs::folder_entry& entry : entries) {
        const std::string name = relative + "/" + entry.name;
        if (entry.is_folder) {
            files_below(folder, name, files);
        } else {
            // substr(1) drops the leading slash, and indexing the map makes the entry that the
            // bytes are read into. A failed ASSERT leaves only this call, which is why the
            // function returns nothing.
            ASSERT_TRUE(fs::read_file_bytes(folder + name, files[name.substr(1)])) << name;
        }
    }
}

std::string without_cr(std::string text) {
    // Removes every carriage return, not just those before a line feed: "a\r\nb" becomes "a\nb".
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The projects of tests/project/layouts, each generated through what a user names: the form
// files written are those of expected/ (byte for byte, CR aside: both builds of the tool and
// the monitor write these same files), every other file stays as it was.
TEST(cli_generate, writes_every_layout_as_its_project_declares_it) {
    // One row for each layout, run from its own copy. In the messages, @ stands for the folder of
    // that copy, which is not known until the row runs.
    const struct {
        const char* layout;
        const char* argument;                 // relative to the copy; "" for the folder itself
        int code;
        std::vector<std::string> messages;    // parts of standard error
    } layouts[] = {
        {"two_listed", "app.vcxproj", 0, {"resource script @/About.rc\n", "resource script @/main.rc\n"}},
        {"outside_folder", "visual.net/app.vcxproj", 0,
         {"@/visual.net/app.vcxproj: warning: lists the resource script @/src/gone/gone.rc, which is not there",
          "@/src/main/app.rc:2: warning: cannot find the included file \"version.rc2\"", "0 failed"}},
        {"included_first", "app.vcproj", 0, {"resource script @/res/main.rc\n", "@/common.rc is read through"}},
        {"backup", "app.vcxproj", 1,
         {"@/ghost_form_resource.h: error: the script has no dialog IDD_GHOST", "2 written, 0 unchanged, 2 failed"}},
        {"languages", "", 0, {"resource script @/lang/de/app_de.rc\n"}},
        {"mis_cased_include", "app.vcproj", 0, {"4 written"}},
        {"vendored", "", 0, {"2 written, 0 unchanged, 0 failed"}},
        // Every header is where the resource compiler finds it: no warning.
        {"include_path", "app.vcxproj", 0, {"resource script @/res/app.rc\n4 written, 0 unchanged, 0 failed\n"}},
    };
    for (const auto& row : layouts) {
        SCOPED_TRACE(row.layout);
        const std::string source = source_dir + "/tests/project/layouts/" + row.layout;
        std::map<std::string, std::string> before, expected, after;
        files_below(source + "/project", "", before);
        files_below(source + "/expected", "", expected);
        // Generation writes into the project, so it works on a copy and the layouts in the source
        // tree stay as they are.
        scratch_folder copy(std::string("cli_layout_") + row.layout);
        for (const auto& file : before) copy.write(file.first, file.second);
        // An empty argument means that the user names the folder itself; otherwise it is a project
        // file inside it.
        const std::string argument = *row.argument ? copy.path() + "/" + row.argument : copy.path();

        const run_result result = run({"generate", argument, "--templates", templates});
        EXPECT_EQ(result.code, row.code) << result.err;
        for (std::string message : row.messages) {
            // Puts the copy's folder in place of each @, so "@/main.rc" is looked for as the full
            // path of main.rc in the copy. The loop variable is a copy, so the table keeps its
            // marks.
            for (std::size_t at; (at = message.find('@')) != std::string::npos;) message.replace(at, 1, copy.path());
            EXPECT_NE(result.err.find(message), std::string::npos) << message << "\n" << result.err;
        }
        files_below(copy.path(), "", after);
        // Generating fills form files that are already there and adds none: the number of files
        // has to stay the same, so a stray or a lost file fails here.
        ASSERT_EQ(after.size(), before.size());
        for (const auto& file : after) {
            // A file with a counterpart in expected/ has to match it, any other has to keep its
            // first bytes. Only the generated side has its carriage returns removed, so the files
            // in expected/ need plain line feeds.
            const auto wanted = expected.find(file.first);
            if (wanted == expected.end())
                EXPECT_EQ(file.second, before[file.first]) << file.first << " was changed";
            else
                EXPECT_EQ(without_cr(file.second), wanted->second) << file.first;
        }
        // The same project checked is up to date.
        const run_result check = run({"check", argument, "--templates", templates});
        // The same code as generate gave, so the layout with a form that cannot be made fails here
        // too, while its other files still must not count as stale.
        EXPECT_EQ(check.code, row.code) << check.err;
        EXPECT_EQ(check.out.find("stale"), std::string::npos) << check.out;
    }
}

// Scripts and forms named on the command line: only the forms named are written; a declared
// form whose dialog is in another script is no failure when the scripts alone are named.
TEST(cli_generate, writes_only_the_forms_named_from_the_scripts_named) {
    const std::string source = source_dir + "/tests/project/layouts/languages";
    std::map<std::string, std::string> before;
    files_below(source + "/project", "", before);
    scratch_folder copy("cli_named");
    for (const auto& file : before) copy.write(file.first, file.second);

    // Scripts and forms can be given without options, told apart by their names. The German script
    // lies in a subfolder, so naming it has to outweigh the script nearer to the main form.
    const run_result one = run({"generate", copy.path() + "/lang/de/app_de.rc", copy.path() + "/main_form_resource.h",
                                "--templates", templates});
    EXPECT_EQ(one.code, 0) << one.err;
    EXPECT_NE(test_support::read_bytes(copy.path() + "/main_form_resource.h").find("from_german"), std::string::npos);
    // This form's dialog comes from the named script as well, but the form was not named, so it
    // keeps its first bytes.
    EXPECT_EQ(test_support::read_bytes(copy.path() + "/lang/de/main_de_form_resource.h"),
              before["lang/de/main_de_form_resource.h"]);

    // The English script alone: the German form's dialog is in it too (the nearest of the one
    // named); a form of a dialog that no named script holds is left alone.
    copy.write("ghost_form_resource.h", "// IDD_GHOST\n");
    copy.write("ghost_form_resource.h.hpp", "");
    // Only a script is named and no form, so every declared form is considered and those whose
    // dialog it lacks are counted and not failed. The ghost form is the one left alone.
    const run_result scripts_only = run({"generate", "--script", copy.path() + "/app.rc", "--templates", templates});
    EXPECT_EQ(scripts_only.code, 0) << scripts_only.err;
    EXPECT_NE(scripts_only.err.find("1 declared form(s) left alone"), std::string::npos) << scripts_only.err;
    EXPECT_NE(scripts_only.err.find("0 failed"), std::string::npos) << scripts_only.err;
    EXPECT_EQ(test_support::read_bytes(copy.path() + "/ghost_form_resource.h"), "// IDD_GHOST\n");

    // A form named whose dialog no named script holds is a failure.
    const run_result named = run({"generate", copy.path() + "/app.rc", copy.path() + "/ghost_form_resource.h",
                                  "--templates", templates});
    // The same ghost form as before, now asked for by name: what was passed over with a count has
    // to be an error here.
    EXPECT_EQ(named.code, 1);
    EXPECT_NE(named.err.find("ghost_form_resource.h: error: the script has no dialog IDD_GHOST"), std::string::npos)
        << named.err;
}

}  // namespace
}  // namespace formgen::cli

namespace formgen::cli {
namespace {

// The dependency file names every file the generation read, as Make and Ninja read it: the
// project file, the scripts, what they include (in another case than written too) and the
// templates; names with blanks escaped.
TEST(cli_generate, writes_a_dependency_file_of_every_file_read) {
    const std::string source = source_dir + "/tests/project/layouts/mis_cased_include";
    std::map<std::string, std::string> before;
    files_below(source + "/project", "", before);
    // The blank in the folder's name puts one into every path below it, which is what makes the
    // escaping matter in this test.
    scratch_folder copy("cli depfile");
    for (const auto& file : before) copy.write(file.first, file.second);
    const std::string depfile = copy.path() + "/out/forms.d";
    // The folder for the dependency file is made beforehand; the test does not ask generate to
    // create it.
    copy.make_folder("out");

    const run_result result = run({"generate", copy.path() + "/app.vcproj", "--templates", templates, "--depfile",
                                   depfile, "--depfile-target", copy.path() + "/out/forms.stamp"});
    ASSERT_EQ(result.code, 0) << result.err;
    const std::string text = without_cr(test_support::read_bytes(depfile));
    const auto escaped = [](std::string path) {
        for (std::size_t at = 0; (at = path.find(' ', at)) != std::string::npos; at += 2) path.insert(at, "\\");
        return path;
    };
    // The target and its colon have to open the file, since that is how a Make rule starts.
    EXPECT_EQ(text.find(escaped(copy.path() + "/out/forms.stamp") + ":"), 0u) << text;
    // Each file read stands on a line of its own after two blanks. All but the last line end in a
    // backslash that continues the rule, and both endings are accepted so that the order of the
    // files does not matter.
    for (const std::string& file : {copy.path() + "/app.vcproj", copy.path() + "/app.rc", copy.path() + "/resource.h",
                                    copy.path() + "/res/app.rc2", templates + "/form.orvo.hpp",
                                    templates + "/form_impl.orvo.hpp", templates + "/events.orvo.hpp"})
        EXPECT_TRUE(text.find("  " + escaped(file) + " \\\n") != std::string::npos ||
                    text.find("  " + escaped(file) + "\n") != std::string::npos)
            << file << "\n" << text;
    // A form header is written by the same run. Listed as something the target depends on, it
    // could make the target look out of date right after it was made.
    EXPECT_EQ(text.find("main_form_resource.h"), std::string::npos) << text;
}

}  // namespace
}  // namespace formgen::cli
