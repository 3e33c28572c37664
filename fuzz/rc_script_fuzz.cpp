// Any bytes as a resource script: the normaliser, the parser and the form emission must neither
// crash, leak nor hang, the normalised text must keep the shape the parser relies on, and the
// member names of every dialog must be C++ identifiers that clash neither with each other nor
// with each other's tag types.
#include "formgen/codegen/form_emission.hpp"
#include "formgen/rc_script/normaliser.hpp"
#include "formgen/rc_script/parser.hpp"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Every line starts with one blank followed by something that is no blank: the text is
// empty or "\n LINE\n LINE...".
bool has_normalised_shape(const std::string& text) {
    if (text.empty()) return true;
    if (text[0] != '\n') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        if (i + 2 >= text.size() || text[i + 1] != ' ' || std::isspace(static_cast<unsigned char>(text[i + 2])))
            return false;
    }
    return true;
}

// Every placeholder of both templates, each twice.
const char* const form_template =
    "// $form_id$\n$control_includes$$control_includes$ $form$ $form$ $form_id$ $control_classes$"
    "$control_classes$ $notifications$ $notifications$ $control_declarations$ $control_declarations$\n";
const char* const impl_template =
    "$form$ $form$ $form_id$ $form_id$ $control_mappings$ $control_mappings$ $event_mappings$ $event_mappings$\n";

void check_dialog(const std::string& dialog_id, const formgen::resource_index& index) {
    const formgen::form_source source{"/p/fuzz_form_resource.h", "/p/fuzz_form_resource.h.hpp", dialog_id, std::string()};
    const formgen::form_model model = formgen::build_form_model(source, index);
    std::set<std::string> names{"fuzz"};
    for (const formgen::control_entry& control : model.controls) {
        if (!formgen::is_cpp_identifier(control.member) || control.control_class.empty()) std::abort();
        // neither the member nor its tag type may be a name declared before
        if (!names.insert(control.member).second || !names.insert(control.member + "_").second) std::abort();
    }
    const formgen::event_table events = {{"button", {"clicked", "focus"}}, {"label", {}}};
    const std::string header = formgen::emit_form_header(form_template, model, events);
    const std::string impl = formgen::emit_form_impl(impl_template, model, events);
    // The filled header still declares the form (a dialog named like a placeholder aside).
    const bool plain_id = dialog_id.find('$') == std::string::npos;
    if ((plain_id && header.compare(0, 3 + dialog_id.size(), "// " + dialog_id) != 0) || impl.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);

    std::string stripped = script;
    formgen::strip_comments(stripped);

    std::string normalised = script;
    formgen::normalise_resource_script(normalised);
    if (!has_normalised_shape(normalised)) std::abort();

    const formgen::resource_index index = formgen::parse_resource_text(script);
    for (const auto& entry : index) {
        if (entry.first.type != "dialog") std::abort();  // the index keeps dialogs only
        check_dialog(entry.first.name, index);
    }
    return 0;
}
