#pragma once
// Filling the form templates ("form.orvo.hpp", "form_impl.orvo.hpp") from a form model.
//
// Form template placeholders: $control_includes$ $form$ $form_id$ $control_classes$
// $notifications$ $control_declarations$. Implementation template placeholders: $form$
// $form_id$ $control_mappings$ $event_mappings$. Every occurrence is replaced; a missing
// placeholder contributes nothing. Each piece starts every one of its lines with a line feed.
#include "formgen/codegen/event_table.hpp"
#include "formgen/codegen/form_model.hpp"

#include <string>

namespace formgen {

// The pieces, each built in control order.
std::string control_includes(const form_model& model);
std::string control_classes(const form_model& model);
std::string notifications(const form_model& model, const event_table& events);
std::string control_declarations(const form_model& model);
std::string control_mappings(const form_model& model);
std::string event_mappings(const form_model& model, const event_table& events);

std::string emit_form_header(const std::string& form_template, const form_model& model,
                             const event_table& events);
std::string emit_form_impl(const std::string& impl_template, const form_model& model,
                           const event_table& events);

}  // namespace formgen
