#pragma once
// From a control's identifier, as written in the resource script (IDC_LIST1), to the member
// name of the generated form class and the expression that finds the control's window.
//
// Generated names must compile, and come out the same every time: an identifier that is not
// a C++ identifier gets no member; a name that would begin with a digit gets a leading
// underscore; a name that is a keyword, an alternative token, or a name the generated code
// itself relies on gets a trailing underscore; clashes inside one dialog get _2, _3, ...
#include "formgen/rc_script/resource_index.hpp"

#include <string>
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

// One entry per statement of a dialog, in statement order; the entry of a statement that gets
// no member is empty. Names are made unique within the dialog, and differ from the form
// class name and from each other's tag types (member + "_").
std::vector<control_entry> name_dialog_controls(const std::vector<resource_key>& statements,
                                                const std::string& form_name = {});

}  // namespace formgen
