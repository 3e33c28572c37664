// Any bytes as a small project of resource files and headers that include one another: the
// include follower and the macro evaluator must neither crash, leak nor hang, and what they
// give must hold together. The input is split at lines "----" into up to six files with fixed
// names (main.rc, res/app.rc2, dialogs/pages.dlg, resource.h, res/ids.h, shared.h), so includes
// of those names, of "../", of themselves and of one another, and macros over several files
// are reached; lines of the last piece after "====" are also evaluated as expressions.
#include "formgen/codegen/form_model.hpp"
#include "formgen/project/script_files.hpp"
#include "formgen/rc_script/parser.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const names[] = {"main.rc", "res/app.rc2", "dialogs/pages.dlg", "resource.h", "res/ids.h", "shared.h"};

// A folder of this process's own, made once.
const std::string& folder() {
    static const std::string path = [] {
        const char* base = std::getenv("TMPDIR");
        std::string made = std::string(base && *base ? base : "/tmp") + "/script_files_fuzz." + std::to_string(::getpid());
        ::mkdir(made.c_str(), 0700);
        ::mkdir((made + "/res").c_str(), 0700);
        ::mkdir((made + "/dialogs").c_str(), 0700);
        return made;
    }();
    return path;
}

void write_file(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (pieces.size() + 1 < std::size(names)) {
        const std::size_t cut = input.find("\n----\n", start);
        if (cut == std::string_view::npos) break;
        pieces.push_back(input.substr(start, cut - start));
        start = cut + 6;
    }
    pieces.push_back(input.substr(start));
    std::string_view expressions;
    if (const std::size_t at = pieces.back().find("\n====\n"); at != std::string_view::npos) {
        expressions = pieces.back().substr(at + 6);
        pieces.back() = pieces.back().substr(0, at);
    }
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::string path = folder() + "/" + names[i];
        if (i < pieces.size())
            write_file(path, pieces[i]);
        else
            std::remove(path.c_str());
    }

    formgen::loaded_script script;
    if (!formgen::load_script(folder() + "/main.rc", script)) std::abort();   // it is there
    // Every file read is one of the project's, once; a refusal names what it refused.
    for (const std::string& file : script.files)
        if (file.compare(0, folder().size() + 1, folder() + "/") != 0) std::abort();
    if (!script.nesting_error.empty() && script.nesting_error.find(" levels deep at ") == std::string::npos)
        std::abort();

    const formgen::resource_index index = formgen::parse_resource_text(script.text);
    const formgen::event_table events = {{"button", {"clicked"}}, {"label", {}}};
    for (const auto& entry : index) {
        const formgen::form_source source{folder() + "/fuzz_form_resource.h", folder() + "/fuzz_form_resource.h.hpp",
                                          entry.first.name, std::string()};
        formgen::form_model model;
        std::string problem;
        if (!formgen::build_form_model(source, script, index, events, model, problem) && problem.empty()) std::abort();
    }
    // Expressions over the macros of all the files, and each macro's own value.
    std::size_t line_start = 0;
    while (line_start <= expressions.size()) {
        std::size_t end = expressions.find('\n', line_start);
        if (end == std::string_view::npos) end = expressions.size();
        const std::string expression(expressions.substr(line_start, end - line_start));
        long long value = 0;
        formgen::symbol_place place = formgen::symbol_place::nowhere;
        bool too_deep = false;
        if (formgen::integer_value(script, expression, value, place, too_deep) && too_deep) std::abort();
        line_start = end + 1;
    }
    for (const formgen::macro_table* table : {&script.header_macros, &script.script_macros}) {
        for (const auto& macro : *table) {
            long long value = 0;
            formgen::integer_value(script, macro.first, value);
        }
    }
    return 0;
}
