// Any bytes as a resource script: the normaliser and the parser must neither crash, leak nor
// hang, and the normalised text must keep the shape the parser relies on.
#include "formgen/rc_script/normaliser.hpp"
#include "formgen/rc_script/parser.hpp"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    }
    return 0;
}
