#include "formgen/project/script_files.hpp"

#include "formgen/file_system/file_system.hpp"
#include "formgen/project/path_lookup.hpp"
#include "formgen/rc_script/char_classes.hpp"
#include "formgen/rc_script/text_helpers.hpp"
#include "formgen/rc_script/text_views.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>

namespace formgen {
namespace {

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

std::string last_component(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string extension_of(const std::string& path) {
    const std::string name = last_component(path);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : to_lower(name.substr(dot));
}

bool is_resource_file(const std::string& path) {
    const std::string extension = extension_of(path);
    return extension == ".rc" || extension == ".rc2" || extension == ".dlg";
}

// Files a C++ translation unit can include: what resource scripts name as headers.
bool is_header_file(const std::string& path) {
    static const char* const extensions[] = {"", ".h", ".hh", ".hpp", ".hxx", ".hm", ".rh", ".inl"};
    const std::string extension = extension_of(path);
    for (const char* e : extensions)
        if (extension == e) return true;
    return false;
}

// Headers of the platform and of its class libraries, which resource scripts include for the
// style and identifier names, and which no generated code needs from the project.
bool is_platform_header(const std::string& path) {
    static const std::set<std::string> names = {
        "windows.h", "winres.h", "winresrc.h", "afxres.h", "winuser.h", "winuser.rh", "commctrl.h",
        "commctrl.rh", "richedit.h", "dlgs.h", "winver.h", "verrsrc.h", "ntverp.h", "winnt.h",
        "winnt.rh", "dde.h", "dde.rh", "prsht.h", "shellapi.h", "shlobj.h", "mmsystem.h", "wingdi.h",
        "winbase.h", "windef.h", "winnls.h", "winerror.h", "winspool.h", "atlres.h", "atlresce.h",
        "afxribbonres.h", "commdlg.h", "cderr.h", "olectl.h", "ole2.h", "common.ver", "winioctl.h",
    };
    return names.count(to_lower(last_component(path))) != 0;
}

// The position just after `#KEYWORD` at the start of the line (spaces allowed before and after
// the '#'), or npos when the line is no such directive.
std::size_t after_directive(std::string_view line, std::string_view keyword) {
    std::size_t i = 0;
    while (i < line.size() && is_space(line[i])) ++i;
    if (i == line.size() || line[i] != '#') return std::string_view::npos;
    ++i;
    while (i < line.size() && is_space(line[i])) ++i;
    if (line.compare(i, keyword.size(), keyword) != 0) return std::string_view::npos;
    return i + keyword.size();
}

// `# include "name"` / `#include <name>`: the name and whether it was quoted.
bool read_include(std::string_view line, std::string& name, bool& quoted) {
    std::size_t i = after_directive(line, "include");
    if (i == std::string_view::npos) return false;
    while (i < line.size() && is_space(line[i])) ++i;
    if (i == line.size() || (line[i] != '"' && line[i] != '<')) return false;
    const char close = line[i] == '"' ? '"' : '>';
    const std::size_t end = line.find(close, i + 1);
    if (end == std::string::npos) return false;
    quoted = close == '"';
    name.assign(line.data() + i + 1, end - i - 1);
    // A path written with doubled backslashes, as some scripts do, is the same path.
    name = fs::generic_path(name, true);
    return !name.empty();
}

// `#include NAME`: an include whose file a macro names; `name` gets the rest of the line.
bool named_by_macro(std::string_view line, std::string& name) {
    std::size_t i = after_directive(line, "include");
    if (i == std::string_view::npos) return false;
    if (i == line.size() || !is_space(line[i])) return false;
    while (i < line.size() && is_space(line[i])) ++i;
    if (i == line.size() || !is_name_start(line[i])) return false;
    std::size_t end = line.size();
    while (end > i && is_space(line[end - 1])) --end;
    name.assign(line.data() + i, end - i);
    return true;
}

// `#define NAME text`; `function_like` when a "(" follows the name right away (the text is then
// left empty: only object-like macros have a value here).
bool read_define(std::string_view line, std::string& name, std::string& text, bool& function_like) {
    std::size_t i = after_directive(line, "define");
    if (i == std::string_view::npos) return false;
    if (i == line.size() || !is_space(line[i])) return false;
    while (i < line.size() && is_space(line[i])) ++i;
    if (i == line.size() || !is_name_start(line[i])) return false;
    const std::size_t start = i;
    while (i < line.size() && is_name_char(line[i])) ++i;
    name.assign(line.data() + start, i - start);
    function_like = i < line.size() && line[i] == '(';
    text.clear();
    if (function_like) return true;
    text.assign(line.data() + i, line.size() - i);
    for (const char* comment : {"//", "/*"}) {
        const std::size_t at = text.find(comment);
        if (at != std::string::npos) text.erase(at);
    }
    trim(text);
    return true;
}

std::string path_key(const std::string& path) { return to_lower(path); }

// Deeper chains of includes are refused: each level takes a few hundred bytes of the stack
// of the thread that reads the script (a monitor worker, a tool's main thread), which on
// Windows may be no more than 1 MB.
constexpr int include_depth_limit = 100;

class loader {
 public:
    loader(loaded_script& script, const std::vector<std::string>& include_folders)
        : script_(script), include_folders_(include_folders) {}

    bool load_resource_file(const std::string& path, std::string& out, bool main, int depth = 0) {
        std::string text;
        if (!fs::read_text(path, text)) return false;
        seen_resource_files_.insert(path_key(path));
        if (!main) script_.files.push_back(path);
        // Only preprocessor lines matter here: the text goes to `out` in runs between includes.
        if (main) out.reserve(text.size() + 1);
        std::string name, value;
        bool quoted = false, function_like = false;
        std::size_t copied = 0;
        int line_number = 0;
        for (std::size_t start = 0; start < text.size();) {
            ++line_number;
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::size_t first = start;
            while (first < end && (text[first] == ' ' || text[first] == '\t')) ++first;
            if (first < end && text[first] == '#') {
                const std::string_view line(text.data() + first, end - first);
                if (read_include(line, name, quoted)) {
                    if (quoted && is_resource_file(name)) {
                        out.append(text, copied, end - copied);
                        out += '\n';
                        copied = end < text.size() ? end + 1 : end;
                    }
                    if (is_platform_header(name)) {
                        if (std::find(script_.platform_includes.begin(), script_.platform_includes.end(), name) ==
                            script_.platform_includes.end())
                            script_.platform_includes.push_back(name);
                    } else if (quoted) {
                        include_from_script(path, line_number, name, out, depth);
                    } else if (is_resource_file(name)) {
                        script_.not_followed.push_back("<" + name + ">");
                    } else if (is_header_file(name) && listed_headers_.insert("<" + path_key(name)).second) {
                        // A header of a library or SDK, which the resource compiler finds on its
                        // include path: not read, and passed on to the generated code as written.
                        script_.headers.push_back(script_header{name, std::string(), name, true});
                    }
                } else if (named_by_macro(line, name)) {
                    script_.not_followed.push_back(name);
                } else if (read_define(line, name, value, function_like)) {
                    if (!function_like) script_.script_macros.emplace(name, value);
                }
            }
            start = end + 1;
        }
        if (copied == 0 && out.empty()) {
            // Nothing was included in its place: the text is the output as it is.
            out = std::move(text);
            if (!out.empty() && out.back() != '\n') out += '\n';
            return true;
        }
        if (copied < text.size()) {
            out.append(text, copied, std::string::npos);
            if (text.back() != '\n') out += '\n';
        }
        return true;
    }

 private:
    // Whether a file `depth` includes below the script may still be read; records the refusal
    // of the first one that may not.
    bool within_depth(int depth, const std::string& path) {
        if (depth <= include_depth_limit) return true;
        if (script_.nesting_error.empty())
            script_.nesting_error = "includes are nested more than " + std::to_string(include_depth_limit) +
                                    " levels deep at " + path;
        return false;
    }

    void include_from_script(const std::string& includer, int line, const std::string& name, std::string& out,
                             int depth) {
        if (is_platform_header(name)) return;
        // Found as Windows finds it: the case of the name as written does not matter.
        const std::string written_path = resolve_path(folder_of(spelling_of(includer)), name);
        std::string found_path = find_ignoring_case(written_path);
        std::string spelled_path = written_path;
        if ((found_path.empty() || fs::is_folder(found_path)) && is_header_file(name) && !is_resource_file(name)) {
            // Not beside the script: the resource compiler, run in the project's folder, finds a
            // header there (and in the other folders it is given) too.
            const std::string elsewhere = in_include_folders(name);
            if (!elsewhere.empty()) found_path = spelled_path = elsewhere;
        }
        const std::string& path = found_path.empty() ? written_path : found_path;
        const bool found = !found_path.empty() && !fs::is_folder(found_path);
        if (is_resource_file(name)) {
            // The included text follows the #include line, which the reader drops, and ends with
            // an empty line: a statement of either file never runs on into the other.
            if (seen_resource_files_.count(path_key(path)) != 0) return;
            if (!found) {
                note_missing(path);
                seen_resource_files_.insert(path_key(path));
                script_.unresolved.push_back(unresolved_include{includer, line, name});
                return;
            }
            if (!within_depth(depth + 1, path)) return;
            spelled_.emplace(path_key(path), written_path);
            if (!load_resource_file(path, out, false, depth + 1)) {
                seen_resource_files_.insert(path_key(path));
                script_.unreadable.push_back(path);
                return;
            }
            out += '\n';
            return;
        }
        if (!is_header_file(name)) return;
        const std::string key = found ? path_key(path) : "?" + name;
        if (!listed_headers_.insert(key).second) return;
        script_.headers.push_back(script_header{name, found ? path : std::string(), spelled_path});
        if (found) {
            read_header(path, depth + 1);
        } else {
            script_.headers_complete = false;
            note_missing(path);
            script_.unresolved.push_back(unresolved_include{includer, line, name});
        }
    }

    // A header named `name` in one of the include folders, in their order; empty when none has it.
    std::string in_include_folders(const std::string& name) const {
        for (const std::string& folder : include_folders_) {
            if (folder.empty()) continue;
            const std::string found = locate_file(folder, name);
            if (!found.empty() && !fs::is_folder(found)) return found;
        }
        return std::string();
    }

    void note_missing(const std::string& path) {
        if (missing_.insert(path_key(path)).second) script_.missing.push_back(path);
    }

    void read_header(const std::string& path, int depth) {
        if (!read_headers_.insert(path_key(path)).second) return;
        if (!within_depth(depth, path)) return;
        std::string text;
        if (!fs::read_text(path, text)) {
            script_.headers_complete = false;
            script_.unreadable.push_back(path);
            return;
        }
        script_.files.push_back(path);
        std::string name, value;
        bool quoted = false, function_like = false;
        int line_number = 0;
        views::for_each_line(std::string_view(text), [&](std::string_view line) {
            ++line_number;
            if (read_define(line, name, value, function_like)) {
                if (function_like)
                    script_.header_function_macros.insert(name);
                else
                    script_.header_macros.emplace(name, value);
            } else if (read_include(line, name, quoted) && quoted && !is_platform_header(name) &&
                       is_header_file(name)) {
                std::string included = locate_file(folder_of(path), name);
                if (included.empty() || fs::is_folder(included)) included = in_include_folders(name);
                if (!included.empty() && !fs::is_folder(included)) {
                    read_header(included, depth + 1);
                } else {
                    script_.headers_complete = false;
                    const std::string missing_path = resolve_path(folder_of(path), name);
                    note_missing(missing_path);
                    if (listed_headers_.insert("?" + path_key(missing_path)).second)
                        script_.unresolved.push_back(unresolved_include{path, line_number, name});
                }
            }
        });
    }

    // The path of a resource file read, spelled as the include lines that led to it write it
    // (which a file system that ignores case finds as it is): the generated code names headers
    // the same way whether the names were looked up with or without regard to case.
    const std::string& spelling_of(const std::string& path) const {
        const auto found = spelled_.find(path_key(path));
        return found == spelled_.end() ? path : found->second;
    }

    loaded_script& script_;
    const std::vector<std::string>& include_folders_;
    std::map<std::string, std::string> spelled_;
    std::set<std::string> seen_resource_files_;
    std::set<std::string> listed_headers_;
    std::set<std::string> read_headers_;
    std::set<std::string> missing_;
};

bool is_operator_char(char c) { return c == '|' || c == '&' || c == '<' || c == '>' || c == '='; }

bool is_plain_name(const std::string& text) {
    if (text.empty() || !is_name_start(text[0])) return false;
    for (const char c : text)
        if (!is_name_char(c)) return false;
    return true;
}

// Macros expanded within macros beyond this are taken as unknown (a macro defined by itself
// ends here too).
constexpr int macro_depth_limit = 32;
// Parentheses and unary operators open nested levels of the evaluator, over all the macros
// being expanded together: beyond this the expression is refused, before the recursion can use
// up the stack of the thread that evaluates it (about 8 frames of under 100 bytes each per
// level; a Windows thread may have no more than 1 MB).
constexpr int nesting_limit = 256;

// What one evaluation shares over all its levels. `scratch` holds a name while it is looked
// up; one buffer serves every level.
struct evaluation {
    std::string scratch;
    int nesting = 0;
    bool too_deep = false;
};

bool evaluate_text(const loaded_script& script, const std::string& text, int depth, evaluation& state,
                   long long& value);

// The value of a name: its macro's (the headers', then the scripts'), or IDC_STATIC's; the
// place the macro was found in.
bool name_value(const loaded_script& script, const std::string& name, int depth, evaluation& state,
                long long& value, symbol_place& place) {
    auto found = script.header_macros.find(name);
    if (found != script.header_macros.end()) {
        place = symbol_place::header;
        return evaluate_text(script, found->second, depth + 1, state, value);
    }
    found = script.script_macros.find(name);
    if (found != script.script_macros.end()) {
        place = symbol_place::script_only;
        return evaluate_text(script, found->second, depth + 1, state, value);
    }
    place = symbol_place::nowhere;
    // The one platform identifier projects define their controls by.
    if (name == "IDC_STATIC") {
        value = -1;
        return true;
    }
    return false;
}

// A small recursive-descent evaluator over the macro tables.
class evaluator {
 public:
    evaluator(const loaded_script& script, const std::string& text, int depth, evaluation& state)
        : script_(script), text_(text), depth_(depth), state_(state) {}

    bool evaluate(long long& value) {
        if (depth_ > macro_depth_limit) return false;
        // Most macros are a number alone.
        if (!text_.empty() && is_digit(text_[0])) {
            if (number(value) && at_ == text_.size()) return true;
            at_ = 0;
        }
        if (!bit_or(value)) return false;
        skip_space();
        return at_ == text_.size();
    }

 private:
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    // Counts one level more while it lives; `entered` is false when that is one too many.
    class level {
     public:
        explicit level(evaluation& state) : state_(state) {
            entered_ = ++state_.nesting <= nesting_limit;
            if (!entered_) state_.too_deep = true;
        }
        ~level() { --state_.nesting; }
        level(const level&) = delete;
        level& operator=(const level&) = delete;
        bool entered() const { return entered_; }

     private:
        evaluation& state_;
        bool entered_;
    };
    void skip_space() {
        while (at_ < text_.size() && is_space(text_[at_])) ++at_;
    }
    template <std::size_t size>
    bool take(const char (&token)[size]) {
        constexpr std::size_t length = size - 1;
        skip_space();
        if (text_.size() - at_ < length || text_.compare(at_, length, token, length) != 0) return false;
        // "|" is not the start of "||", "<<" not of "<<=": such texts are not evaluated.
        if (length == 1 && at_ + 1 < text_.size() && is_operator_char(text_[at_ + 1])) return false;
        at_ += length;
        return true;
    }
    bool bit_or(long long& value) {
        if (!bit_and(value)) return false;
        long long right = 0;
        while (take("|")) {
            if (!bit_and(right)) return false;
            value |= right;
        }
        return true;
    }
    bool bit_and(long long& value) {
        if (!shift(value)) return false;
        long long right = 0;
        while (take("&")) {
            if (!shift(right)) return false;
            value &= right;
        }
        return true;
    }
    bool shift(long long& value) {
        if (!additive(value)) return false;
        long long right = 0;
        for (;;) {
            if (take("<<")) {
                if (!additive(right) || right < 0 || right > 62) return false;
                value = static_cast<long long>(static_cast<unsigned long long>(value) << right);
            } else if (take(">>")) {
                if (!additive(right) || right < 0 || right > 62) return false;
                value >>= right;
            } else {
                return true;
            }
        }
    }
    // Sums, differences, products and negations wrap around as the compiler's 64-bit
    // arithmetic does: done on the unsigned type, where an overflow is defined.
    static long long wrap(unsigned long long bits) { return static_cast<long long>(bits); }
    bool additive(long long& value) {
        if (!multiplicative(value)) return false;
        long long right = 0;
        for (;;) {
            if (take("+")) {
                if (!multiplicative(right)) return false;
                value = wrap(static_cast<unsigned long long>(value) + static_cast<unsigned long long>(right));
            } else if (take("-")) {
                if (!multiplicative(right)) return false;
                value = wrap(static_cast<unsigned long long>(value) - static_cast<unsigned long long>(right));
            } else {
                return true;
            }
        }
    }
    bool multiplicative(long long& value) {
        if (!unary(value)) return false;
        long long right = 0;
        while (take("*")) {
            if (!unary(right)) return false;
            value = wrap(static_cast<unsigned long long>(value) * static_cast<unsigned long long>(right));
        }
        return true;
    }
    bool unary(long long& value) {
        const level nested(state_);
        if (!nested.entered()) return false;
        if (take("-")) {
            if (!unary(value)) return false;
            value = wrap(0 - static_cast<unsigned long long>(value));
            return true;
        }
        if (take("+")) return unary(value);
        if (take("~")) {
            if (!unary(value)) return false;
            value = ~value;
            return true;
        }
        return primary(value);
    }
    bool primary(long long& value) {
        skip_space();
        if (at_ == text_.size()) return false;
        if (text_[at_] == '(') {
            ++at_;
            if (!bit_or(value)) return false;
            return take(")");
        }
        if (is_digit(text_[at_])) return number(value);
        if (is_name_start(text_[at_])) {
            const std::size_t start = at_;
            while (at_ < text_.size() && is_name_char(text_[at_])) ++at_;
            state_.scratch.assign(text_, start, at_ - start);
            symbol_place place = symbol_place::nowhere;
            return name_value(script_, state_.scratch, depth_, state_, value, place);
        }
        return false;
    }
    bool number(long long& value) {
        int base = 10;
        if (text_[at_] == '0' && at_ + 1 < text_.size() && (text_[at_ + 1] == 'x' || text_[at_ + 1] == 'X')) {
            base = 16;
            at_ += 2;
        } else if (text_[at_] == '0') {
            base = 8;
        }
        unsigned long long result = 0;
        std::size_t digits = 0;
        for (; at_ < text_.size(); ++at_, ++digits) {
            const char c = chars::lower(text_[at_]);
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = 10 + c - 'a';
            if (digit < 0 || digit >= base) break;
            result = result * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        }
        if (digits == 0 && base == 16) return false;
        while (at_ < text_.size() && (text_[at_] == 'u' || text_[at_] == 'U' || text_[at_] == 'l' || text_[at_] == 'L'))
            ++at_;
        if (at_ < text_.size() && is_name_char(text_[at_])) return false;
        value = static_cast<long long>(result);
        return true;
    }

    const loaded_script& script_;
    const std::string& text_;
    int depth_;
    evaluation& state_;
    std::size_t at_ = 0;
};

bool evaluate_text(const loaded_script& script, const std::string& text, int depth, evaluation& state,
                   long long& value) {
    return evaluator(script, text, depth, state).evaluate(value);
}

bool is_absolute(const std::string& path) {
    return (!path.empty() && path[0] == '/') ||
           (path.size() > 1 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])));
}

std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

}  // namespace

bool load_script(const std::string& path, loaded_script& script) {
    return load_script(path, script, std::vector<std::string>());
}

bool load_script(const std::string& path, loaded_script& script, const std::vector<std::string>& include_folders) {
    script = loaded_script();
    script.path = path;
    loader reader(script, include_folders);
    std::string text;
    if (!reader.load_resource_file(path, text, true)) return false;
    script.text = std::move(text);
    return true;
}

symbol_place place_of(const loaded_script& script, const std::string& name) {
    if (script.header_macros.count(name) != 0) return symbol_place::header;
    if (script.script_macros.count(name) != 0) return symbol_place::script_only;
    return symbol_place::nowhere;
}

bool is_header_macro(const loaded_script& script, const std::string& name) {
    return script.header_macros.count(name) != 0 || script.header_function_macros.count(name) != 0;
}

bool integer_value(const loaded_script& script, const std::string& expression, long long& value) {
    symbol_place place = symbol_place::nowhere;
    bool too_deep = false;
    return integer_value(script, expression, value, place, too_deep);
}

bool integer_value(const loaded_script& script, const std::string& expression, long long& value,
                   symbol_place& place) {
    bool too_deep = false;
    return integer_value(script, expression, value, place, too_deep);
}

bool integer_value(const loaded_script& script, const std::string& expression, long long& value,
                   symbol_place& place, bool& too_deep) {
    evaluation state;
    bool known = false;
    if (is_plain_name(expression)) {
        known = name_value(script, expression, 0, state, value, place);
    } else {
        place = place_of(script, expression);
        known = evaluate_text(script, expression, 0, state, value);
    }
    too_deep = state.too_deep;
    return known && !too_deep;
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string resolve_path(const std::string& folder, const std::string& relative) {
    std::string path = fs::generic_path(relative);
    if (!is_absolute(path)) path = folder + "/" + path;
    std::vector<std::string> kept;
    const std::vector<std::string> parts = components(path);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (i == 0) {
            kept.push_back(part);   // "" of a leading slash, a drive, or a first name
        } else if (part.empty() || part == ".") {
            continue;
        } else if (part == ".." && kept.size() > 1 && kept.back() != "..") {
            kept.pop_back();
        } else if (part == ".." && kept.size() == 1 && (kept[0].empty() || kept[0].back() == ':')) {
            continue;   // above the root is the root
        } else {
            kept.push_back(part);
        }
    }
    std::string result;
    for (std::size_t i = 0; i < kept.size(); ++i) result += (i == 0 ? "" : "/") + kept[i];
    return result.empty() ? std::string("/") : result;
}

std::string relative_path(const std::string& folder, const std::string& file) {
    const std::vector<std::string> from = components(resolve_path(folder, "."));
    const std::vector<std::string> to = components(resolve_path(folder, file));
    // Drive letters compare without case; another drive (or root) gives the absolute path.
    if (from.empty() || to.empty() || to_lower(from[0]) != to_lower(to[0])) return resolve_path(folder, file);
    std::size_t common = 1;
    while (common < from.size() && common + 1 < to.size() && from[common] == to[common]) ++common;
    std::string result;
    for (std::size_t i = common; i < from.size(); ++i) result += "../";
    for (std::size_t i = common; i < to.size(); ++i) result += to[i] + (i + 1 < to.size() ? "/" : "");
    return result;
}

}  // namespace formgen
