#pragma once
// Resource scripts of many dialogs shaped like the ones Visual Studio's dialog editor writes,
// in two forms from the same dialogs:
//
//   - as written: symbolic identifiers and styles, comments, #include and #ifdef lines,
//     DESIGNINFO and TEXTINCLUDE blocks, style lists running over several lines; with the
//     header of #defines that makes it compile;
//   - preprocessed: what a C preprocessor leaves of it (identifiers and styles as numbers, no
//     comments, no directives, no APSTUDIO_INVOKED blocks), which a resource compiler reads
//     without running a preprocessor.
//
// The same size and seed give the same text. Line ends are LF.
#include <cstddef>
#include <cstdint>
#include <string>

namespace bench {

enum class script_form { as_written, preprocessed };

struct generated_script {
    std::string script;
    std::string header;       // "resource.h" for the as-written form; empty for preprocessed
    std::size_t dialogs = 0;
    std::size_t statements = 0;
};

// At least `size` bytes of script in the as-written form; the preprocessed form of the same
// dialogs (a little longer or shorter).
generated_script generate_dialog_script(std::size_t size, script_form form, std::uint32_t seed = 16);

}  // namespace bench
