#include "formgen/project/form_sources.hpp"

#include "formgen/project/project_tree.hpp"
#include "formgen/file_system/file_system.hpp"

#include <cctype>

namespace formgen {
namespace {

const std::string form_suffix = "_form_resource.h";

bool has_form_file_name(const std::string& name) {
    const std::size_t at = name.find(form_suffix);
    return at != std::string::npos && at + form_suffix.size() == name.size();
}

void search(const std::string& folder, bool project_root, std::vector<form_source>& found,
            std::vector<std::string>* unreadable) {
    std::vector<fs::folder_entry> entries;
    if (!fs::list_folder(folder, entries)) throw folder_unlistable("cannot list the folder " + folder);
    if (!project_root && !belongs_to_project(folder.substr(folder.find_last_of('/') + 1), entries)) return;
    for (const fs::folder_entry& entry : entries) {
        const std::string path = folder + "/" + entry.name;
        form_source source;
        bool held = false;
        if (read_form_source(path, source, held))
            found.push_back(std::move(source));
        else if (held && unreadable)
            unreadable->push_back(path);
        else if (entry.is_folder && !entry.is_link)
            search(path, false, found, unreadable);
    }
}

}  // namespace

bool read_form_source(const std::string& path, form_source& source) {
    bool unreadable = false;
    return read_form_source(path, source, unreadable);
}

bool read_form_source(const std::string& path, form_source& source, bool& unreadable) {
    unreadable = false;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (!has_form_file_name(name)) return false;
    const std::string impl_file = path + ".hpp";
    if (!fs::exists(impl_file)) return false;
    std::string text;
    if (!fs::read_text(path, text)) {
        unreadable = !fs::is_folder(path);
        return false;
    }
    // The second word, as a stream reads words (blanks of the "C" locale between them).
    const auto is_blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t at = 0;
    std::size_t word_start = 0;
    for (int word = 0; word < 2; ++word) {
        while (at < text.size() && is_blank(text[at])) ++at;
        if (at == text.size()) return false;
        word_start = at;
        while (at < text.size() && !is_blank(text[at])) ++at;
    }
    source = form_source{path, impl_file, text.substr(word_start, at - word_start), std::move(text)};
    return true;
}

std::vector<form_source> find_form_sources(const std::string& folder, std::vector<std::string>* unreadable) {
    std::vector<form_source> found;
    search(folder, true, found, unreadable);
    return found;
}

}  // namespace formgen
