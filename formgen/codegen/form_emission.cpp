#include "formgen/codegen/form_emission.hpp"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace formgen {
namespace {

const std::vector<std::string>& events_of(const event_table& events, const std::string& control_class) {
    static const std::vector<std::string> none;
    const auto found = events.find(control_class);
    return found == events.end() ? none : found->second;
}

std::string_view last_component(const std::string& path) {
    const std::string_view view(path);
    return view.substr(view.find_last_of('/') + 1);
}

// "ABOUT", for a dialog named by a string.
std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') result += '\\';
        result += c;
    }
    return result + "\"";
}

// The pieces of a line, as views: a literal without its terminating NUL (no strlen each time).
std::string_view view(const std::string& text) { return text; }
std::string_view view(std::string_view text) { return text; }
template <std::size_t N>
std::string_view view(const char (&literal)[N]) {
    return std::string_view(literal, N - 1);
}

// Copies a piece of a line. Most are a few bytes long (a name, "::ev::"): those are moved in
// fixed-size words, which the compiler makes plain loads and stores, instead of a call to the
// C library's memcpy for each (under Wine, msvcrt.dll's, a call through two more).
inline void copy_piece(char* to, const char* from, std::size_t size) {
    if (size >= 8 && size <= 16) {
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + size - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + size - 8, &tail, 8);
    } else if (size >= 4 && size < 8) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + size - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + size - 4, &tail, 4);
    } else if (size > 0 && size < 4) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    } else if (size > 16 && size <= 64) {
        // A type name or a line's literal: words, the last one overlapping the one before.
        std::uint64_t word;
        std::size_t at = 0;
        for (; at + 8 < size; at += 8) {
            std::memcpy(&word, from + at, 8);
            std::memcpy(to + at, &word, 8);
        }
        std::memcpy(&word, from + size - 8, 8);
        std::memcpy(to + size - 8, &word, 8);
    } else if (size > 64) {
        std::memcpy(to, from, size);
    }
}

// Appends every part to `out` in place: room is made once for all of them, and no temporary
// string is made per concatenation (a form of a few hundred controls writes some ten thousand
// lines).
template <class... Parts>
void append(text_buffer& out, const Parts&... parts) {
    const std::string_view views[] = {view(parts)...};
    std::size_t total = 0;
    for (const std::string_view part : views) total += part.size();
    char* to = out.grow(total);
    for (const std::string_view part : views) {
        copy_piece(to, part.data(), part.size());
        to += part.size();
    }
}

std::size_t event_count(const form_model& model, const event_table& events) {
    std::size_t count = 0;
    for (const control_entry& control : model.controls) count += events_of(events, control.control_class).size();
    return count;
}

// A line of the header comment when the class is not named like the form.
void append_form_note(text_buffer& out, const form_model& model) {
    const std::string form = form_name_of(model.form_file);
    const std::string form_class = form_class_of(model);
    if (form == form_class) return;
    const char* const reason = !is_cpp_identifier(form) ? "not a C++ identifier"
                               : model.form_name_is_macro
                                   ? "a macro of the headers the resource script includes, which the generated code "
                                     "includes too"
                                   : "a name the generated code needs for itself";
    append(out, "\n// The class is named ", form_class, ": the form name \"", form, "\" of the file name is ",
           std::string_view(reason), ".");
}

void append_resource_includes(text_buffer& out, const form_model& model) {
    if (model.resource_includes.empty()) {
        append(out, "\n#include \"resource.h\"");
        return;
    }
    for (const std::string& header : model.resource_includes) {
        if (!header.empty() && header[0] == '<')
            append(out, "\n#include ", header);
        else
            append(out, "\n#include \"", header, "\"");
    }
}

void append_control_includes(text_buffer& out, const form_model& model) {
    for (const std::string& control_class : model.control_classes)
        append(out, "\n#include <orvo/controls/", control_class, ".hpp>");
}

void append_control_classes(text_buffer& out, const form_model& model) {
    for (const control_entry& control : model.controls) append(out, "\nstruct ", control.member, "_ {};");
}

void append_notifications(text_buffer& out, const form_model& model, const event_table& events) {
    for (const control_entry& control : model.controls)
        for (const std::string& event : events_of(events, control.control_class))
            append(out, "\nvirtual void on_", event, "(", control.control_class, "::ev::", event, "&, ",
                   control.member, "_) {}");
}

void append_control_declarations(text_buffer& out, const form_model& model) {
    for (const control_entry& control : model.controls)
        append(out, "\nwnd<", control.control_class, "> ", control.member, ";");
}

void append_control_mappings(text_buffer& out, const form_model& model) {
    for (const control_entry& control : model.controls)
        append(out, "\n", control.member, " = wnd_cast<", control.control_class, ">( child_by_id(",
               control.id_expression, "));");
}

void append_event_mappings(text_buffer& out, const form_model& model, const event_table& events,
                           const std::string& form) {
    text_buffer func_type;   // orvo::form_func<about,button::ev::clicked,ok_>, built in place
    for (const control_entry& control : model.controls) {
        append(out, "\n{ type_to_event_coll & notif = m_notifications[ ", control.member, "];");
        for (const std::string& event : events_of(events, control.control_class)) {
            func_type.clear();
            append(func_type, "orvo::form_func<", form, ",", control.control_class, "::ev::", event, ",",
                   control.member, "_>");
            const std::string_view type = func_type.view();
            append(out, "\n  { ", type, "::func f = &", form, "::on_", event, ";", "\n    ", type,
                   " * func = new ", type, "(this,f); \n", "\n    notif[ typeid(", control.control_class,
                   "::ev::", event, ") ] = form_func_ptr(func); }");
        }
        append(out, "} \n");
    }
}

// The placeholders; the form template knows all but the last two, the implementation
// template the names and the last two.
enum class placeholder {
    form_note, form_file, impl_file, form, form_id_type, form_id_value, form_id,
    resource_includes, control_includes, control_classes, notifications, control_declarations,
    control_mappings, event_mappings, none
};

struct placeholder_name {
    std::string_view name;   // between the dollar signs
    placeholder which;
    bool in_form, in_impl;
};

constexpr placeholder_name placeholder_names[] = {
    {"form_note", placeholder::form_note, true, true},
    {"form_file", placeholder::form_file, true, true},
    {"impl_file", placeholder::impl_file, true, true},
    {"form", placeholder::form, true, true},
    {"form_id_type", placeholder::form_id_type, true, true},
    {"form_id_value", placeholder::form_id_value, true, true},
    {"form_id", placeholder::form_id, true, true},
    {"resource_includes", placeholder::resource_includes, true, false},
    {"control_includes", placeholder::control_includes, true, false},
    {"control_classes", placeholder::control_classes, true, false},
    {"notifications", placeholder::notifications, true, false},
    {"control_declarations", placeholder::control_declarations, true, false},
    {"control_mappings", placeholder::control_mappings, false, true},
    {"event_mappings", placeholder::event_mappings, false, true},
};

placeholder placeholder_of(std::string_view name, bool form_template) {
    for (const placeholder_name& entry : placeholder_names)
        if (entry.name == name && (form_template ? entry.in_form : entry.in_impl)) return entry.which;
    return placeholder::none;
}

// What the generated text will hold, to size the buffer once: the template, and per control
// and event about as much as its lines take.
std::size_t expected_size(const std::string& text_template, const form_model& model, const event_table& events,
                          std::size_t form_size, bool form_template) {
    const std::size_t controls = model.controls.size();
    const std::size_t handlers = event_count(model, events);
    return text_template.size() + 256 + model.control_classes.size() * 48 +
           (form_template ? controls * 80 + handlers * 96 : controls * 120 + handlers * (3 * (form_size + 96) + 160));
}

// The template with every placeholder it knows filled, in one pass over it: text a piece puts
// in (a form name or a path with dollar signs) is never read as a placeholder again. Text
// between dollar signs that names no placeholder stays as it is.
void expand(const std::string& text_template, const form_model& model, const event_table& events,
            bool form_template, text_buffer& out) {
    const std::string form = form_class_of(model);
    out.clear();
    out.reserve(expected_size(text_template, model, events, form.size(), form_template));
    const std::string_view text(text_template);
    std::size_t copied = 0;
    std::size_t dollar = text.find('$');
    while (dollar != std::string_view::npos) {
        const std::size_t close = text.find('$', dollar + 1);
        if (close == std::string_view::npos) break;
        const placeholder which = placeholder_of(text.substr(dollar + 1, close - dollar - 1), form_template);
        if (which == placeholder::none) {
            // Not a placeholder: its closing dollar sign may open the next one.
            dollar = close;
            continue;
        }
        append(out, text.substr(copied, dollar - copied));
        switch (which) {
        case placeholder::form_note: append_form_note(out, model); break;
        case placeholder::form_file: append(out, last_component(model.form_file)); break;
        case placeholder::impl_file: append(out, last_component(model.impl_file)); break;
        case placeholder::form: append(out, form); break;
        case placeholder::form_id_type:
            append(out, model.dialog_named_by_string ? std::string_view("const char*") : std::string_view("int"));
            break;
        case placeholder::form_id_value:
            append(out, model.dialog_named_by_string ? quoted(model.dialog_id) : model.dialog_id);
            break;
        case placeholder::form_id: append(out, model.dialog_id); break;
        case placeholder::resource_includes: append_resource_includes(out, model); break;
        case placeholder::control_includes: append_control_includes(out, model); break;
        case placeholder::control_classes: append_control_classes(out, model); break;
        case placeholder::notifications: append_notifications(out, model, events); break;
        case placeholder::control_declarations: append_control_declarations(out, model); break;
        case placeholder::control_mappings: append_control_mappings(out, model); break;
        case placeholder::event_mappings: append_event_mappings(out, model, events, form); break;
        case placeholder::none: break;
        }
        copied = close + 1;
        dollar = text.find('$', copied);
    }
    append(out, text.substr(copied));
}

template <class Fill>
std::string piece(Fill fill) {
    text_buffer text;
    fill(text);
    return std::string(text.view());
}

}  // namespace

// #include "../resource.h"
std::string resource_includes(const form_model& model) {
    return piece([&](text_buffer& out) { append_resource_includes(out, model); });
}

// #include <orvo/controls/button.hpp>
std::string control_includes(const form_model& model) {
    return piece([&](text_buffer& out) { append_control_includes(out, model); });
}

// struct ok_ {};
std::string control_classes(const form_model& model) {
    return piece([&](text_buffer& out) { append_control_classes(out, model); });
}

// virtual void on_clicked(button::ev::clicked&, ok_) {}
std::string notifications(const form_model& model, const event_table& events) {
    return piece([&](text_buffer& out) { append_notifications(out, model, events); });
}

// wnd<button> ok;
std::string control_declarations(const form_model& model) {
    return piece([&](text_buffer& out) { append_control_declarations(out, model); });
}

// ok = wnd_cast<button>( child_by_id(1));
std::string control_mappings(const form_model& model) {
    return piece([&](text_buffer& out) { append_control_mappings(out, model); });
}

// { type_to_event_coll & notif = m_notifications[ ok];
//   { orvo::form_func<about,button::ev::clicked,ok_>::func f = &about::on_clicked;
//     orvo::form_func<...> * func = new orvo::form_func<...>(this,f);
//
//     notif[ typeid(button::ev::clicked) ] = form_func_ptr(func); }
// }
std::string event_mappings(const form_model& model, const event_table& events) {
    const std::string form = form_class_of(model);
    return piece([&](text_buffer& out) { append_event_mappings(out, model, events, form); });
}

void emit_form_header(const std::string& form_template, const form_model& model, const event_table& events,
                      text_buffer& out) {
    expand(form_template, model, events, true, out);
}

void emit_form_impl(const std::string& impl_template, const form_model& model, const event_table& events,
                    text_buffer& out) {
    expand(impl_template, model, events, false, out);
}

std::string emit_form_header(const std::string& form_template, const form_model& model,
                             const event_table& events) {
    text_buffer text;
    emit_form_header(form_template, model, events, text);
    return std::string(text.view());
}

std::string emit_form_impl(const std::string& impl_template, const form_model& model,
                           const event_table& events) {
    text_buffer text;
    emit_form_impl(impl_template, model, events, text);
    return std::string(text.view());
}

void text_buffer::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    std::unique_ptr<char[]> larger(new char[capacity]);
    if (size_ != 0) std::memcpy(larger.get(), data_.get(), size_);
    data_ = std::move(larger);
    capacity_ = capacity;
}

}  // namespace formgen
