#pragma once
// From a control's identifier, as written in the resource script (IDC_LIST1), to the member
// name of the generated form class and the expression that finds the control's window.
//
// Generated names must compile, and come out the same every time: an identifier that is not
// a C++ identifier gets no member; a name that would begin with a digit gets a leading
// underscore; a name that is a keyword, an alternative token, or a name the generated code
// itself relies on gets a trailing underscore; clashes inside one dialog get _2, _3, ...
#include "formgen/rc_script/resource_index.hpp"
#include "formgen/rc_script/script_dialogs.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace formgen {

struct control_entry {
    std::string member;          // empty: the statement gets no member
    std::string control_class;
    std::string id_expression;
};

// Letters, digits and underscores, not beginning with a digit.
bool is_cpp_identifier(const std::string& text);

// IDC_LIST1 -> list1, IDOK -> ok, ID_ADD -> _add, IDC_3STATE -> _3state, IDC_DELETE -> delete_.
// Empty when the identifier is not a C++ identifier or the name comes out empty (IDC_).
std::string member_name_for(const std::string& identifier);

// The platform's dialog command identifiers (IDOK, IDCANCEL, ...) become their values; any
// other identifier is used as written.
std::string id_expression_for(const std::string& identifier);
// Whether the identifier is one of those dialog command identifiers (IDOK, IDCANCEL, ...).
bool is_platform_id(const std::string& identifier);

// The name of the generated class of a form: the form name when it is an identifier that no
// generated or library name takes and that is no macro the generated header sees (`is_macro`:
// the project's, from the headers the script includes); otherwise made one: new-form ->
// new_form, 2nd -> form_2nd, edit -> edit_form (a class named like a control class would hide
// it inside the class), IDD_ABOUTBOX -> IDD_ABOUTBOX_form where a header defines IDD_ABOUTBOX
// (the class would be replaced by the macro's text); "_form" again while the name is taken.
std::string form_class_name(const std::string& form_name,
                            const std::function<bool(const std::string&)>& is_macro = {});
bool is_reserved_form_class(const std::string& name);

// What the generator knows of one statement's identifier from the script's files.
struct statement_facts {
    bool static_id = false;   // worth -1 or 0xFFFF: no member, as IDC_STATIC
    bool has_value = false;   // the generated code cannot see the identifier: `value` stands for it
    std::string value;
};

// What naming a dialog's controls needs to know besides the statements.
struct naming_context {
    std::string form_class;                     // no member takes the class's name
    std::unordered_set<std::string> reserved;   // nor these (handlers of the event table in use)
    std::vector<statement_facts> facts;         // one per statement, in statement order; empty: nothing known
};

// One entry per statement of a dialog, in statement order; the entry of a statement that gets
// no member is empty. Names are made unique within the dialog, and differ from the form
// class name and from each other's tag types (member + "_").
std::vector<control_entry> name_dialog_controls(const std::vector<resource_key>& statements,
                                                const std::string& form_name = {});
std::vector<control_entry> name_dialog_controls(const std::vector<resource_key>& statements,
                                                const naming_context& context);
// One statement's entry of name_dialog_controls as views: `member` is empty for a statement
// that gets no member, and then the class is "" and the expression empty as well.
struct statement_names {
    std::string_view member;
    const char* control_class = "";
    std::string_view id_expression;
};

// name_dialog_controls for the dialogs of one reader as it holds them, with no form class and
// nothing known of the identifiers, one dialog after another: the lists and tables of one
// dialog are reused for the next, and each kind's control class is looked up once.
class dialog_naming {
public:
    explicit dialog_naming(const script_dialogs& script);
    ~dialog_naming();
    dialog_naming(const dialog_naming&) = delete;
    dialog_naming& operator=(const dialog_naming&) = delete;

    // One entry per statement, in statement order, valid until the next call. The views lie in
    // the reader's text, in this object and in static text.
    const std::vector<statement_names>& name(const script_dialog& dialog);

private:
    struct held_names;
    class taken_names;
    std::vector<statement_names> names_;
    std::unique_ptr<char[]> members_;   // the members' names of the dialog being named
    std::size_t members_size_ = 0;
    std::size_t used_ = 0;
    std::vector<const char*> classes_;   // per kind number: nullptr until looked up
    std::unique_ptr<taken_names> taken_;
};

}  // namespace formgen
