#pragma once
// A declared form and the model the emitter fills the templates from.
//
// A form is declared by a file whose name ends in "_form_resource.h" and whose second
// white-space separated word names a dialog of the script; its companion is that name plus
// ".hpp". The generator overwrites both.
#include "formgen/codegen/identifier_naming.hpp"
#include "formgen/rc_script/resource_index.hpp"

#include <string>
#include <vector>

namespace formgen {

struct form_source {
    std::string form_file;   // generic path, name ends in "_form_resource.h"
    std::string impl_file;   // form_file + ".hpp"
    std::string dialog_id;   // second word of the form file
};

struct form_model {
    std::string form_file;
    std::string impl_file;
    std::string dialog_id;
    std::vector<control_entry> controls;        // dialog statement order
    std::vector<std::string> control_classes;   // distinct classes, ascending byte order
};

// The class name of a form: the form file's name without "_form_resource.h".
std::string form_name_of(const std::string& form_file);

// Whether the index holds the dialog the form names.
bool has_dialog(const resource_index& index, const std::string& dialog_id);

// Controls of the form's dialog; no controls when the index has no such dialog.
form_model build_form_model(const form_source& source, const resource_index& index);

}  // namespace formgen
