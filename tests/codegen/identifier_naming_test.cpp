/*
 * Pins down how resource identifiers turn into C++ member names and id expressions for generated
 * forms. The first tests take one identifier at a time: prefix removal, lower-casing, then the
 * repairs that make a name compile. The later ones pass whole dialogs to name_dialog_controls,
 * which applies those rules per statement, leaves some statements without a member and adds number
 * suffixes where names clash. Expected names are written out literally, because user code refers
 * to these members and a changed rule would rename them.
 */
#include "formgen/codegen/identifier_naming.hpp"

#include <gtest/gtest.h>

namespace formgen {
namespace {

// The member field holds the expected result, which is an id expression rather than a member name
// in the id_expression_for test.
struct name_case {
    const char* identifier;
    const char* member;
};

TEST(member_name_for, drops_the_id_prefix_and_lower_cases) {
    // A four-character prefix goes when "ID", an upper-case letter and an underscore start the
    // name: IDC_LIST1 gives list1. Otherwise just "ID" goes: in IDCANCEL the fourth character is
    // A, which leaves cancel, and in ID_ADD the third is the underscore, which therefore stays in
    // _add.
    const name_case cases[] = {
        {"IDC_LIST1", "list1"},
        {"IDD_ABOUT", "about"},
        {"IDC_EDIT_NAME", "edit_name"},
        {"IDOK", "ok"},
        {"IDCANCEL", "cancel"},
        {"ID_ADD", "_add"},
        {"ID_FILE_EXIT", "_file_exit"},
        {"IDc_X", "c_x"},        // third letter not upper case: only "ID" goes
        {"IDC", "c"},            // too short for a four-character prefix
        {"ID", "id"},            // two characters: only lower-cased
        {"X", "x"},
        {"MyButton", "mybutton"},
        {"idc_list", "idc_list"},   // the prefix is upper case only
    };
    for (const name_case& c : cases) EXPECT_EQ(member_name_for(c.identifier), c.member) << c.identifier;
}

TEST(member_name_for, makes_names_that_compile) {
    // The repairs look at the name after the prefix is gone: IDC_3STATE is a valid identifier, but
    // 3state is not. An empty result means no member. The names near and edt1 are also macros of
    // Windows headers, so without the trailing underscore the preprocessor could replace the
    // member's name.
    const name_case cases[] = {
        // not C++ identifiers: no member
        {"-1", ""},
        {"(IDC_A+1)", ""},
        {"IDC-X", ""},
        {"IDC_A.B", ""},
        {"IDC_\xfc", ""},
        {"", ""},
        // nothing left after the prefix
        {"IDC_", ""},
        // a leading digit gets an underscore in front
        {"IDC_3STATE", "_3state"},
        {"IDC_1", "_1"},
        // keywords and alternative tokens get one behind
        {"IDC_DELETE", "delete_"},
        {"IDNEW", "new_"},
        {"IDC_AUTO", "auto_"},
        {"IDC_DEFAULT", "default_"},
        {"IDC_THIS", "this_"},
        {"IDC_AND", "and_"},
        {"IDC_CLASS", "class_"},
        // as do the names the generated code uses in the form class
        {"IDC_BUTTON", "button_"},
        {"IDC_LIST_CTRL", "list_ctrl_"},
        {"IDC_WND", "wnd_"},
        {"IDC_NOTIF", "notif_"},
        {"IDC_DIALOG_ID", "dialog_id_"},
        {"IDC_NEAR", "near_"},
        {"IDC_EDT1", "edt1_"},
        // similar names that are free
        {"IDC_BUTTONS", "buttons"},
        {"IDC_EDT", "edt"},
        {"IDC_DELETE_ALL", "delete_all"},
    };
    for (const name_case& c : cases) EXPECT_EQ(member_name_for(c.identifier), c.member) << c.identifier;
}

TEST(id_expression_for, replaces_the_platform_dialog_identifiers_by_their_values) {
    // Only the exact upper-case name is replaced; idok and IDOK2 come back unchanged, as does an
    // ordinary identifier.
    const name_case cases[] = {
        {"IDOK", "1"},       {"IDCANCEL", "2"},     {"IDABORT", "3"},      {"IDRETRY", "4"},
        {"IDIGNORE", "5"},   {"IDYES", "6"},        {"IDNO", "7"},         {"IDCLOSE", "8"},
        {"IDHELP", "9"},     {"IDTRYAGAIN", "10"},  {"IDCONTINUE", "11"},  {"IDTIMEOUT", "32000"},
        {"IDC_EDIT_NAME", "IDC_EDIT_NAME"},
        {"idok", "idok"},
        {"IDOK2", "IDOK2"},
    };
    for (const name_case& c : cases) EXPECT_EQ(id_expression_for(c.identifier), c.member) << c.identifier;
}

// Blank members are kept, so position i in the result still belongs to statement i.
std::vector<std::string> members_of(const std::vector<control_entry>& entries) {
    std::vector<std::string> members;
    for (const control_entry& entry : entries) members.push_back(entry.member);
    return members;
}

TEST(name_dialog_controls, picks_the_statements_that_get_a_member) {
    // Each pair is an identifier and a statement kind. Three rows get a member. The rest fail on
    // the identifier (IDC_STATIC, empty, a number, -1, or nothing behind the prefix) or on the
    // kind (empty, or a rich edit control).
    const std::vector<resource_key> statements = {
        {"IDOK", "defpushbutton"},
        {"IDC_STATIC", "ltext"},
        {"IDC_NAME", ""},
        {"", "edittext"},
        {"1001", "pushbutton"},
        {"IDC_RICH", "control/richedit20a es_multiline"},
        {"IDC_EDIT_NAME", "edittext"},
        {"-1", "ltext"},
        {"IDC_", "pushbutton"},
        {"IDC_LIST1", "control/syslistview32 lvs_report"},
    };
    const std::vector<control_entry> entries = name_dialog_controls(statements);
    // Statements without a member still get an entry, so callers can match the two lists by index.
    // It is an assertion because entries[9] is read below.
    ASSERT_EQ(entries.size(), statements.size());
    EXPECT_EQ(members_of(entries), (std::vector<std::string>{"ok", "", "", "", "", "", "edit_name", "",
                                                              "", "list1"}));
    // Several kinds share one class: defpushbutton becomes button, as IDOK becomes the plain
    // number 1.
    EXPECT_EQ(entries[0].control_class, "button");
    EXPECT_EQ(entries[0].id_expression, "1");
    EXPECT_EQ(entries[6].control_class, "edit");
    EXPECT_EQ(entries[6].id_expression, "IDC_EDIT_NAME");
    EXPECT_EQ(entries[9].control_class, "list_ctrl");
    EXPECT_EQ(entries[1].control_class, "");
}

TEST(name_dialog_controls, makes_clashing_names_unique_in_statement_order) {
    // An empty form means that no form class name is reserved.
    struct clash_case {
        std::vector<const char*> identifiers;
        std::vector<const char*> members;
        const char* form;
    };
    // Earlier statements keep their name and later ones try _2, _3 and so on until one is free. In
    // the third row IDC_OK_2 finds ok_2 taken and becomes ok_2_2, then IDD_OK finds ok and ok_2
    // taken and becomes ok_3. A member's tag type is its name plus an underscore, so ok also
    // occupies ok_.
    const clash_case cases[] = {
        {{"IDC_OK", "IDOK"}, {"ok", "ok_2"}, ""},
        {{"IDOK", "IDC_OK", "ID_OK"}, {"ok", "ok_2", "_ok"}, ""},
        {{"IDC_OK", "IDOK", "IDC_OK_2", "IDD_OK"}, {"ok", "ok_2", "ok_2_2", "ok_3"}, ""},
        // many statements of one identifier, one of them a suffixed name met on the way
        {{"IDC_OK", "IDC_OK", "IDC_OK_3", "IDC_OK", "IDC_OK", "IDC_OK_5"},
         {"ok", "ok_2", "ok_3", "ok_4", "ok_5", "ok_5_2"}, ""},
        // a member may not take the name of another's tag type, nor give its own tag that name
        {{"IDC_OK", "IDC_OK_"}, {"ok", "ok__2"}, ""},
        {{"IDC_OK_", "IDC_OK"}, {"ok_", "ok_2"}, ""},
        // nor the form class's name
        {{"IDC_ABOUT", "IDC_ABOUT_2"}, {"about_2", "about_2_2"}, "about"},
        {{"IDC_ABOUT"}, {"about"}, "main"},
    };
    for (const clash_case& c : cases) {
        std::vector<resource_key> statements;
        // Every statement is a push button, so the outcome depends on the identifiers alone.
        for (const char* identifier : c.identifiers) statements.push_back({identifier, "pushbutton"});
        const std::vector<std::string> expected(c.members.begin(), c.members.end());
        EXPECT_EQ(members_of(name_dialog_controls(statements, c.form)), expected)
            << "first identifier " << c.identifiers.front();
    }
}

TEST(name_dialog_controls, gives_the_same_names_every_time) {
    const std::vector<resource_key> statements = {
        {"IDC_OK", "pushbutton"}, {"IDOK", "defpushbutton"}, {"IDC_DELETE", "pushbutton"}};
    const std::vector<std::string> first = members_of(name_dialog_controls(statements));
    EXPECT_EQ(first, (std::vector<std::string>{"ok", "ok_2", "delete_"}));
    // A second call must start afresh: names remembered from the first would turn ok into a
    // suffixed name.
    EXPECT_EQ(members_of(name_dialog_controls(statements)), first);
}

}  // namespace
}  // namespace formgen
