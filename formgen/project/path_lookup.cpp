#include "formgen/project/path_lookup.hpp"

#include "formgen/file_system/file_system.hpp"
#include "formgen/project/script_files.hpp"
#include "formgen/rc_script/text_helpers.hpp"

#include <vector>

namespace formgen {
namespace {

std::string join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace

std::string find_ignoring_case(const std::string& path) {
    // No file has a NUL in its name, yet the system's calls end the name at it: an include line
    // "a.h<NUL>b.h" would find a.h, and a header naming itself so would be read again without
    // end under ever longer names.
    if (path.empty() || path.find('\0') != std::string::npos) return std::string();
    // A network share or a device ("//server/share/...", "//./pipe/..."): taken as it is.
    if (path.compare(0, 2, "//") == 0) return fs::exists(path) ? path : std::string();
    // Where the names as stored cannot be had (Wine's view of a prefix's own drive folder
    // through Z:, say), a path that is there as written is taken as written.
    const bool there_as_written = fs::exists(path);
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // The root as written: "" before a leading slash, a drive such as "C:", or a first name.
    std::string found = parts[0].empty() ? std::string("/") : parts[0];
    if (!parts[0].empty() && parts[0].back() == ':') found += '/';
    std::vector<fs::folder_entry> entries;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty()) continue;
        // The name as stored, also where the file system found it in another case (Windows):
        // the same path comes back whichever platform looks.
        std::string stored;
        if (fs::stored_name(join(found, part), stored)) {
            found = join(found, stored);
            continue;
        }
        if (!fs::list_folder(found, entries)) return there_as_written ? path : std::string();
        const std::string wanted = to_lower(part);
        const fs::folder_entry* match = nullptr;
        for (const fs::folder_entry& entry : entries) {
            if (to_lower(entry.name) != wanted) continue;
            // Two names that differ in case only (possible on Linux): the first in listing order.
            match = &entry;
            break;
        }
        if (!match) return there_as_written ? path : std::string();
        found = join(found, match->name);
    }
    return found;
}

std::string locate_file(const std::string& folder, const std::string& name) {
    return find_ignoring_case(resolve_path(folder, name));
}

bool same_file_name(const std::string& a, const std::string& b) { return file_name_key(a) == file_name_key(b); }

std::string file_name_key(const std::string& path) { return to_lower(path); }

}  // namespace formgen
