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

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace formgen {

// A text that grows at its end, for the generated files: room for new pieces is made without
// filling it first, and clear() keeps the storage for the next form.
class text_buffer {
 public:
    void clear() { size_ = 0; }
    void reserve(std::size_t capacity);
    // Room for `count` more bytes at the end, which the caller fills.
    char* grow(std::size_t count) {
        if (capacity_ - size_ < count) reserve(size_ + count > 2 * capacity_ ? size_ + count : 2 * capacity_);
        char* const at = data_.get() + size_;
        size_ += count;
        return at;
    }
    std::string_view view() const { return std::string_view(data_.get(), size_); }

 private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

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
                      text_buffer& out);
void emit_form_impl(const std::string& impl_template, const form_model& model, const event_table& events,
                    text_buffer& out);
std::string emit_form_impl(const std::string& impl_template, const form_model& model,
                           const event_table& events);

}  // namespace formgen
