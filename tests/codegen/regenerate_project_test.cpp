/*
 * Runs regenerate_project on small projects built in scratch folders and checks both the report it
 * returns and what it leaves on disk. A project_fixture holds the folder and the slot that
 * describes it: declare adds a form, the slot goes to regenerate_project, and text_of, read_bytes
 * and state_of read back the result. Tests of a failure usually generate once, change the script
 * so that there is something to write, put an obstacle in the way and compare the folder before
 * and after. Several then remove the obstacle and run again, since a failed run must leave a state
 * from which the next one succeeds. The last two tests check the shipped template files
 * themselves, because the generator relies on their layout.
 */
#include "formgen/codegen/regenerate_project.hpp"

#include "codegen/scratch_folder.hpp"
#include "formgen/codegen/control_kinds.hpp"
#include "formgen/codegen/event_table.hpp"
#include "formgen/file_system/file_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace formgen {
namespace {

using test_support::modification_time;
using test_support::read_bytes;
using test_support::scratch_folder;
using test_support::set_modification_time;

// Tests generate with the real templates of the source tree, so an edit to a template can break
// the expectations on generated text below.
const std::string shipped_templates = std::string(PROJECT_SOURCE_DIR_TEXT) + "/orvo_templates";

// The about box gives one member: IDOK becomes ok, while IDC_STATIC gets none. Other tests search
// this text for exact pieces (the OK line, "CAPTION", "END", the two dialog names), so a change of
// spacing or order here changes what they cut or insert.
const char* const two_dialogs_rc =
    "#include \"resource.h\"\n"
    "IDD_ABOUTBOX DIALOGEX 0, 0, 170, 62\n"
    "STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
    "CAPTION \"About\"\n"
    "BEGIN\n"
    "    LTEXT           \"Version 1.0\",IDC_STATIC,42,14,114,8\n"
    "    DEFPUSHBUTTON   \"OK\",IDOK,113,41,50,14,WS_GROUP\n"
    "END\n"
    "IDD_MAIN DIALOG 0, 0, 200, 100\n"
    "BEGIN\n"
    "    EDITTEXT        IDC_NAME,7,7,100,14,ES_AUTOHSCROLL\n"
    "    CONTROL         \"\",IDC_LIST1,\"SysListView32\",LVS_REPORT | WS_BORDER,7,26,180,60\n"
    "END\n";

// The header the scripts include, with the identifiers they use.
const char* const fixture_resource_h =
    "#define IDD_ABOUTBOX 100\n#define IDD_MAIN 101\n#define IDC_NAME 1000\n#define IDC_LIST1 1001\n"
    "#define IDC_HELP 1002\n";

// A small project: the script, its header, one or more declared forms with empty companions.
struct project_fixture {
    // Declared before slot and initialised first, as the constructor body takes the slot's paths
    // from it.
    scratch_folder folder;
    // Open to the tests, which point its script or template folder elsewhere after construction;
    // the next call of regenerate_project sees the change.
    monitor_slot slot;

    // Leaves a project that generates without errors once a form is declared. The header is
    // written even for scripts of a test's own, and such a test can overwrite it with another
    // write.
    explicit project_fixture(const std::string& name, const std::string& script = two_dialogs_rc)
        : folder(name) {
        slot.project_folder = folder.path();
        slot.project_file = folder.path() + "/p.vcproj";
        slot.resource_script = folder.write("p.rc", script);
        slot.template_folder = shipped_templates;
        slot.active = true;
        folder.write("p.vcproj", "");
        folder.write("resource.h", fixture_resource_h);
    }
    // Declares a form the way the generator recognises it: the second word of the header names the
    // dialog. With "about" and "IDD_ABOUTBOX" the file about_form_resource.h holds "//
    // IDD_ABOUTBOX", and the class generated into it is called about. Returns the header's path;
    // adding ".hpp" gives the companion's.
    std::string declare(const std::string& form, const std::string& dialog) {
        // Starts empty, so that a test can tell an untouched companion from a written one by
        // comparing its bytes with "".
        folder.write(form + "_form_resource.h.hpp", "");
        return folder.write(form + "_form_resource.h", "// " + dialog + "\n");
    }
};

// Drops the result of the read, so a file that cannot be read is not reported here; the caller's
// check of the content has to notice it. Tests that compare exact bytes use read_bytes instead.
std::string text_of(const std::string& path) {
    std::string text;
    fs::read_text(path, text);
    return text;
}

// Splits at white space the way a form header is read: "// IDD_ABOUTBOX\n" gives "IDD_ABOUTBOX". A
// text with fewer than two words gives an empty string.
std::string second_word(const std::string& text) {
    std::istringstream words(text);
    std::string first, second;
    words >> first >> second;
    return second;
}

// Keeps the order of the report, which the tests rely on: a form's header comes before its
// companion, and about's files come before main's.
std::vector<form_file_action> actions_of(const generation_report& report) {
    std::vector<form_file_action> actions;
    for (const form_file_outcome& file : report.files) actions.push_back(file.action);
    return actions;
}

using A = form_file_action;

// Every file of the folder (names and bytes) and its modification time, to show that a
// failed generation left everything exactly as it was.
struct folder_state {
    // Keyed by file name, so a file that appears or disappears makes two states differ just as
    // changed content does.
    std::map<std::string, std::string> bytes;
    std::map<std::string, std::int64_t> times;
    // Times count as well: a file rewritten with the same bytes is a change, because it would make
    // a build compile it again.
    bool operator==(const folder_state& other) const { return bytes == other.bytes && times == other.times; }
};

// Looks at the folder's direct entries and does not descend into subfolders.
folder_state state_of(const std::string& folder) {
    folder_state state;
    std::vector<fs::folder_entry> entries;
    // EXPECT and not ASSERT, as a fatal assertion returns without a value and so cannot stand in a
    // function that returns one. A folder that cannot be listed marks the test as failed and the
    // function carries on.
    EXPECT_TRUE(fs::list_folder(folder, entries)) << folder;
    for (const fs::folder_entry& entry : entries) {
        state.bytes[entry.name] = read_bytes(folder + "/" + entry.name);
        state.times[entry.name] = modification_time(folder + "/" + entry.name);
    }
    return state;
}

// GoogleTest prints a state through this operator when a comparison fails. It shows names and
// sizes but no times, so two states that differ just in a time print alike.
std::ostream& operator<<(std::ostream& out, const folder_state& state) {
    for (const auto& file : state.bytes) out << "\n  " << file.first << " (" << file.second.size() << " bytes)";
    return out;
}

// Shows leftovers such as temporary files: the callers compare the whole set of names, not just
// the presence of the expected ones.
std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& file : state_of(folder).bytes) names.insert(file.first);
    return names;
}

// The script of two_dialogs_rc with one more button in the about box, so that a generation
// has to change the about form's files.
std::string with_help_button(const std::string& script = two_dialogs_rc) {
    std::string edited = script;
    // The script must contain this line byte for byte as two_dialogs_rc spells it, since the
    // position found is used without a check. The new statement goes right behind it, still inside
    // the about box's block, so the main dialog stays the same.
    const std::string ok_line = "    DEFPUSHBUTTON   \"OK\",IDOK,113,41,50,14,WS_GROUP\n";
    edited.insert(edited.find(ok_line) + ok_line.size(), "    PUSHBUTTON      \"Help\",IDC_HELP,7,41,50,14\n");
    return edited;
}

// A FILETIME counts steps of 100 ns from 1601-01-01. The 400 years up to 2001 have 146097 days of
// 86400 seconds, that is 12622780800 seconds, times 10000000 steps. A time so far back cannot be
// mistaken for that of a file just written.
constexpr std::int64_t year_2001 = 126227808000000000LL;   // 2001-01-01 as a FILETIME

TEST(regenerate_project, writes_the_forms_then_leaves_unchanged_text_and_its_time_alone) {
    project_fixture project("regenerate_unchanged");
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    const std::string impl = form + ".hpp";

    // Both files differ from what is generated (one line and nothing), so the first run has to
    // write the two of them.
    const generation_report first = regenerate_project(project.slot);
    ASSERT_EQ(first.status, generation_status::done) << first.message;
    ASSERT_EQ(first.files.size(), 2u);
    EXPECT_EQ(first.files[0].path, form);
    EXPECT_EQ(first.files[1].path, impl);
    EXPECT_EQ(actions_of(first), (std::vector<A>{A::written, A::written}));

    const std::string header = text_of(form);
    EXPECT_EQ(second_word(header), "IDD_ABOUTBOX");   // still a declared form
    EXPECT_NE(header.find("class about : public orvo::form"), std::string::npos) << header;
    // The line feed in front and the semicolon behind tie the match to a whole declaration at the
    // start of a line; a longer member name that begins with ok would not pass.
    EXPECT_NE(header.find("\nwnd<button> ok;"), std::string::npos) << header;
    // The second parameter is a tag type made from the member's name plus an underscore. It tells
    // the handlers of different buttons apart by overload.
    EXPECT_NE(header.find("\nvirtual void on_clicked(button::ev::clicked&, ok_) {}"), std::string::npos);
    // The identifier IDOK appears as its value 1, so this line does not depend on a header that
    // defines the name.
    EXPECT_NE(text_of(impl).find("\nok = wnd_cast<button>( child_by_id(1));"), std::string::npos);

    // Without the old times, a second run that rewrote the files quickly could leave the same time
    // as the first and go unnoticed.
    set_modification_time(form, year_2001);
    set_modification_time(impl, year_2001);
    const generation_report second = regenerate_project(project.slot);
    EXPECT_EQ(second.status, generation_status::done);
    EXPECT_EQ(actions_of(second), (std::vector<A>{A::unchanged, A::unchanged}));
    EXPECT_EQ(modification_time(form), year_2001);
    EXPECT_EQ(modification_time(impl), year_2001);
    EXPECT_EQ(text_of(form), header);

    // Nothing but the project's own files: the replacement leaves no temporary file behind.
    std::vector<fs::folder_entry> entries;
    ASSERT_TRUE(fs::list_folder(project.folder.path(), entries));
    std::set<std::string> names;
    for (const auto& entry : entries) names.insert(entry.name);
    EXPECT_EQ(names, (std::set<std::string>{"p.rc", "p.vcproj", "resource.h", "about_form_resource.h",
                                            "about_form_resource.h.hpp"}));
}

TEST(regenerate_project, a_dialog_identifier_only_the_script_defines_fails_that_form_with_a_message) {
    // The definition goes in front and the dialog behind, so the dialog exists and its identifier
    // has a value. What fails the form is just the place of the definition: generated C++ can
    // include resource.h but not the script.
    project_fixture project("regenerate_script_defined_dialog",
                            std::string("#define IDD_LOCAL 300\n") + two_dialogs_rc +
                                "IDD_LOCAL DIALOG 0, 0, 10, 10\nBEGIN\nEND\n");
    const std::string local = project.declare("local", "IDD_LOCAL");
    const std::string about = project.declare("about", "IDD_ABOUTBOX");

    const generation_report report = regenerate_project(project.slot);
    // One failed form is enough for the status failed, although the about form is written in the
    // same run. A caller has to look at the files to see what was done.
    EXPECT_EQ(report.status, generation_status::failed);
    EXPECT_EQ(report.message_file, local);
    EXPECT_NE(report.message.find("the dialog identifier IDD_LOCAL is defined in the "
                                  "resource script, which the generated code cannot include"),
              std::string::npos)
        << report.message;
    // The failed form keeps its declaration line, so it is still found as a form once the
    // identifier has moved to a header.
    EXPECT_EQ(read_bytes(local), "// IDD_LOCAL\n");
    EXPECT_EQ(read_bytes(local + ".hpp"), "");
    EXPECT_NE(text_of(about).find("class about : public orvo::form"), std::string::npos);
}

TEST(regenerate_project, writes_text_mode_line_ends) {
    project_fixture project("regenerate_line_ends");
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    ASSERT_EQ(regenerate_project(project.slot).status, generation_status::done);
    for (const std::string& path : {form, form + ".hpp"}) {
        // Read as raw bytes, as a text read could hide the carriage returns that are counted here.
        const std::string bytes = read_bytes(path);
        const auto line_feeds = std::count(bytes.begin(), bytes.end(), '\n');
        const auto returns = std::count(bytes.begin(), bytes.end(), '\r');
        // An empty file would pass the comparisons below with zero of each, so there must be a
        // fair number of lines first.
        ASSERT_GT(line_feeds, 10) << path;
#ifdef _WIN32
        EXPECT_EQ(returns, line_feeds) << path;
        // Equal counts alone would accept returns in the wrong places, so each line feed is
        // checked for a return directly in front of it.
        for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << path << " at " << at;
#else
        EXPECT_EQ(returns, 0) << path;
#endif
    }
}

TEST(regenerate_project, leaves_a_read_only_form_file_as_it_is) {
    project_fixture project("regenerate_read_only");
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    const std::string before = read_bytes(form);
    // Read-only still allows reading, so the form is recognised and its code made; the obstacle
    // shows up when the file is to be replaced.
    test_support::set_read_only(form, true);

    const generation_report report = regenerate_project(project.slot);
    EXPECT_EQ(report.status, generation_status::failed) << report.message;
    ASSERT_EQ(report.files.size(), 2u);
    EXPECT_EQ(report.files[0].action, A::skipped);
    EXPECT_EQ(report.files[0].reason, "read-only");
    // The companion is not written either: it would bind members the header does not declare.
    EXPECT_EQ(report.files[1].action, A::skipped);
    // The reason names the other file of the pair, so that a user who sees the companion skipped
    // knows which file to unlock.
    EXPECT_EQ(report.files[1].reason, "not written, as about_form_resource.h is read-only");
    EXPECT_EQ(read_bytes(form), before);
    EXPECT_EQ(read_bytes(form + ".hpp"), "");
    EXPECT_TRUE(fs::is_read_only(form));
    // Windows does not delete a read-only file, so the attribute is taken off again before the
    // folder is cleared.
    test_support::set_read_only(form, false);
}

// A form whose file or companion cannot be replaced (read-only, as source control leaves files
// that are not checked out, or held open by another program) keeps both files byte for byte;
// the project's other forms are written; once the file can be written again, both are current.
TEST(regenerate_project, replaces_both_files_of_a_form_or_neither) {
    // One way to make a file of the about form impossible to replace. Each case runs in a fresh
    // project.
    struct blocker_case {
        const char* what;
        const char* blocked;   // "form" or "impl"
        bool hold_open;        // held open without sharing (Windows) instead of read-only
    };
    // A vector and not an array, because the cases with an open handle are added on Windows alone.
    std::vector<blocker_case> cases = {{"read-only form file", "form", false},
                                       {"read-only companion", "impl", false}};
#ifdef _WIN32
    cases.push_back({"form file held open", "form", true});
    cases.push_back({"companion held open", "impl", true});
#endif
    for (const blocker_case& c : cases) {
        project_fixture project("regenerate_pair");
        const std::string about = project.declare("about", "IDD_ABOUTBOX");
        const std::string main = project.declare("main", "IDD_MAIN");
        // Brings both forms up to date first. The edit that follows then touches just the about
        // form, and main has to come out as unchanged.
        ASSERT_EQ(regenerate_project(project.slot).status, generation_status::done) << c.what;
        project.folder.write("p.rc", with_help_button());
        const std::string blocked = std::string(c.blocked) == "form" ? about : about + ".hpp";
        const std::string main_before = read_bytes(main);
        // Taken after the script was edited and before the file is blocked, so the comparison
        // below covers just what the generation does.
        const folder_state before = state_of(project.folder.path());

        // Sets the attribute for the read-only cases; where the file is held open it stays
        // writable, so that the handle is the one obstacle.
        test_support::set_read_only(blocked, !c.hold_open);
#ifdef _WIN32
        // Sharing for reading lets the generator read the form file but not replace it. With no
        // sharing at all the run would fail earlier, on reading the file.
        HANDLE holder = c.hold_open ? CreateFileA(blocked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                  OPEN_EXISTING, 0, nullptr)
                                    : INVALID_HANDLE_VALUE;
        if (c.hold_open) {
            ASSERT_NE(holder, INVALID_HANDLE_VALUE) << c.what;
        }
#endif
        const generation_report report = regenerate_project(project.slot);
#ifdef _WIN32
        // Released before the folder is inspected, and before the retry that has to succeed.
        if (c.hold_open) CloseHandle(holder);
#endif
        test_support::set_read_only(blocked, false);

        EXPECT_EQ(report.status, generation_status::failed) << c.what;
        EXPECT_EQ(report.message_file, blocked) << c.what << ": " << report.message;
        ASSERT_EQ(report.files.size(), 4u) << c.what;
        // Both files of about are skipped although one of them could have been written: a header
        // and a companion from different runs would not fit together. Main is unaffected by its
        // neighbour.
        EXPECT_EQ(actions_of(report), (std::vector<A>{A::skipped, A::skipped, A::unchanged, A::unchanged}))
            << c.what;
        // Two files are skipped but there is one entry, for the file that is in the way; that is
        // the one a caller has to wait for.
        ASSERT_EQ(report.blocked.size(), 1u) << c.what;
        EXPECT_EQ(report.blocked[0].path, blocked) << c.what;
        EXPECT_EQ(report.blocked[0].need, blocked_need::replaceable) << c.what;
        folder_state after = state_of(project.folder.path());
        // The map of bytes is keyed by name, so a temporary file left behind fails this check too.
        EXPECT_EQ(after.bytes, before.bytes) << c.what << ": files or temporaries changed" << after;
        EXPECT_EQ(after.times, before.times) << c.what;
        EXPECT_EQ(read_bytes(main), main_before) << c.what;

        // Nothing but the obstacle has changed since the failed run, so this shows that the
        // failure did not make the generator take the old files for current ones.
        const generation_report retry = regenerate_project(project.slot);
        EXPECT_EQ(retry.status, generation_status::done) << c.what << ": " << retry.message;
        EXPECT_EQ(actions_of(retry), (std::vector<A>{A::written, A::written, A::unchanged, A::unchanged}))
            << c.what;
        EXPECT_NE(text_of(about).find("\nwnd<button> help;"), std::string::npos) << c.what;
        EXPECT_NE(text_of(about + ".hpp").find("\nhelp = wnd_cast<button>"), std::string::npos) << c.what;
        EXPECT_EQ(names_in(project.folder.path()),
                  (std::set<std::string>{"p.rc", "p.vcproj", "resource.h", "about_form_resource.h", "about_form_resource.h.hpp",
                                         "main_form_resource.h", "main_form_resource.h.hpp"}))
            << c.what;
    }
}

// A template caught empty (an editor rewriting it) or one that would not keep the dialog
// identifier as the form header's second word writes nothing at all: the form files would
// stop declaring their forms.
TEST(regenerate_project, writes_nothing_from_an_unusable_template) {
    // Replaces the content of one template; the other two stay as shipped.
    struct template_case {
        const char* file;
        std::string text;
    };
    // The last two texts are not empty but put the wrong word second: "is" in the first and
    // "generated:" in the other. A header made from them would no longer be recognised as the form
    // of its dialog.
    const template_case cases[] = {
        {"form.orvo.hpp", ""},
        {"form.orvo.hpp", " \n\t\n"},
        {"form_impl.orvo.hpp", ""},
        {"events.orvo.hpp", ""},
        {"form.orvo.hpp", "$form_id$ is the dialog\nclass $form$ {};\n"},
        {"form.orvo.hpp", "// generated: $form_id$\n"},
    };
    for (const template_case& c : cases) {
        project_fixture project("regenerate_bad_template");
        const std::string about = project.declare("about", "IDD_ABOUTBOX");
        project.declare("main", "IDD_MAIN");
        // Generates with the shipped templates first, so that there are good form files to lose.
        // The edited script then gives the next run something to write.
        ASSERT_EQ(regenerate_project(project.slot).status, generation_status::done) << c.file;
        project.folder.write("p.rc", with_help_button());
        const folder_state before = state_of(project.folder.path());
        scratch_folder templates("templates");
        // The three files are copied together because the generator needs the whole set; a missing
        // one would be a different failure.
        for (const char* name : {"events.orvo.hpp", "form.orvo.hpp", "form_impl.orvo.hpp"})
            templates.write(name, name == std::string(c.file) ? c.text : read_bytes(shipped_templates + "/" + name));
        project.slot.template_folder = templates.path();

        const generation_report report = regenerate_project(project.slot);
        EXPECT_EQ(report.status, generation_status::failed) << c.file << " \"" << c.text << "\"";
        // The message is attached to the template and not to a form, as this is the file that has
        // to be corrected.
        EXPECT_EQ(report.message_file, templates.path() + "/" + c.file) << report.message;
        ASSERT_FALSE(report.blocked.empty()) << c.file;
        EXPECT_EQ(report.blocked[0].path, templates.path() + "/" + c.file);
        EXPECT_EQ(report.blocked[0].need, blocked_need::changed);
        EXPECT_TRUE(state_of(project.folder.path()) == before) << c.file << " \"" << c.text << "\"";
        // The form must still be declared, or later runs would not find it even with a good
        // template.
        EXPECT_EQ(second_word(text_of(about)), "IDD_ABOUTBOX");
    }
}

// The temporary file has a short name of its own in the form's folder: a form file whose path
// (or, natively, whose name) is close to the platform's limit is written like any other.
TEST(regenerate_project, writes_forms_whose_paths_are_close_to_the_limit) {
    project_fixture project("regenerate_long");
#ifdef _WIN32
    // MAX_PATH is 260 with the terminating NUL; the companion's path ends 4 characters later.
    const std::size_t name_length = 254 - project.folder.path().size() - 1;
#else
    const std::size_t name_length = 250;   // a file name has at most 255 bytes; the companion 254
#endif
    const std::string suffix = "_form_resource.h";
    // The parts add up to name_length: one "f", the filling and the 16 characters of the suffix.
    // With 250 that makes 233 times "x", a header name of 250 characters and a companion name of
    // 254.
    const std::string form_name = "f" + std::string(name_length - suffix.size() - 1, 'x');
    const std::string form = project.declare(form_name, "IDD_ABOUTBOX");
    // Makes sure that the scratch folder could create so long a name at all, so that a later
    // failure is down to the generator.
    ASSERT_EQ(read_bytes(form), "// IDD_ABOUTBOX\n") << form.size();
    // Saves 0 and 2 have the Help button and save 1 has not, so each round changes both files.
    // From the second round on, the replacement has to work over generated files with long names.
    for (int save = 0; save < 3; ++save) {
        project.folder.write("p.rc", save % 2 ? std::string(two_dialogs_rc) : with_help_button());
        const generation_report report = regenerate_project(project.slot);
        EXPECT_EQ(report.status, generation_status::done) << report.message;
        EXPECT_EQ(actions_of(report), (std::vector<A>{A::written, A::written})) << "save " << save;
        EXPECT_EQ(text_of(form).find("\nwnd<button> help;") != std::string::npos, save % 2 == 0) << "save " << save;
        EXPECT_EQ(text_of(form + ".hpp").find("\nhelp = wnd_cast") != std::string::npos, save % 2 == 0)
            << "save " << save;
    }
    // A temporary file that could not be removed because of the long path would show up here.
    EXPECT_EQ(names_in(project.folder.path()),
              (std::set<std::string>{"p.rc", "p.vcproj", "resource.h", form_name + suffix, form_name + suffix + ".hpp"}));
}

TEST(regenerate_project, leaves_the_files_of_a_form_without_its_dialog_untouched) {
    project_fixture project("regenerate_no_dialog");
    const std::string about = project.declare("about", "IDD_ABOUTBOX");
    // IDD_LOST is in neither the script nor the header, so this form has nothing it could be made
    // from.
    const std::string lost = project.declare("lost", "IDD_LOST");
    // The old times reveal a rewrite with the same content, which the comparison of bytes further
    // down would miss.
    set_modification_time(lost, year_2001);
    set_modification_time(lost + ".hpp", year_2001);

    const generation_report report = regenerate_project(project.slot);
    EXPECT_EQ(report.status, generation_status::failed);
    EXPECT_EQ(report.message_file, lost);
    EXPECT_NE(report.message.find("IDD_LOST"), std::string::npos) << report.message;
    for (const form_file_outcome& file : report.files) {
        // True when the path begins with the header's path, which holds for the header itself and
        // for its companion with ".hpp" added.
        if (file.path.rfind(lost, 0) == 0) {
            EXPECT_EQ(file.action, A::skipped) << file.path;
            EXPECT_NE(file.reason.find("IDD_LOST"), std::string::npos) << file.reason;
        } else {
            EXPECT_EQ(file.action, A::written) << file.path;
        }
    }
    EXPECT_EQ(report.files.size(), 4u);
    EXPECT_EQ(read_bytes(lost), "// IDD_LOST\n");
    EXPECT_EQ(read_bytes(lost + ".hpp"), "");
    EXPECT_EQ(modification_time(lost), year_2001);
    EXPECT_EQ(modification_time(lost + ".hpp"), year_2001);
    EXPECT_EQ(second_word(text_of(about)), "IDD_ABOUTBOX");
    EXPECT_NE(text_of(about + ".hpp"), "");
}

// A script caught while an editor writes it (the first part saved, the rest not yet) is not
// generated from: forms made from it would lose controls. Once the rest is there, it is.
TEST(regenerate_project, writes_nothing_from_a_script_cut_short_then_writes_from_the_whole_one) {
    // The script has the Help button, so the run from the complete text has something new to write
    // and "help" in the header proves that it did.
    const std::string whole = with_help_button();
    const std::string help_line = "PUSHBUTTON      \"Help\",";
    // Cuts the text at chosen places. The first "CAPTION" is the one within WS_CAPTION, so that
    // cut ends in the STYLE line, after the dialog has started but before its BEGIN. An open block
    // is reported as such even if the text also stops after a comma; the message about a statement
    // is for text cut outside the blocks.
    const struct {
        const char* where;
        std::string text;
        const char* message;
    } cuts[] = {
        {"inside the about box's block", whole.substr(0, whole.find(help_line)), "ends inside a block"},
        {"in a dialog statement, after a comma", whole.substr(0, whole.find(help_line) + help_line.size()),
         "ends inside a block"},
        {"in a statement between blocks", whole + "LANGUAGE LANG_ENGLISH,", "in the middle of a statement"},
        {"before the block's BEGIN", whole.substr(0, whole.find("CAPTION")), "ends inside a block"},
        {"before the last END", whole.substr(0, whole.rfind("END")), "ends inside a block"},
        {"in a block comment", whole + "/* a note\nthat goes on", "in the middle of a statement"},
    };
    for (const auto& cut : cuts) {
        project_fixture project("regenerate_cut_short", two_dialogs_rc);
        const std::string about = project.declare("about", "IDD_ABOUTBOX");
        project.declare("main", "IDD_MAIN");
        // Gives the project complete form files, which a run from the cut script could damage.
        ASSERT_EQ(regenerate_project(project.slot).status, generation_status::done) << cut.where;
        const folder_state before = state_of(project.folder.path());
        project.folder.write("p.rc", cut.text);
        // A second state is needed because writing the cut script has itself changed p.rc since
        // the first one.
        const folder_state cut_state = state_of(project.folder.path());

        const generation_report report = regenerate_project(project.slot);
        EXPECT_EQ(report.status, generation_status::failed) << cut.where;
        EXPECT_EQ(report.message_file, project.slot.resource_script) << cut.where;
        EXPECT_NE(report.message.find(cut.message), std::string::npos) << cut.where << ": " << report.message;
        // The list is empty and not full of skipped files: the script is rejected as a whole
        // before any form gets an outcome.
        EXPECT_TRUE(report.files.empty()) << cut.where;
        ASSERT_EQ(report.blocked.size(), 1u) << cut.where;
        EXPECT_EQ(report.blocked[0].path, project.slot.resource_script);
        // Waiting for the file to become readable would not help, as it can be read already; its
        // content has to change.
        EXPECT_EQ(report.blocked[0].need, blocked_need::changed);
        EXPECT_EQ(state_of(project.folder.path()), cut_state) << cut.where;
        // Confirms that the header in the reference state is the generated one, so the comparison
        // above protects real code.
        EXPECT_EQ(before.bytes.at("about_form_resource.h"), cut_state.bytes.at("about_form_resource.h"));

        project.folder.write("p.rc", whole);
        const generation_report rest = regenerate_project(project.slot);
        EXPECT_EQ(rest.status, generation_status::done) << cut.where << ": " << rest.message;
        EXPECT_NE(text_of(about).find("help"), std::string::npos) << cut.where;
    }
}

// A run killed while it replaced form files leaves its temporaries; the next run that writes
// into that folder removes them (and only them).
TEST(regenerate_project, removes_the_temporaries_a_killed_run_left_where_it_writes) {
    project_fixture project("regenerate_stale_temporaries");
    project.declare("about", "IDD_ABOUTBOX");
    // This name and the next have six hexadecimal digits between "~fg" and ".tmp". The letters of
    // "notours" are not such digits, so that file belongs to someone else and stays.
    project.folder.write("~fg0badc0.tmp", "half a form");
    project.folder.write("~fgc0ffee.tmp", "");
    project.folder.write("~fgnotours.tmp", "someone else's");
    // The folder has no form, so the run writes nothing there and has no business cleaning it up.
    project.folder.write("idle/~fg000001.tmp", "a folder without forms");

    ASSERT_EQ(regenerate_project(project.slot).status, generation_status::done);
    EXPECT_EQ(names_in(project.folder.path()),
              (std::set<std::string>{"p.rc", "p.vcproj", "resource.h", "about_form_resource.h", "about_form_resource.h.hpp",
                                     "idle", "~fgnotours.tmp"}));
    EXPECT_EQ(read_bytes(project.folder.path() + "/idle/~fg000001.tmp"), "a folder without forms");
}

// A form file that is a symbolic link keeps its link: the file it points to gets the code.
#ifndef _WIN32
TEST(regenerate_project, writes_a_linked_form_file_through_its_link) {
    project_fixture project("regenerate_linked_form");
    // A folder of its own for the file behind the link, so that it lies outside the project.
    scratch_folder shared("regenerate_linked_form_shared");
    const std::string real = shared.write("about_form_resource.h", "// IDD_ABOUTBOX\n");
    const std::string form = project.folder.path() + "/about_form_resource.h";
    ASSERT_EQ(::symlink(real.c_str(), form.c_str()), 0);
    // The companion is an ordinary file, so one form mixes a linked and a plain file.
    project.folder.write("about_form_resource.h.hpp", "");

    const generation_report report = regenerate_project(project.slot);
    ASSERT_EQ(report.status, generation_status::done) << report.message;
    EXPECT_EQ(actions_of(report), (std::vector<A>{A::written, A::written}));
    EXPECT_NE(text_of(real).find("class about : public orvo::form"), std::string::npos);
    EXPECT_EQ(text_of(form), text_of(real));
    // readlink does not end its result with a NUL. The zeroed buffer and the size less one make
    // sure that there is one.
    char target[4096] = {};
    ASSERT_GT(::readlink(form.c_str(), target, sizeof target - 1), 0);
    // Replacing the path itself would have turned the link into a plain file that has the right
    // text but is cut off from the shared one.
    EXPECT_EQ(std::string(target), real);
    // Two more runs check that a linked file is also compared through its link and found
    // unchanged.
    EXPECT_EQ(regenerate_project(project.slot).status, generation_status::done);
    EXPECT_EQ(actions_of(regenerate_project(project.slot)), (std::vector<A>{A::unchanged, A::unchanged}));
}
#endif

// resource.h gone for a moment (a backup-rename save, a checkout): the values of the control
// identifiers are unknown (one of -1 gets no member), so the forms that need them are not
// written, and the missing header is what they wait for.
TEST(regenerate_project, waits_for_a_missing_header_that_the_control_identifiers_need) {
    // The Help button matters here: the value of IDOK is known without a header and IDC_STATIC
    // gets no member, which leaves IDC_HELP as the identifier that needs resource.h.
    project_fixture project("regenerate_missing_header", with_help_button());
    const std::string about = project.declare("about", "IDD_ABOUTBOX");
    const std::string header = project.folder.path() + "/resource.h";
    std::remove(header.c_str());
    const folder_state before = state_of(project.folder.path());

    const generation_report report = regenerate_project(project.slot);
    EXPECT_EQ(report.status, generation_status::failed);
    // Compared in full, as the message has to name both the identifier and the file whose absence
    // makes its value unknown.
    EXPECT_EQ(report.message, "the value of the control identifier IDC_HELP is unknown, as " + header +
                                  ", which the resource script includes, is missing");
    ASSERT_EQ(report.blocked.size(), 1u);
    EXPECT_EQ(report.blocked[0].path, header);
    EXPECT_EQ(report.blocked[0].need, blocked_need::readable);
    EXPECT_EQ(report.missing_files, std::vector<std::string>{header});
    EXPECT_EQ(state_of(project.folder.path()), before);

    std::string static_help = fixture_resource_h;
    // 13 is the length of "IDC_HELP 1002". The new value of -1 is the case that a run without the
    // header could not have told from an ordinary control.
    static_help.replace(static_help.find("IDC_HELP 1002"), 13, "IDC_HELP -1");
    project.folder.write("resource.h", static_help);
    const generation_report back = regenerate_project(project.slot);
    EXPECT_EQ(back.status, generation_status::done) << back.message;
    // The search minds upper and lower case, so it looks for a member or handler named help and
    // not for the identifier IDC_HELP.
    EXPECT_EQ(text_of(about).find("help"), std::string::npos) << "IDC_HELP is -1 now: no member";
    EXPECT_NE(text_of(about).find("\nwnd<button> ok;"), std::string::npos);
}

// The include that would have brought a form's dialog and was not read is named in the reason.
TEST(regenerate_project, names_the_include_that_did_not_bring_a_forms_dialog) {
    // The % in a reason stands for the project folder, which is known only once the fixture
    // exists.
    const struct {
        const char* include;
        const char* reason;
        bool waits;   // for the file to appear
    } cases[] = {
        {"#include \"res/app.rc2\"", "the script has no dialog IDD_EXTRA; %/res/app.rc2, which it includes, is missing", true},
        {"#include <res/app.rc2>", "the script has no dialog IDD_EXTRA; its include of <res/app.rc2> is not followed (a file named in angle brackets)", false},
        {"#include APP_DIALOGS", "the script has no dialog IDD_EXTRA; its include of APP_DIALOGS is not followed (a file named by a macro)", false},
    };
    for (const auto& c : cases) {
        // The include comes after both dialogs, so the script itself is complete and just
        // IDD_EXTRA cannot be found.
        project_fixture project("regenerate_unread_include", std::string(two_dialogs_rc) + c.include + "\n");
        const std::string extra = project.declare("extra", "IDD_EXTRA");
        const generation_report report = regenerate_project(project.slot);
        EXPECT_EQ(report.status, generation_status::failed) << c.include;
        std::string expected = c.reason;
        if (expected.find('%') != std::string::npos) expected.replace(expected.find('%'), 1, project.folder.path());
        EXPECT_EQ(report.message_file, extra) << c.include;
        EXPECT_EQ(report.message, expected) << c.include;
        // A missing file may appear later, so it is listed as something to wait for. An include
        // that is not followed brings nothing however long one waits, so there the script has to
        // be changed.
        EXPECT_EQ(report.blocked.size(), c.waits ? 1u : 0u) << c.include;
    }
}

// Any template missing: nothing of the project is written in that run.
TEST(regenerate_project, writes_nothing_when_a_template_cannot_be_read) {
    for (const char* missing : {"events.orvo.hpp", "form.orvo.hpp", "form_impl.orvo.hpp"}) {
        project_fixture project("regenerate_no_template");
        scratch_folder templates("templates");
        // Copies the shipped templates except the one under test, so that exactly one is absent.
        for (const char* name : {"events.orvo.hpp", "form.orvo.hpp", "form_impl.orvo.hpp"})
            if (std::string(name) != missing) templates.write(name, read_bytes(shipped_templates + "/" + name));
        project.slot.template_folder = templates.path();
        const std::string about = project.declare("about", "IDD_ABOUTBOX");
        const std::string main = project.declare("main", "IDD_MAIN");

        const generation_report report = regenerate_project(project.slot);
        EXPECT_EQ(report.status, generation_status::failed) << missing;
        EXPECT_EQ(report.message_file, templates.path() + "/" + missing) << report.message;
        // Holds even when just the template of the companion is missing: the header, which could
        // have been made, is not written without its partner.
        EXPECT_EQ(read_bytes(about), "// IDD_ABOUTBOX\n") << missing;
        EXPECT_EQ(read_bytes(main), "// IDD_MAIN\n") << missing;
        EXPECT_EQ(read_bytes(about + ".hpp"), "") << missing;
        EXPECT_EQ(read_bytes(main + ".hpp"), "") << missing;
    }
}

TEST(regenerate_project, does_not_take_an_unreadable_script_for_an_empty_one) {
    project_fixture project("regenerate_no_script");
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    project.slot.resource_script = project.folder.path() + "/missing.rc";

    const generation_report report = regenerate_project(project.slot);
    // A status of its own, apart from failed. Taken for an empty script, the missing file would
    // look as if the form had lost its dialog.
    EXPECT_EQ(report.status, generation_status::script_unreadable);
    EXPECT_TRUE(report.files.empty());
    EXPECT_EQ(read_bytes(form), "// IDD_ABOUTBOX\n");
    EXPECT_EQ(read_bytes(form + ".hpp"), "");
}

#ifndef _WIN32
// The new text reaches the form file by replacing it, not by rewriting it in place: a reader
// that opened the old file before still sees the old text whole. (Windows refuses to replace
// a file that is open at all, which keeps_the_old_file_when_its_replacement_fails covers.)
TEST(regenerate_project, replaces_a_form_file_instead_of_rewriting_it) {
    project_fixture project("regenerate_replaces");
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    // The old text has 16 characters and the buffer 64, so a rewrite in place would show as extra
    // or different characters.
    std::string seen(64, '\0');
    std::FILE* reader = std::fopen(form.c_str(), "rb");
    ASSERT_NE(reader, nullptr);
    // The reader was opened before this run and reads after it. On POSIX systems an open file
    // keeps its old content when another file is renamed over its name.
    ASSERT_EQ(regenerate_project(project.slot).status, generation_status::done);
    seen.resize(std::fread(&seen[0], 1, seen.size(), reader));
    std::fclose(reader);
    EXPECT_EQ(seen, "// IDD_ABOUTBOX\n");
    EXPECT_NE(text_of(form).find("class about"), std::string::npos);
}
#endif

#ifdef _WIN32
// An editor saving the script may hold it open without sharing for a moment.
TEST(regenerate_project, reports_a_locked_script_as_unreadable) {
    project_fixture project("regenerate_locked_script");
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    // A share mode of 0 makes other attempts to open the file fail while the handle lives, reading
    // included.
    HANDLE lock = CreateFileA(project.slot.resource_script.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    const generation_report report = regenerate_project(project.slot);
    CloseHandle(lock);
    EXPECT_EQ(report.status, generation_status::script_unreadable);
    EXPECT_EQ(read_bytes(form), "// IDD_ABOUTBOX\n");
    EXPECT_EQ(regenerate_project(project.slot).status, generation_status::done);
}

// A file the script includes, held by a program that saves it: forms made without it would
// lose its dialogs (a resource file) or the values of its identifiers (a header), so nothing is
// written, the file is reported as what blocks the generation, and the next one writes.
TEST(regenerate_project, writes_nothing_while_a_file_the_script_includes_cannot_be_read) {
    // Includes one file of each kind: resource.h gives values and pages.rc gives a dialog.
    // IDC_LABEL is there because a run without the header could not know that its value is -1.
    const std::string main_script =
        "#include \"resource.h\"\n"
        "IDD_MAIN DIALOG 0, 0, 200, 100\n"
        "BEGIN\n"
        "    PUSHBUTTON      \"Go\",IDC_GO,7,7,50,14\n"
        "    LTEXT           \"Label\",IDC_LABEL,7,26,50,8\n"
        "END\n"
        "#include \"pages.rc\"\n";
    for (const char* held : {"pages.rc", "resource.h"}) {
        project_fixture project("regenerate_included_held", main_script);
        // IDC_GO and IDC_HELP are defined nowhere, and the final run still has to give them
        // members. What stops a run is a header that could not be read, not an identifier that no
        // header defines.
        project.folder.write("resource.h", "#define IDD_MAIN 100\n#define IDD_ABOUTBOX 101\n#define IDC_LABEL -1\n");
        const std::string both = with_help_button();
        const std::size_t about = both.find("IDD_ABOUTBOX");
        // Copies the about box alone, from its name up to the start of IDD_MAIN, since the
        // including script brings its own main dialog.
        project.folder.write("pages.rc", both.substr(about, both.find("IDD_MAIN") - about));
        project.declare("main", "IDD_MAIN");
        project.declare("about", "IDD_ABOUTBOX");
        const folder_state before = state_of(project.folder.path());
        const std::string path = project.folder.path() + "/" + held;
        HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE) << held;
        const generation_report report = regenerate_project(project.slot);
        CloseHandle(holder);

        EXPECT_EQ(report.status, generation_status::failed) << held;
        EXPECT_EQ(report.message_file, path) << report.message;
        ASSERT_EQ(report.blocked.size(), 1u) << held;
        EXPECT_EQ(report.blocked[0].path, path);
        EXPECT_EQ(report.blocked[0].need, blocked_need::readable);
        // The file must be listed although it could not be read; otherwise whoever watches the
        // listed files would miss the moment it changes.
        EXPECT_NE(std::find(report.script_files.begin(), report.script_files.end(), path), report.script_files.end())
            << held << ": a later change of the file is seen";
        EXPECT_TRUE(report.files.empty()) << held;
        EXPECT_TRUE(state_of(project.folder.path()) == before) << held;

        const generation_report retry = regenerate_project(project.slot);
        EXPECT_EQ(retry.status, generation_status::done) << held << ": " << retry.message;
        EXPECT_NE(text_of(project.folder.path() + "/about_form_resource.h").find("\nwnd<button> help;"),
                  std::string::npos) << held;
        const std::string main = text_of(project.folder.path() + "/main_form_resource.h");
        EXPECT_NE(main.find("\nwnd<button> go;"), std::string::npos) << held;
        // The space in front makes this look for a declared member with just that name.
        EXPECT_EQ(main.find(" label;"), std::string::npos) << held << ": IDC_LABEL is -1, no member";
    }
}

// The new text goes to a temporary file that then replaces the form file; when the
// replacement fails the old file stays whole and the temporary file goes.
// A form file held open by a program that shares nothing cannot be read: whether it declares
// a form is not known, so the generation fails naming it, and waits for it to be readable.
TEST(regenerate_project, reports_a_form_file_it_cannot_read_and_waits_for_it) {
    project_fixture project("regenerate_held_form");
    const std::string about = project.declare("about", "IDD_ABOUTBOX");
    const std::string main = project.declare("main", "IDD_MAIN");
    // No sharing at all, so that even reading fails. The tests that allow shared reading get as
    // far as the replacement.
    HANDLE holder = CreateFileA(about.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const generation_report report = regenerate_project(project.slot);
    CloseHandle(holder);

    EXPECT_EQ(report.status, generation_status::failed);
    EXPECT_EQ(report.message_file, about);
    EXPECT_EQ(report.message, "cannot read the form file (held by another program?)");
    ASSERT_EQ(report.blocked.size(), 1u);
    EXPECT_EQ(report.blocked[0].path, about);
    EXPECT_EQ(report.blocked[0].need, blocked_need::readable);
    // The held file has one outcome and its companion none, because without its second word it is
    // not known to be a form.
    ASSERT_EQ(report.files.size(), 3u);   // the held one, then the other form's two files
    EXPECT_EQ(report.files[0].path, about);
    EXPECT_EQ(report.files[0].action, A::skipped);
    EXPECT_EQ(read_bytes(about), "// IDD_ABOUTBOX\n");
    // The unreadable file does not hold up the other form, whose header and companion are
    // independent of it.
    EXPECT_NE(text_of(main).find("class main"), std::string::npos);

    const generation_report free = regenerate_project(project.slot);
    EXPECT_EQ(free.status, generation_status::done) << free.message;
    EXPECT_NE(text_of(about).find("class about"), std::string::npos);
}

TEST(regenerate_project, keeps_the_old_file_when_its_replacement_fails) {
    project_fixture project("regenerate_replace_fails");
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    // Others may read the file, but without delete sharing Windows refuses to replace it. The
    // handle stays open for the whole call, so repeated attempts do not help.
    HANDLE holder = CreateFileA(form.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const generation_report report = regenerate_project(project.slot);
    CloseHandle(holder);

    EXPECT_EQ(report.status, generation_status::failed);
    ASSERT_EQ(report.files.size(), 2u);
    EXPECT_EQ(report.files[0].action, A::skipped);
    EXPECT_EQ(report.files[0].reason, "in use by another program");
    // The companion is free but is skipped along with its header, so that the two keep matching.
    EXPECT_EQ(report.files[1].action, A::skipped);
    EXPECT_EQ(read_bytes(form), "// IDD_ABOUTBOX\n");
    EXPECT_EQ(read_bytes(form + ".hpp"), "");
    std::vector<fs::folder_entry> entries;
    ASSERT_TRUE(fs::list_folder(project.folder.path(), entries));
    EXPECT_EQ(entries.size(), 5u);   // p.rc, p.vcproj, resource.h and the form's two files
}

// A form file held open without delete sharing for a moment is written once it is let go.
TEST(regenerate_project, waits_out_a_short_sharing_violation) {
    project_fixture project("regenerate_short_lock");
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    HANDLE holder = CreateFileA(form.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // Lets go of the file after 200 ms while the generation is running. The generator has to keep
    // trying for at least that long, or the report says failed.
    std::thread release([holder] {
        Sleep(200);
        CloseHandle(holder);
    });
    const generation_report report = regenerate_project(project.slot);
    // Joined before the checks, as destroying a thread that has not been joined ends the program.
    release.join();
    EXPECT_EQ(report.status, generation_status::done) << report.message;
    EXPECT_EQ(actions_of(report), (std::vector<A>{A::written, A::written}));
    EXPECT_NE(text_of(form).find("class about"), std::string::npos);
}
#endif

TEST(regenerate_project, generates_below_a_folder_with_a_non_ascii_name) {
    // The project lies in <scratch>/Projekt_Müller_<n>/project_<m>.
    scratch_folder parent(test_support::non_ascii_folder_name());
    const std::string scratch_root = std::string(PROJECT_BINARY_DIR_TEXT) + "/scratch/";
    // The fixture takes a name relative to the scratch folder, so that part of the parent's path
    // is cut off: what remains is the parent's own folder name, followed by "/project".
    project_fixture project(parent.path().substr(scratch_root.size()) + "/project");
    ASSERT_NE(project.folder.path().find(test_support::non_ascii_folder_name()), std::string::npos);
    const std::string name = test_support::non_ascii_folder_name();
    // If the code page had no such letter, the name could come out as plain ASCII and the test
    // would pass without testing anything. The cast is needed because char may be signed, and then
    // no char would reach 0x80.
    ASSERT_TRUE(std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        << "the process code page has no letter u with diaeresis";
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    const generation_report report = regenerate_project(project.slot);
    EXPECT_EQ(report.status, generation_status::done) << report.message;
    EXPECT_EQ(actions_of(report), (std::vector<A>{A::written, A::written}));
    EXPECT_NE(text_of(form).find("class about"), std::string::npos);
}

TEST(regenerate_project, check_only_reports_stale_files_without_writing) {
    project_fixture project("regenerate_check");
    const std::string form = project.declare("about", "IDD_ABOUTBOX");
    const generation_report stale = regenerate_project(project.slot, generation_mode::check_only);
    // In this mode written means that the file would be written; the bytes checked next show that
    // it was not.
    EXPECT_EQ(actions_of(stale), (std::vector<A>{A::written, A::written}));
    EXPECT_EQ(read_bytes(form), "// IDD_ABOUTBOX\n");
    ASSERT_EQ(regenerate_project(project.slot).status, generation_status::done);
    const generation_report fresh = regenerate_project(project.slot, generation_mode::check_only);
    EXPECT_EQ(actions_of(fresh), (std::vector<A>{A::unchanged, A::unchanged}));
}

TEST(regenerate_project, without_form_files_reads_nothing) {
    project_fixture project("regenerate_no_forms");
    // Neither the script nor the template folder exists, so an attempt to read either would show
    // as a failure. A project without forms has to finish before that.
    project.slot.resource_script = project.folder.path() + "/missing.rc";
    project.slot.template_folder = project.folder.path() + "/no templates";
    const generation_report report = regenerate_project(project.slot);
    EXPECT_EQ(report.status, generation_status::done);
    EXPECT_TRUE(report.files.empty());
}

TEST(regenerate_project, reports_a_project_folder_it_cannot_list) {
    monitor_slot slot;
    // A folder that does not exist must not pass for one without forms, for which the result is
    // done.
    slot.project_folder = std::string(PROJECT_BINARY_DIR_TEXT) + "/no such project";
    slot.template_folder = shipped_templates;
    EXPECT_EQ(regenerate_project(slot).status, generation_status::failed);
}

// The event table names one line per generator class.
TEST(shipped_templates, list_every_generator_class_once) {
    std::string text;
    ASSERT_TRUE(fs::read_text(shipped_templates + "/events.orvo.hpp", text));
    std::istringstream lines(text);
    std::vector<std::string> classes;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first;
        // The first word of a line is the class and the rest are its events. Blank lines have no
        // first word and are skipped.
        if (words >> first) classes.push_back(first);
    }
    std::sort(classes.begin(), classes.end());
    // The whole lists are compared, so a class named twice, left out or unknown to the generator
    // fails. The names from the generator have to come in sorted order for this.
    EXPECT_EQ(classes, generator_class_names());
    const event_table events = parse_event_table(text);
    // These classes are variants of a button or an edit field and have the same events, so a
    // change to the line of button or edit must be repeated in the lines of its variants. A class
    // that is missing makes at throw.
    EXPECT_EQ(events.at("check_box"), events.at("button"));
    EXPECT_EQ(events.at("radio_button"), events.at("button"));
    EXPECT_EQ(events.at("group_box"), events.at("button"));
    EXPECT_EQ(events.at("multi_edit"), events.at("edit"));
}

TEST(shipped_templates, keep_the_dialog_as_the_second_word_of_the_form_header) {
    std::string text;
    ASSERT_TRUE(fs::read_text(shipped_templates + "/form.orvo.hpp", text));
    // The placeholder has to be second because its value takes its place in the generated header,
    // where the next run looks for the dialog.
    EXPECT_EQ(second_word(text), "$form_id$");
    // Text for a placeholder that a template lacks has nowhere to go, so the generated class would
    // come out without its members or handlers. "$form$" is not found within "$form_id$", so the
    // two are checked separately.
    for (const char* placeholder : {"$control_includes$", "$form$", "$control_classes$", "$notifications$",
                                    "$control_declarations$"})
        EXPECT_NE(text.find(placeholder), std::string::npos) << placeholder;
    ASSERT_TRUE(fs::read_text(shipped_templates + "/form_impl.orvo.hpp", text));
    for (const char* placeholder : {"$form$", "$control_mappings$", "$event_mappings$"})
        EXPECT_NE(text.find(placeholder), std::string::npos) << placeholder;
}

}  // namespace
}  // namespace formgen
