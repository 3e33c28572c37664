#pragma once
// A declared form and the model the emitter fills the templates from.
//
// A form is declared by a file whose name ends in "_form_resource.h" and whose second
// white-space separated word names a dialog of the script; its companion is that name plus
// ".hpp". The generator overwrites both.
#include "formgen/codegen/event_table.hpp"
#include "formgen/codegen/identifier_naming.hpp"
#include "formgen/project/form_sources.hpp"
#include "formgen/project/script_files.hpp"
#include "formgen/rc_script/resource_index.hpp"

#include <string>
#include <vector>

namespace formgen {

struct form_model {
    std::string form_file;
    std::string impl_file;
    std::string dialog_id;
    std::vector<control_entry> controls;        // dialog statement order
    std::vector<std::string> control_classes;   // distinct classes, ascending byte order
    // The generated class's name; empty: form_class_name of the form name.
    std::string form_class;
    // The form name is a macro of the headers the script includes, which the generated header
    // includes: the class is named otherwise.
    bool form_name_is_macro = false;
    // The dialog is named by a string (ABOUT DIALOG ... with no macro ABOUT): the form makes
    // it by name, not by number.
    bool dialog_named_by_string = false;
    // The headers the generated form header includes for the project's definitions, as
    // written in its #include lines; empty: "resource.h".
    std::vector<std::string> resource_includes;
};

// The form name of a form: the form file's name without "_form_resource.h".
std::string form_name_of(const std::string& form_file);
// The class name of a model: its form_class, or the one made from its form name.
std::string form_class_of(const form_model& model);
// The class name of the form of `form_file` over `script`: form_class_name of the form name,
// clear of every macro of the headers the script includes (the generated header sees them).
std::string form_class_for(const std::string& form_file, const loaded_script& script);

// Whether the index holds the dialog the form names.
bool has_dialog(const resource_index& index, const std::string& dialog_id);

// Controls of the form's dialog; no controls when the index has no such dialog. Knows
// nothing of the script's headers: identifiers are used as written.
form_model build_form_model(const form_source& source, const resource_index& index);

// The model as the script's files define it: the headers to include, -1 and 0xFFFF
// identifiers without member, values for identifiers that only the script defines, a
// dialog named by a string, members clear of the handlers of `events`. False, with the
// reason in `problem`, when the generated code could not compile: the dialog identifier is
// defined in the script only, or a control identifier is, without a value known.
bool build_form_model(const form_source& source, const loaded_script& script, const resource_index& index,
                      const event_table& events, form_model& model, std::string& problem);

// The naming of build_form_model for one dialog's statements, one entry per statement (empty:
// no member), for a form class of that name (empty: none). False, with the reason, when a
// member's identifier is defined in the script only and its value is unknown.
bool name_form_controls(const std::string& form_class, const loaded_script& script,
                        const std::vector<resource_key>& statements, const event_table& events,
                        std::vector<control_entry>& entries, std::string& problem);

}  // namespace formgen
