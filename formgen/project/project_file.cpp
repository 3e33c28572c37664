/*
 * Turns the text of a Visual C++ project file into two lists, scripts and other files, by scanning
 * for start tags instead of building an XML tree. The parse loop goes from one '<' to the next;
 * read_start_tag hands back a tag whose name and attributes are views into the text, and
 * listing_builder decodes, splits, expands and resolves the names it is given. Because of those
 * views the text must stay alive and unchanged during the parse. Whether a listed file exists is
 * not checked here.
 */
#include "formgen/project/project_file.hpp"

#include "formgen/file_system/file_system.hpp"
#include "formgen/project/path_lookup.hpp"
#include "formgen/project/project_tree.hpp"
#include "formgen/project/script_files.hpp"
#include "formgen/rc_script/text_helpers.hpp"

#include <cctype>
#include <cstdlib>
#include <set>
#include <string_view>

namespace formgen {
namespace {

// Bytes from 0x80 up count as name characters, so a UTF-8 name is not cut in its middle. The cast
// matters: std::isalnum is undefined for a negative char.
bool is_name_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == ':' || u >= 0x80;
}

// A code of 0x110000 or more appends nothing. For 0xE9 the two-byte branch gives 0xC0 | 3 = 0xC3,
// then 0x80 | 0x29 = 0xA9.
void append_utf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// An attribute value with its five named entities and numeric character references decoded
// (a reference above 0x7F as UTF-8, the encoding Visual Studio writes project files in).
std::string decode_entities(std::string_view value) {
    static const struct {
        const char* name;
        char text;
    } named[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    std::string out;
    // One pass from left to right, and decoded text is not looked at again: "&amp;lt;" becomes
    // "&lt;", not "<".
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '&') {
            out += value[i];
            continue;
        }
        const std::string_view rest = value.substr(i + 1);
        bool done = false;
        for (const auto& entity : named) {
            const std::string_view name(entity.name);
            if (rest.substr(0, name.size()) == name) {
                out += entity.text;
                // The entity's name includes its semicolon, so i lands on that semicolon and the
                // loop's ++i steps past it.
                i += name.size();
                done = true;
                break;
            }
        }
        if (!done && !rest.empty() && rest[0] == '#') {
            const std::size_t semicolon = rest.find(';');
            // The semicolon must leave something after the '#'. In "&#xE9;" it is at index 4 of
            // rest, so the digits are the 2 characters from index 2, "E9".
            if (semicolon != std::string_view::npos && semicolon > 1) {
                const bool hex = rest[1] == 'x' || rest[1] == 'X';
                const std::string digits(rest.substr(hex ? 2 : 1, semicolon - (hex ? 2 : 1)));
                char* end = nullptr;
                const unsigned long code = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
                // The number counts when strtoul used up the whole of a non-empty string; "&#x;"
                // and "&#12z;" fail here and stay as they are written.
                if (!digits.empty() && end && *end == '\0') {
                    append_utf8(out, code);
                    i += semicolon + 1;
                    done = true;
                }
            }
        }
        // An '&' that starts nothing known is kept as a plain character, and the text after it is
        // copied by the following rounds.
        if (!done) out += '&';
    }
    return out;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// One start tag: its name and its attributes.
struct start_tag {
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
};

// Reads the start tag at text[at] == '<'; false for anything else (an end tag, a comment, a
// declaration), with `at` past it.
bool read_start_tag(std::string_view text, std::size_t& at, start_tag& tag) {
    ++at;
    // A comment is skipped as a whole, up to "-->" and not to its first '>', so that a
    // commented-out <ResourceCompile> is not taken for a listed file.
    if (text.substr(at, 3) == "!--") {
        const std::size_t end = text.find("-->", at + 3);
        at = end == std::string_view::npos ? text.size() : end + 3;
        return false;
    }
    if (at >= text.size() || !is_name_char(text[at])) {
        const std::size_t end = text.find('>', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        return false;
    }
    const std::size_t name_start = at;
    while (at < text.size() && is_name_char(text[at])) ++at;
    tag.name = text.substr(name_start, at - name_start);
    tag.attributes.clear();
    for (;;) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        // Text that ends inside a tag still yields the tag, with the attributes read so far.
        if (at >= text.size()) return true;
        if (text[at] == '>' || text[at] == '/') {
            const std::size_t end = text.find('>', at);
            at = end == std::string_view::npos ? text.size() : end + 1;
            return true;
        }
        const std::size_t attribute_start = at;
        while (at < text.size() && is_name_char(text[at])) ++at;
        if (at == attribute_start) {
            ++at;   // not well-formed: step over the character
            continue;
        }
        const std::string_view attribute = text.substr(attribute_start, at - attribute_start);
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        // An attribute without '=' or without a quoted value is dropped, and reading goes on from
        // the current character.
        if (at >= text.size() || text[at] != '=') continue;
        ++at;
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) continue;
        const char quote = text[at++];
        // The value runs to the same kind of quote that opened it, so a '>' or the other quote
        // inside it does not end the tag.
        const std::size_t end = text.find(quote, at);
        if (end == std::string_view::npos) {
            at = text.size();
            return true;
        }
        tag.attributes.emplace_back(attribute, text.substr(at, end - at));
        at = end + 1;
    }
}

// A missing attribute and an empty one look alike to the caller; listing_builder::add takes
// nothing from either.
std::string_view attribute_of(const start_tag& tag, std::string_view name) {
    for (const auto& attribute : tag.attributes)
        if (attribute.first == name) return attribute.second;
    return {};
}

// "$(ProjectDir)res\app.rc" -> the folder and the rest; false for any other property.
bool expand_properties(std::string& name, const std::string& folder) {
    static const char* const folder_properties[] = {"$(ProjectDir)", "$(MSBuildProjectDirectory)",
                                                    "$(MSBuildThisFileDirectory)"};
    // Only a property at the very start of the name is replaced. One further in stays, and the
    // test for "$(" below then rejects the name. With the folder "/p", "$(ProjectDir)res/app.rc"
    // becomes "/p/res/app.rc".
    for (const char* property : folder_properties) {
        const std::string_view wanted(property);
        if (name.size() >= wanted.size() && equal_ignoring_case(std::string_view(name).substr(0, wanted.size()), wanted))
            name = folder + "/" + name.substr(wanted.size());
    }
    return name.find("$(") == std::string::npos && name.find("%(") == std::string::npos &&
           name.find_first_of("*?") == std::string::npos;
}

class listing_builder {
 public:
    // The listing and the folder are held by reference, so both must outlive the builder.
    listing_builder(project_listing& listing, const std::string& folder) : listing_(listing), folder_(folder) {}

    void add(std::string_view value, bool script) {
        // Entities are decoded before the split at ';', since an entity ends in a semicolon
        // itself: "a&amp;b.rc;c.rc" must give "a&b.rc" and "c.rc", not three pieces.
        const std::string names = decode_entities(value);
        for (std::size_t start = 0; start <= names.size();) {
            std::size_t end = names.find(';', start);
            if (end == std::string::npos) end = names.size();
            std::string name = names.substr(start, end - start);
            trim(name);
            start = end + 1;
            if (name.empty()) continue;
            const std::string written = name;
            if (!expand_properties(name, folder_)) continue;
            listed_file file{written, resolve_path(folder_, name)};
            // One set serves scripts and headers alike, so the first mention of a path, compared
            // without regard to case, decides which list it goes to; later mentions are dropped.
            if (!seen_.insert(file_name_key(file.path)).second) continue;
            (script ? listing_.scripts : listing_.headers).push_back(std::move(file));
        }
    }

 private:
    project_listing& listing_;
    const std::string& folder_;
    std::set<std::string> seen_;
};

}  // namespace

project_listing parse_project_listing(const std::string& text, const std::string& folder) {
    project_listing listing;
    listing_builder builder(listing, folder);
    const std::string_view view(text);
    start_tag tag;
    // read_start_tag moves at beyond the '<' whether or not it finds a tag, which is what makes
    // this loop end.
    for (std::size_t at = view.find('<'); at != std::string_view::npos && at < view.size(); at = view.find('<', at)) {
        if (!read_start_tag(view, at, tag)) continue;
        if (tag.name == "ResourceCompile") {
            builder.add(attribute_of(tag, "Include"), true);
        } else if (tag.name == "ClInclude" || tag.name == "None" || tag.name == "ClCompile") {
            builder.add(attribute_of(tag, "Include"), false);
        } else if (tag.name == "File") {
            // This element has one form for all kinds of file, so the extension picks the list:
            // ".\res\app.rc" is a script, ".\main.h" goes to the headers.
            const std::string_view path = attribute_of(tag, "RelativePath");
            builder.add(path, is_resource_script_name(decode_entities(path)));
        }
    }
    return listing;
}

bool read_project_listing(const std::string& project_file, project_listing& listing) {
    std::string text;
    if (!fs::read_text(project_file, text)) return false;
    // A bare "app.vcxproj" gets the folder "."; "/app.vcxproj" leaves an empty folder, which is
    // passed on as "/". When the file cannot be read, listing is left as it was.
    const std::size_t slash = project_file.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : project_file.substr(0, slash);
    listing = parse_project_listing(text, folder.empty() ? std::string("/") : folder);
    return true;
}

}  // namespace formgen
