// The form model as the script's files define it: the headers a form includes, identifiers
// worth -1 or 0xFFFF, dialogs named by a string, identifiers only the script defines, class
// names made from form names, and members clear of the generated handlers.
#include "formgen/codegen/form_model.hpp"

#include "formgen/codegen/form_emission.hpp"

#include "codegen/scratch_folder.hpp"
#include "formgen/rc_script/parser.hpp"

#include <gtest/gtest.h>

#include <set>

namespace formgen {
namespace {

using test_support::scratch_folder;

// What one build gives back, so that a test can look at the outcome, the model and the message
// together. The tests read the model only after ok has been checked, and problem when the build is
// refused.
struct built {
    bool ok = false;
    form_model model;
    std::string problem;
};

// Loads `script_file` of the folder (headers looked for in the folder too, as the project's)
// and builds the form of `form_file` over `dialog_id`.
built build(const scratch_folder& folder, const std::string& script_file, const std::string& form_file,
            const std::string& dialog_id, const event_table& events = {{"button", {"clicked", "focus"}}}) {
    loaded_script script;
    EXPECT_TRUE(load_script(folder.path() + "/" + script_file, script, {folder.path()}));
    const resource_index index = parse_resource_text(script.text);
    const form_source source{folder.path() + "/" + form_file, folder.path() + "/" + form_file + ".hpp", dialog_id,
                             std::string()};
    built result;
    result.ok = build_form_model(source, script, index, events, result.model, result.problem);
    return result;
}

// Flattens each control to "member=id", for instance "ok=1", so that one comparison covers names,
// identifiers, order and the absence of further controls.
std::vector<std::string> members_of(const form_model& model) {
    std::vector<std::string> members;
    for (const control_entry& control : model.controls) members.push_back(control.member + "=" + control.id_expression);
    return members;
}

TEST(form_model_includes, the_scripts_own_headers_as_paths_from_the_form_folder) {
    // The first entry of files is the script and the others are what it may include, with paths
    // relative to the scratch folder. A form in forms/deep has to climb two folders, so resource.h
    // becomes ../../resource.h. System headers such as winres.h and afxres.h are left out, whereas
    // gen/version.h is kept as written although it does not exist. When no header remains,
    // resource.h is the fallback, with a path if it lies beside the script and bare if it is not
    // there.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;   // path, text
        const char* form_file;
        std::vector<std::string> includes;
    } cases[] = {
        {"named_otherwise",
         {{"app.rc", "#include \"resrc1.h\"\n#include \"winres.h\"\n#include <windows.h>\n"},
          {"resrc1.h", "#define IDD_X 100\n"}},
         "main_form_resource.h", {"resrc1.h"}},
        {"form_in_subfolder",
         {{"app.rc", "#include \"resource.h\"\n#include \"resource.hm\"\n#include \"app.rh\"\n"},
          {"resource.h", "#define IDD_X 100\n"}, {"resource.hm", ""}, {"app.rh", ""}},
         "forms/deep/main_form_resource.h", {"../../resource.h", "../../resource.hm", "../../app.rh"}},
        {"header_one_folder_up",
         {{"res/app.rc", "#include \"..\\\\include\\\\ids.h\"\n"}, {"include/ids.h", "#define IDD_X 100\n"}},
         "ui/main_form_resource.h", {"../include/ids.h"}},
        {"header_not_found_as_written",
         {{"app.rc", "#include \"gen/version.h\"\n"}}, "main_form_resource.h", {"gen/version.h"}},
        {"none_named_resource_h_beside_the_script",
         {{"res/app.rc", "#include \"afxres.h\"\n"}, {"res/resource.h", "#define IDD_X 100\n"}},
         "main_form_resource.h", {"res/resource.h"}},
        {"none_named_no_resource_h", {{"app.rc", ""}}, "forms/main_form_resource.h", {"resource.h"}},
    };
    for (const auto& c : cases) {
        // A folder of its own for each case keeps the headers of one case from being found by
        // another.
        scratch_folder folder(std::string("form_model_includes_") + c.name);
        std::string script_file;
        for (const auto& file : c.files) {
            // The dialog is appended to every file, which saves each row from spelling it out:
            // whichever file is the script, it has an IDD_X to build.
            folder.write(file.first, std::string(file.second) + "IDD_X DIALOG 0, 0, 10, 10\nBEGIN\nEND\n");
            if (script_file.empty()) script_file = file.first;
        }
        // The row's name goes into each message, as all rows run through the same checks.
        const built b = build(folder, script_file, c.form_file, "IDD_X");
        EXPECT_TRUE(b.ok) << c.name << ": " << b.problem;
        EXPECT_EQ(b.model.resource_includes, c.includes) << c.name;
    }
}

TEST(form_model_identifiers, static_values_script_definitions_and_string_names) {
    scratch_folder folder("form_model_identifiers");
    // Four ways to arrive at the static identifier: -1, 65535, 0xFFFF and an alias of IDC_STATIC.
    // In 16 bits -1 and 65535 are the same value, so none of these labels can be told apart by its
    // identifier.
    folder.write("resource.h",
                 "#define IDD_MAIN 100\n#define IDS_STATIC -1\n#define IDT_FILEDESC 65535\n#define IDC_HEXSTATIC 0xFFFF\n"
                 "#define IDC_LABEL IDC_STATIC\n#define IDC_NAME 1001\n");
    // IDC_LOCAL, IDD_LOCAL and IDC_ODD are defined in the script alone, where the generated code
    // cannot see them. IDC_ODD differs in that its value is an expression and not a plain number.
    folder.write("app.rc",
                 "#include \"resource.h\"\n#define IDC_LOCAL 1500\n#define IDD_LOCAL 300\n#define IDC_ODD sizeof(int)\n"
                 "IDD_MAIN DIALOGEX 0, 0, 100, 100\nBEGIN\n"
                 "  LTEXT \"a\", IDS_STATIC, 1, 1, 10, 10\n  LTEXT \"b\", IDT_FILEDESC, 1, 1, 10, 10\n"
                 "  LTEXT \"c\", IDC_HEXSTATIC, 1, 1, 10, 10\n  LTEXT \"d\", IDC_LABEL, 1, 1, 10, 10\n"
                 "  EDITTEXT IDC_NAME, 1, 1, 10, 10\n  PUSHBUTTON \"e\", IDC_LOCAL, 1, 1, 10, 10\n"
                 "  DEFPUSHBUTTON \"OK\", IDOK, 1, 1, 10, 10\nEND\n"
                 "IDD_LOCAL DIALOG 0, 0, 10, 10\nBEGIN\nEND\n"
                 "About DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"OK\", IDOK, 1, 1, 10, 10\nEND\n"
                 "IDD_ODD DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"x\", IDC_ODD, 1, 1, 10, 10\nEND\n"
                 "101 DIALOG 0, 0, 10, 10\nBEGIN\nEND\n");

    // The four labels drop out. IDC_NAME keeps its name because a header defines it, IDC_LOCAL is
    // replaced by its value 1500, and IDOK is written as 1.
    built b = build(folder, "app.rc", "main_form_resource.h", "IDD_MAIN");
    ASSERT_TRUE(b.ok) << b.problem;
    EXPECT_FALSE(b.model.dialog_named_by_string);
    EXPECT_EQ(members_of(b.model), (std::vector<std::string>{"name=IDC_NAME", "local=1500", "ok=1"}));

    // Nothing defines About and the script's header was found, so the dialog is named by a string.
    // The 101 below is a number already and so is not.
    b = build(folder, "app.rc", "about_form_resource.h", "About");
    ASSERT_TRUE(b.ok) << b.problem;
    EXPECT_TRUE(b.model.dialog_named_by_string);
    b = build(folder, "app.rc", "numbered_form_resource.h", "101");
    ASSERT_TRUE(b.ok) << b.problem;
    EXPECT_FALSE(b.model.dialog_named_by_string);

    // A dialog identifier is not replaced by its number as a control's is: IDD_LOCAL has the plain
    // value 300 and is still refused, with a message that tells the user where to move it.
    b = build(folder, "app.rc", "local_form_resource.h", "IDD_LOCAL");
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.problem, "the dialog identifier IDD_LOCAL is defined in the resource script, which the generated "
                         "code cannot include: define it in a header the script includes");
    // Here the dialog name is no obstacle, as the control is what stops the build: sizeof(int)
    // gives no number to write in place of IDC_ODD. Only the start of the message is compared.
    b = build(folder, "app.rc", "odd_form_resource.h", "IDD_ODD");
    EXPECT_FALSE(b.ok);
    EXPECT_NE(b.problem.find("the control identifier IDC_ODD is defined in the resource script"), std::string::npos)
        << b.problem;
}

// gen/ids.h is named by the script but never written to the folder. ABOUT might be defined there,
// so it must not be taken for a string name, unlike About in the test above, where the header
// could be read.
TEST(form_model_identifiers, a_name_no_header_defines_is_a_number_while_a_header_is_missing) {
    scratch_folder folder("form_model_missing_header");
    folder.write("app.rc", "#include \"gen/ids.h\"\nABOUT DIALOG 0, 0, 10, 10\nBEGIN\nEND\n");
    const built b = build(folder, "app.rc", "about_form_resource.h", "ABOUT");
    ASSERT_TRUE(b.ok) << b.problem;
    EXPECT_FALSE(b.model.dialog_named_by_string);
}

// Without the trailing underscore IDC_ON_CLICKED would give a member on_clicked, the same name as
// the handler of the clicked event. The names on_focus and on_sel_change are avoided too, although
// the table passed in has neither event, and so is exception_info, which is no handler at all.
TEST(form_model_names, members_clear_of_the_handlers_of_the_event_table_in_use) {
    scratch_folder folder("form_model_handlers");
    folder.write("app.rc",
                 "IDD_X DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"a\", IDC_ON_CLICKED, 1, 1, 10, 10\n"
                 "  PUSHBUTTON \"b\", IDC_ON_PRESSED, 1, 1, 10, 10\n  PUSHBUTTON \"c\", IDC_ON_FOCUS, 1, 1, 10, 10\n"
                 "  PUSHBUTTON \"d\", IDC_ON_SEL_CHANGE, 1, 1, 10, 10\n  PUSHBUTTON \"e\", IDC_EXCEPTION_INFO, 1, 1, 10, 10\nEND\n");
    // "pressed" is an event of this table only; sel_change one of the shipped table only.
    const built b = build(folder, "app.rc", "x_form_resource.h", "IDD_X", {{"button", {"clicked", "pressed"}}});
    ASSERT_TRUE(b.ok) << b.problem;
    // The identifiers keep their names on the right although no file defines them; only the member
    // names change.
    EXPECT_EQ(members_of(b.model),
              (std::vector<std::string>{"on_clicked_=IDC_ON_CLICKED", "on_pressed_=IDC_ON_PRESSED",
                                        "on_focus_=IDC_ON_FOCUS", "on_sel_change_=IDC_ON_SEL_CHANGE",
                                        "exception_info_=IDC_EXCEPTION_INFO"}));
}

// A class named like a macro the generated header sees would be replaced by the macro's text
// (class 100 : public orvo::form). The headers the script includes, and those they include,
// are seen; the script's own #defines are not.
TEST(form_model_names, the_class_clear_of_the_macros_of_the_headers_the_script_includes) {
    scratch_folder folder("form_model_class_macros");
    // Each line serves a row below. IDD_ABOUTBOX_form takes the first replacement name away,
    // MAKE_ID is a macro with parameters, and IDD_HIDDEN sits in an #ifdef branch but counts as a
    // macro all the same. IDD_DEEP is reached only through the nested include.
    folder.write("resource.h",
                 "#include \"more/ids.h\"\n#define IDD_ABOUTBOX 100\n#define IDD_ABOUTBOX_form 101\n"
                 "#define MAKE_ID(n) (2000 + (n))\n#ifdef APSTUDIO_INVOKED\n#define IDD_HIDDEN 103\n#endif\n");
    folder.write("more/ids.h", "#define IDD_DEEP 102\n");
    // LOCAL_NAME is a macro of the script itself, which the generated header does not include, so
    // a form may bear that name unchanged.
    folder.write("app.rc", "#include \"resource.h\"\n#define LOCAL_NAME 7\nIDD_X DIALOG 0, 0, 10, 10\nBEGIN\nEND\n");
    const struct {
        const char* form;
        const char* form_class;
        const char* note;   // the reason the header comment gives; "": no note
    } cases[] = {
        {"IDD_ABOUTBOX", "IDD_ABOUTBOX_form_form", "a macro of the headers the resource script includes, which the generated code includes too"},
        {"IDD_DEEP", "IDD_DEEP_form", "a macro of the headers the resource script includes, which the generated code includes too"},
        {"MAKE_ID", "MAKE_ID_form", "a macro of the headers the resource script includes, which the generated code includes too"},
        {"IDD_HIDDEN", "IDD_HIDDEN_form", "a macro of the headers the resource script includes, which the generated code includes too"},
        {"IDD-DEEP", "IDD_DEEP_form", "not a C++ identifier"},
        {"LOCAL_NAME", "LOCAL_NAME", ""},
        {"IDD_X", "IDD_X", ""},
        {"edit", "edit_form", "a name the generated code needs for itself"},
    };
    // Every row builds over the same dialog IDD_X; only the file name differs, and with it the
    // form name that the class is made from.
    for (const auto& c : cases) {
        const built b = build(folder, "app.rc", std::string(c.form) + "_form_resource.h", "IDD_X");
        // ASSERT ends the whole test at the first refused build, since the class name and the note
        // would otherwise be read from a model that was not completed.
        ASSERT_TRUE(b.ok) << c.form << ": " << b.problem;
        EXPECT_EQ(form_class_of(b.model), c.form_class) << c.form;
        // A template of nothing but the placeholder isolates the note. It gives one reason even
        // where two apply: IDD-DEEP is no identifier, and its repaired form IDD_DEEP is also a
        // macro, yet the note names the first.
        const std::string note = emit_form_header("$form_note$", b.model, {});
        if (*c.note == '\0')
            EXPECT_EQ(note, "") << c.form;
        else
            EXPECT_EQ(note, "\n// The class is named " + std::string(c.form_class) + ": the form name \"" + c.form +
                                "\" of the file name is " + c.note + ".")
                << c.form;
    }
}

TEST(form_class_name, is_the_form_name_when_it_can_be_and_a_sound_name_otherwise) {
    // A name is first made an identifier and then gets _form for as long as it is taken. A run of
    // unfit bytes becomes one underscore, so "a..b" gives a_b and the two bytes of the accented
    // letter give caf_. A leading digit gets form_ in front, as in form_2nd. "2" becomes form_2,
    // and if that is a macro, form_2_form. The empty name becomes form, which is taken, and so
    // ends as form_form.
    const struct {
        const char* form;
        const char* form_class;
        // The default lets most rows leave the set out, which then means a project without macros.
        std::set<std::string> macros = {};   // of the project's headers
    } cases[] = {
        {"about", "about"},         {"Main_Window", "Main_Window"}, {"_private", "_private"},
        {"edit", "edit_form"},      {"button", "button_form"},      {"list_ctrl", "list_ctrl_form"},
        {"wnd", "wnd_form"},        {"form", "form_form"},          {"orvo", "orvo_form"},
        {"new", "new_form"},        {"near", "near_form"},          {"on_clicked", "on_clicked_form"},
        {"new-form", "new_form"},   {"2nd", "form_2nd"},            {"my form", "my_form"},
        {"a..b", "a_b"},            {"-x", "form_x"},               {"", "form_form"},
        {"caf\xc3\xa9", "caf_"},
        // Function-like macros of the Windows headers: the constructor would be expanded.
        {"offsetof", "offsetof_form"}, {"alloca", "alloca_form"},  {"va_start", "va_start_form"},
        // Macros of the project's headers, which the generated header includes.
        {"IDD_ABOUTBOX", "IDD_ABOUTBOX_form", {"IDD_ABOUTBOX"}},
        {"IDD_ABOUTBOX", "IDD_ABOUTBOX", {"IDD_OTHER", "IDD_ABOUTBOX_form"}},
        {"IDD_ABOUTBOX", "IDD_ABOUTBOX_form_form", {"IDD_ABOUTBOX", "IDD_ABOUTBOX_form"}},
        {"IDD-ABOUTBOX", "IDD_ABOUTBOX_form", {"IDD_ABOUTBOX"}},
        {"2", "form_2_form", {"form_2"}},
        {"edit", "edit_form_form", {"edit_form"}},
        {"Main_Window", "Main_Window_form", {"Main_Window"}},
    };
    for (const auto& c : cases) {
        // The predicate may be asked more than once per name: with both IDD_ABOUTBOX and
        // IDD_ABOUTBOX_form in the set, the suffixed name has to be tested again before
        // IDD_ABOUTBOX_form_form is accepted. It refers to the current row, so it is made anew for
        // each one.
        const auto is_macro = [&c](const std::string& name) { return c.macros.count(name) != 0; };
        EXPECT_EQ(form_class_name(c.form, is_macro), c.form_class) << c.form;
    }
}

}  // namespace
}  // namespace formgen

namespace formgen {
namespace {

// A custom common dialog: the script names its template by the identifier the platform's
// dlgs.h defines, and includes that header, which the resource compiler finds on its own path.
// The form is made by number and includes the header as the script writes it; without the
// include the name is the dialog's string name.
TEST(form_model_includes, a_dialog_named_by_a_platform_header_the_script_includes) {
    scratch_folder folder("form_model_dlgs");
    const std::string dialog =
        "FILEOPENORD DIALOG 0, 0, 200, 100\nBEGIN\n    LTEXT \"File &name:\", stc3, 6, 6, 76, 9\n"
        "    EDITTEXT edt1, 6, 16, 90, 12\n    DEFPUSHBUTTON \"OK\", IDOK, 150, 6, 50, 14\nEND\n";
    folder.write("with.rc", "#include \"resource.h\"\n#include \"dlgs.h\"\n" + dialog);
    folder.write("without.rc", "#include \"resource.h\"\n" + dialog);
    folder.write("resource.h", "#define IDC_STATIC -1\n");
    const built with = build(folder, "with.rc", "open_form_resource.h", "FILEOPENORD");
    ASSERT_TRUE(with.ok) << with.problem;
    EXPECT_FALSE(with.model.dialog_named_by_string);
    EXPECT_EQ(with.model.resource_includes, (std::vector<std::string>{"resource.h", "dlgs.h"}));
    EXPECT_EQ(members_of(with.model), (std::vector<std::string>{"stc3_=stc3", "edt1_=edt1", "ok=1"}));
    const built without = build(folder, "without.rc", "open_form_resource.h", "FILEOPENORD");
    ASSERT_TRUE(without.ok) << without.problem;
    EXPECT_TRUE(without.model.dialog_named_by_string);
    EXPECT_EQ(without.model.resource_includes, (std::vector<std::string>{"resource.h"}));
}

}  // namespace
}  // namespace formgen

namespace formgen {
namespace {

// The resource compiler runs in the project's folder and finds a header there that is not
// beside the script including it, and finds a library's header named in angle brackets on its
// include path. The form sees what it sees: the header from the project's folder is read (its
// identifiers are numbers, a dialog it does not define is named by a string) and included by
// its path; the library's header is included as written, in the script's order, and its
// identifiers are taken as the compiler will find them.
TEST(form_model_includes, headers_the_resource_compiler_finds_elsewhere) {
    const std::string dialogs =
        "IDD_MAIN DIALOG 0, 0, 100, 40\nBEGIN\n  PUSHBUTTON \"a\", IDC_OWN, 1, 1, 10, 10\n"
        "  PUSHBUTTON \"b\", IDC_SDK, 1, 1, 10, 10\nEND\n"
        "Options DIALOG 0, 0, 100, 40\nBEGIN\n  DEFPUSHBUTTON \"OK\", IDOK, 1, 1, 10, 10\nEND\n";
    const struct {
        const char* name;
        const char* includes;                   // of res/app.rc
        bool ids_h_at_root;                     // ids.h in the project's folder, else nowhere
        std::vector<std::string> form_includes;  // of res/main_form_resource.h
        bool options_by_string;
        bool main_by_string;
    } cases[] = {
        {"project_folder_header", "#include \"ids.h\"\n", true, {"../ids.h"}, true, false},
        {"library_header_first", "#include <sdk/ids_sdk.h>\n#include \"ids.h\"\n", true,
         {"<sdk/ids_sdk.h>", "../ids.h"}, true, false},
        // No header of its own: resource.h by name first, as for any such script.
        {"library_header_alone", "#include <sdk/ids_sdk.h>\n", false, {"resource.h", "<sdk/ids_sdk.h>"}, true, true},
        // Not in the project at all: it may define Options, so the name stays an identifier.
        {"header_nowhere", "#include \"ids.h\"\n", false, {"ids.h"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scratch_folder folder(std::string("form_model_elsewhere_") + c.name);
        folder.write("res/app.rc", std::string(c.includes) + dialogs);
        if (c.ids_h_at_root) folder.write("ids.h", "#define IDD_MAIN 100\n#define IDC_OWN 1001\n");
        const built main = build(folder, "res/app.rc", "res/main_form_resource.h", "IDD_MAIN");
        const built options = build(folder, "res/app.rc", "res/options_form_resource.h", "Options");
        ASSERT_TRUE(options.ok) << options.problem;
        EXPECT_EQ(options.model.dialog_named_by_string, c.options_by_string);
        EXPECT_EQ(options.model.resource_includes, c.form_includes);
        if (c.form_includes == std::vector<std::string>{"ids.h"}) {
            // A header missing: the identifiers it may define are refused, not guessed.
            EXPECT_FALSE(main.ok);
            EXPECT_NE(main.problem.find("the value of the control identifier IDC_OWN is unknown, as"), std::string::npos)
                << main.problem;
            continue;
        }
        ASSERT_TRUE(main.ok) << main.problem;
        EXPECT_EQ(main.model.resource_includes, c.form_includes);
        EXPECT_EQ(main.model.dialog_named_by_string, c.main_by_string);
        EXPECT_EQ(members_of(main.model), (std::vector<std::string>{"own=IDC_OWN", "sdk=IDC_SDK"}));
        const std::string first = c.form_includes[0][0] == '<' ? c.form_includes[0] : "\"" + c.form_includes[0] + "\"";
        EXPECT_EQ(emit_form_header("$resource_includes$", main.model, {}).rfind("\n#include " + first, 0), 0u);
    }
}

}  // namespace
}  // namespace formgen
