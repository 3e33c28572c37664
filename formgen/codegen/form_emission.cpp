#include "formgen/codegen/form_emission.hpp"

#include "formgen/rc_script/text_helpers.hpp"

#include <string_view>

namespace formgen {
namespace {

const std::vector<std::string>& events_of(const event_table& events, const std::string& control_class) {
    static const std::vector<std::string> none;
    const auto found = events.find(control_class);
    return found == events.end() ? none : found->second;
}

std::string last_component(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// "ABOUT", for a dialog named by a string.
std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') result += '\\';
        result += c;
    }
    return result + "\"";
}

}  // namespace

// #include "../resource.h"
std::string resource_includes(const form_model& model) {
    std::string text;
    if (model.resource_includes.empty()) return "\n#include \"resource.h\"";
    for (const std::string& header : model.resource_includes) text += "\n#include \"" + header + "\"";
    return text;
}

namespace {

// A line of the header comment when the class is not named like the form.
std::string form_note(const form_model& model) {
    const std::string form = form_name_of(model.form_file);
    const std::string form_class = form_class_of(model);
    if (form == form_class) return {};
    const char* const reason = !is_cpp_identifier(form) ? "not a C++ identifier"
                               : model.form_name_is_macro
                                   ? "a macro of the headers the resource script includes, which the generated code "
                                     "includes too"
                                   : "a name the generated code needs for itself";
    return "\n// The class is named " + form_class + ": the form name \"" + form + "\" of the file name is " + reason +
           ".";
}

}  // namespace

namespace {

// Appends every part to `out` in place: no temporary string per concatenation (a form of a few
// hundred controls writes some ten thousand lines).
template <class... Parts>
void append(std::string& out, const Parts&... parts) {
    (out.append(std::string_view(parts)), ...);
}

std::size_t event_count(const form_model& model, const event_table& events) {
    std::size_t count = 0;
    for (const control_entry& control : model.controls) count += events_of(events, control.control_class).size();
    return count;
}

}  // namespace

// #include <orvo/controls/button.hpp>
std::string control_includes(const form_model& model) {
    std::string text;
    for (const std::string& control_class : model.control_classes)
        append(text, "\n#include <orvo/controls/", control_class, ".hpp>");
    return text;
}

// struct ok_ {};
std::string control_classes(const form_model& model) {
    std::string text;
    text.reserve(model.controls.size() * 32);
    for (const control_entry& control : model.controls) append(text, "\nstruct ", control.member, "_ {};");
    return text;
}

// virtual void on_clicked(button::ev::clicked&, ok_) {}
std::string notifications(const form_model& model, const event_table& events) {
    std::string text;
    text.reserve(event_count(model, events) * 96);
    for (const control_entry& control : model.controls)
        for (const std::string& event : events_of(events, control.control_class))
            append(text, "\nvirtual void on_", event, "(", control.control_class, "::ev::", event, "&, ",
                   control.member, "_) {}");
    return text;
}

// wnd<button> ok;
std::string control_declarations(const form_model& model) {
    std::string text;
    text.reserve(model.controls.size() * 40);
    for (const control_entry& control : model.controls)
        append(text, "\nwnd<", control.control_class, "> ", control.member, ";");
    return text;
}

// ok = wnd_cast<button>( child_by_id(1));
std::string control_mappings(const form_model& model) {
    std::string text;
    text.reserve(model.controls.size() * 80);
    for (const control_entry& control : model.controls)
        append(text, "\n", control.member, " = wnd_cast<", control.control_class, ">( child_by_id(",
               control.id_expression, "));");
    return text;
}

// { type_to_event_coll & notif = m_notifications[ ok];
//   { orvo::form_func<about,button::ev::clicked,ok_>::func f = &about::on_clicked;
//     orvo::form_func<...> * func = new orvo::form_func<...>(this,f);
//
//     notif[ typeid(button::ev::clicked) ] = form_func_ptr(func); }
// }
std::string event_mappings(const form_model& model, const event_table& events) {
    const std::string form = form_class_of(model);
    std::string text;
    text.reserve(event_count(model, events) * (3 * (form.size() + 96) + 160));
    std::string func_type;   // orvo::form_func<about,button::ev::clicked,ok_>, built in place
    for (const control_entry& control : model.controls) {
        append(text, "\n{ type_to_event_coll & notif = m_notifications[ ", control.member, "];");
        for (const std::string& event : events_of(events, control.control_class)) {
            func_type.clear();
            append(func_type, "orvo::form_func<", form, ",", control.control_class, "::ev::", event, ",",
                   control.member, "_>");
            append(text, "\n  { ", func_type, "::func f = &", form, "::on_", event, ";");
            append(text, "\n    ", func_type, " * func = new ", func_type, "(this,f); \n");
            append(text, "\n    notif[ typeid(", control.control_class, "::ev::", event, ") ] = form_func_ptr(func); }");
        }
        text += "} \n";
    }
    return text;
}

namespace {

void replace_names(std::string& text, const form_model& model) {
    replace_all(text, "$form_note$", form_note(model));
    replace_all(text, "$form_file$", last_component(model.form_file));
    replace_all(text, "$impl_file$", last_component(model.impl_file));
    replace_all(text, "$form$", form_class_of(model));
    replace_all(text, "$form_id_type$", model.dialog_named_by_string ? "const char*" : "int");
    replace_all(text, "$form_id_value$", model.dialog_named_by_string ? quoted(model.dialog_id) : model.dialog_id);
    replace_all(text, "$form_id$", model.dialog_id);
}

}  // namespace

std::string emit_form_header(const std::string& form_template, const form_model& model,
                             const event_table& events) {
    std::string text = form_template;
    replace_all(text, "$resource_includes$", resource_includes(model));
    replace_all(text, "$control_includes$", control_includes(model));
    replace_names(text, model);
    replace_all(text, "$control_classes$", control_classes(model));
    replace_all(text, "$notifications$", notifications(model, events));
    replace_all(text, "$control_declarations$", control_declarations(model));
    return text;
}

std::string emit_form_impl(const std::string& impl_template, const form_model& model,
                           const event_table& events) {
    std::string text = impl_template;
    replace_names(text, model);
    replace_all(text, "$control_mappings$", control_mappings(model));
    replace_all(text, "$event_mappings$", event_mappings(model, events));
    return text;
}

}  // namespace formgen
