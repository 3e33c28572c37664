#include "formgen/project/form_sources.hpp"

#include "formgen/project/project_tree.hpp"
#include "formgen/file_system/file_system.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <thread>

namespace formgen {
namespace {

const std::string form_suffix = "_form_resource.h";

bool has_form_file_name(const std::string& name) {
    const std::size_t at = name.find(form_suffix);
    return at != std::string::npos && at + form_suffix.size() == name.size();
}

// The walk: every folder listed depth first, and the names that may be form files in the
// order met. A folder is never a form file (it cannot be read as one), so whether to walk
// into an entry is told by the listing alone, before any file is read.
void search(const std::string& folder, bool project_root, std::vector<std::string>& candidates) {
    std::vector<fs::folder_entry> entries;
    if (!fs::list_folder(folder, entries)) throw folder_unlistable("cannot list the folder " + folder);
    if (!project_root && !belongs_to_project(folder.substr(folder.find_last_of('/') + 1), entries)) return;
    for (const fs::folder_entry& entry : entries) {
        const std::string path = folder + "/" + entry.name;
        if (entry.is_folder) {
            if (!entry.is_link) search(path, false, candidates);
        } else if (has_form_file_name(entry.name)) {
            candidates.push_back(path);
        }
    }
}

struct candidate_result {
    form_source source;
    bool found = false;
    bool held = false;
};

// Reads every candidate into its result, on a few threads when there are many: under Windows
// each file read is several requests to the system (under Wine, round trips to its server),
// which the threads then wait for side by side instead of one after another.
void read_candidates(const std::vector<std::string>& candidates, std::vector<candidate_result>& results) {
    results.assign(candidates.size(), candidate_result());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::atomic<bool> failure_taken{false};
    const auto work = [&] {
        try {
            for (std::size_t i = next++; i < candidates.size() && !failed; i = next++) {
                candidate_result& result = results[i];
                result.found = read_form_source(candidates[i], result.source, result.held);
            }
        } catch (...) {
            if (!failure_taken.exchange(true)) failure = std::current_exception();
            failed = true;
        }
    };
    const std::size_t per_thread = 32;
    const std::size_t wanted = std::min<std::size_t>(4, candidates.size() / per_thread);
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < wanted; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (...) {
            break;   // fewer threads, or this one alone
        }
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    if (failure) std::rethrow_exception(failure);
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
    std::vector<std::string> candidates;
    search(folder, true, candidates);
    std::vector<candidate_result> results;
    read_candidates(candidates, results);
    std::vector<form_source> found;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].found)
            found.push_back(std::move(results[i].source));
        else if (results[i].held && unreadable)
            unreadable->push_back(candidates[i]);
    }
    return found;
}

}  // namespace formgen
