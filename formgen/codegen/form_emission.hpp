#pragma once
// Filling the form templates ("form.orvo.hpp", "form_impl.orvo.hpp") from a form model.
//
// Placeholders of both templates:
//   $form$           the form class's name (the form name, or one made from it: see form_class_name)
//   $form_note$      a comment line saying why the class is not named like the form; else nothing
//   $form_file$      the form file's name (about_form_resource.h)
//   $impl_file$      the companion's name (about_form_resource.h.hpp)
//   $form_id$        the dialog identifier as the form file names it (IDD_ABOUTBOX)
//   $form_id_type$   the type of the class's dialog_id: int, or const char* for a dialog
//                    named by a string
//   $form_id_value$  its value: IDD_ABOUTBOX, or "ABOUT"
// Form template only: $resource_includes$ (one #include line per header the resource script
// includes with quotes, as a path from the form file's folder; "resource.h" when it names
// none) $control_includes$ $control_classes$ $notifications$ $control_declarations$.
// Implementation template only: $control_mappings$ $event_mappings$.
// Every occurrence is replaced, in one pass over the template: the text a placeholder puts in
// (a form name, a path) is never read as a placeholder again. A missing placeholder
// contributes nothing. Each piece starts every one of its lines with a line feed.
#include "formgen/codegen/event_table.hpp"
#include "formgen/codegen/form_model.hpp"

#include <string>

namespace formgen {

// The pieces, each built in control order.
std::string resource_includes(const form_model& model);
std::string control_includes(const form_model& model);
std::string control_classes(const form_model& model);
std::string notifications(const form_model& model, const event_table& events);
std::string control_declarations(const form_model& model);
std::string control_mappings(const form_model& model);
std::string event_mappings(const form_model& model, const event_table& events);

std::string emit_form_header(const std::string& form_template, const form_model& model,
                             const event_table& events);
// The same into `out`, which is cleared first: a buffer kept from form to form keeps its size.
void emit_form_header(const std::string& form_template, const form_model& model, const event_table& events,
                      std::string& out);
void emit_form_impl(const std::string& impl_template, const form_model& model, const event_table& events,
                    std::string& out);
std::string emit_form_impl(const std::string& impl_template, const form_model& model,
                           const event_table& events);

}  // namespace formgen
