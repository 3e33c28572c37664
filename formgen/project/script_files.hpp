#pragma once
// A resource script as the generator reads it, with what it includes.
//
// The script's quoted #include lines name two kinds of file:
// - resource files (.rc, .rc2, .dlg): their text takes the place of the include, followed
//   relative to the including file (case ignored and "\\" taken as "/", as Windows does),
//   each file once (an include of a file already read, or of
//   the script itself, is dropped, so a loop of includes ends);
// - headers (resource.h, resrc1.h, resource.hm, app.rh, ...): the generated code includes the
//   script's own ones, and their object-like #define lines give the identifiers' values.
// Platform headers (<windows.h>, "winres.h", "afxres.h", ...) are neither.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace formgen {

// Object-like macros: name -> replacement text (comments removed, trimmed); the first
// definition of a name wins.
using macro_table = std::unordered_map<std::string, std::string>;

struct script_header {
    std::string written;   // as the include line names it, backslashes made slashes
    std::string path;      // the file, generic absolute; empty when it was not found
    std::string spelled;   // its path as the include lines spell it (the case as written)
    // Named in angle brackets (<sdk_ids.h>): found by the compiler on its include path, and
    // not read here.
    bool angled = false;
};

// A quoted #include whose file is not there (looked up without regard to case).
struct unresolved_include {
    std::string file;   // the including file
    int line = 0;       // its line, from 1
    std::string name;   // as written (backslashes made slashes)
};

struct loaded_script {
    std::string path;                      // the main script
    std::string text;                      // its text with the included resource files in place
    std::vector<std::string> files;        // every other file read: included resource files, headers
    std::vector<script_header> headers;    // the scripts' own quoted headers, in include order, once each
    macro_table header_macros;             // #defines of those headers and of the headers they include
    std::unordered_set<std::string> header_function_macros;   // their function-like macros, by name
    macro_table script_macros;             // #defines of the resource files themselves
    bool headers_complete = true;          // every header named was found and read
    // Included files that are there but could not be read now (held by a program that saves
    // them, say): the text is not the script as its author wrote it.
    std::vector<std::string> unreadable;
    // Set when includes are nested deeper than the reader follows them (the files below that
    // depth are left out): what went wrong, naming the first file not read.
    std::string nesting_error;
    // Files the scripts and headers include by a quoted name that are not there (generic
    // paths, once each), and the includes the reader does not follow: a resource file named
    // in angle brackets ("<res/app.rc2>"), a file named by a macro ("APP_DIALOGS").
    std::vector<std::string> missing;
    std::vector<std::string> not_followed;
    // Headers of the platform the scripts include ("dlgs.h", <commctrl.h>), as written, once
    // each: the resource compiler finds them on its own path.
    std::vector<std::string> platform_includes;
    // The quoted includes that are not there, with the file and line that name them.
    std::vector<unresolved_include> unresolved;
};

// False when the main script cannot be read. Included files that are not there are left out;
// those that are there but cannot be read are left out and listed in `unreadable`.
bool load_script(const std::string& path, loaded_script& script);
// The same, with folders where a quoted header that is not beside the file including it is
// looked for next, in order (the project's folder, where the resource compiler runs).
bool load_script(const std::string& path, loaded_script& script, const std::vector<std::string>& include_folders);

// Where an identifier is defined, as far as the generated code is concerned.
enum class symbol_place { header, script_only, nowhere };
symbol_place place_of(const loaded_script& script, const std::string& name);

// Whether the headers the generated code includes from the script define `name` as a macro,
// object-like or function-like (whatever #if lines around the definition say).
bool is_header_macro(const loaded_script& script, const std::string& name);

// The integer value of a name or an expression over literals, names, parentheses and the
// operators + - * | & << >> ~ (macros looked up in the headers, then the scripts). False when
// it is anything else or unknown.
bool integer_value(const loaded_script& script, const std::string& expression, long long& value);
// The same, with place_of(script, expression) besides (for a name, from the same lookup).
bool integer_value(const loaded_script& script, const std::string& expression, long long& value,
                   symbol_place& place);
// The same; `too_deep` tells a value refused because its parentheses and unary operators,
// over all the macros it expands, nest more than 256 levels deep.
bool integer_value(const loaded_script& script, const std::string& expression, long long& value,
                   symbol_place& place, bool& too_deep);

// Lexical path helpers on generic paths (forward slashes).
std::string folder_of(const std::string& path);
// `relative` (slashes or backslashes) taken from `folder` unless absolute; "." and ".." resolved.
std::string resolve_path(const std::string& folder, const std::string& relative);
// The path of `file` as seen from `folder` ("../resource.h"); `file` itself on another drive.
std::string relative_path(const std::string& folder, const std::string& file);

}  // namespace formgen
