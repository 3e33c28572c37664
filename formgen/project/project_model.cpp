/*
 * Decides which scripts and forms make up a project, and which script a form belongs to.
 * find_project_scripts takes the scripts from the project file or, failing that, from a folder
 * walk, then sets aside those that another one includes. Its script list is what
 * find_project_forms takes to look for forms outside the project's folder, and what the indexes
 * given to nearest_script refer to. Paths are compared by lower-cased components or keys
 * throughout, so a file reached by two routes under different case counts once.
 */
#include "formgen/project/project_model.hpp"

#include "formgen/file_system/file_system.hpp"
#include "formgen/project/path_lookup.hpp"
#include "formgen/project/project_tree.hpp"
#include "formgen/project/script_files.hpp"
#include "formgen/rc_script/text_helpers.hpp"

#include <algorithm>
#include <set>

namespace formgen {
namespace {

std::string join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// A leading slash gives an empty first component, and empty components at the end are dropped, so
// "/a/b/" and "/A/b" both give "", "a", "b". At least one component remains: "/" gives a single
// empty one.
std::vector<std::string> lower_components(const std::string& path) {
    std::vector<std::string> parts;
    const std::string lower = to_lower(path);
    for (std::size_t start = 0;;) {
        const std::size_t slash = lower.find('/', start);
        parts.push_back(lower.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    while (parts.size() > 1 && parts.back().empty()) parts.pop_back();
    return parts;
}

void walk_scripts(const std::string& folder, bool project_root, std::vector<std::string>& scripts,
                  std::vector<std::string>& subprojects) {
    std::vector<fs::folder_entry> entries;
    if (!fs::list_folder(folder, entries)) throw folder_unlistable("cannot list the folder " + folder);
    // The root is exempt from both tests: it normally holds the project file itself and would
    // otherwise be turned away as a subproject.
    if (!project_root) {
        // The test for a project comes first, so a folder that is both a project and a build
        // folder is still reported in subprojects.
        if (holds_project_of_its_own(entries)) {
            subprojects.push_back(folder);
            return;
        }
        if (is_build_folder(folder.substr(folder.find_last_of('/') + 1), entries)) return;
    }
    for (const fs::folder_entry& entry : entries) {
        const std::string path = join(folder, entry.name);
        if (!entry.is_folder && is_resource_script_name(entry.name))
            scripts.push_back(path);
        else if (entry.is_folder && !entry.is_link)
            walk_scripts(path, false, scripts, subprojects);
    }
}

// The candidates that no other candidate includes, in their order; the rest in `included`.
// When every one is included by another (a loop), the first is kept.
std::vector<std::string> not_included(const std::vector<std::string>& candidates, std::vector<std::string>& included) {
    // Keys of the files that some candidate pulls in. A candidate that cannot be loaded adds
    // nothing here but can still end up as a root, so it is not lost from the result.
    std::set<std::string> pulled_in;
    for (const std::string& path : candidates) {
        loaded_script loaded;
        if (!load_script(path, loaded)) continue;
        for (const std::string& file : loaded.files)
            if (!same_file_name(file, path)) pulled_in.insert(file_name_key(file));
    }
    std::vector<std::string> roots;
    for (const std::string& path : candidates)
        (pulled_in.count(file_name_key(path)) ? included : roots).push_back(path);
    // For a.rc and b.rc that include each other, both are in included and roots is empty; a.rc
    // moves back to roots. Erasing the first element is right only because included was empty on
    // entry and was filled in candidate order.
    if (roots.empty() && !candidates.empty()) {
        roots.push_back(candidates.front());
        included.erase(included.begin());
    }
    return roots;
}

}  // namespace

// Comparing by component puts a folder's content before that of a longer-named sibling: "src/z.rc"
// precedes "src-old/a.rc", though '-' sorts before '/' in a plain string comparison. The byte
// comparison at the end keeps the order strict for paths that differ in case alone.
bool path_order(const std::string& a, const std::string& b) {
    const std::vector<std::string> left = lower_components(a), right = lower_components(b);
    if (left != right) return left < right;
    return a < b;
}

// Whole components are compared, so "/src-old/a.rc" is not inside "/src", as a test for a common
// string prefix would have it.
bool is_inside(const std::string& path, const std::string& folder) {
    const std::vector<std::string> inner = lower_components(path), outer = lower_components(folder);
    const std::size_t size = outer.size() == 1 && outer[0].empty() ? 0 : outer.size();   // "/"
    if (inner.size() < size) return false;
    return std::equal(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(size), inner.begin());
}

// Counts the components left on each side after the common start: "/p/build" and "/p/src/res"
// share "" and "p", which leaves 1 + 2 = 3. The same folder gives 0.
std::size_t folder_distance(const std::string& a, const std::string& b) {
    const std::vector<std::string> from = lower_components(a), to = lower_components(b);
    std::size_t common = 0;
    while (common < from.size() && common < to.size() && from[common] == to[common]) ++common;
    return (from.size() - common) + (to.size() - common);
}

// A folder that cannot be listed gives the same empty result as one without a project file; unlike
// the walk, nothing is thrown here.
std::string project_file_in(const std::string& folder, std::vector<std::string>* all) {
    std::vector<fs::folder_entry> entries;
    std::vector<std::string> found;
    if (fs::list_folder(folder, entries))
        for (const fs::folder_entry& entry : entries)
            if (!entry.is_folder && is_project_file_name(entry.name)) found.push_back(join(folder, entry.name));
    std::sort(found.begin(), found.end(), path_order);
    if (all) *all = found;
    return found.empty() ? std::string() : found.front();
}

project_scripts find_project_scripts(const std::string& project_folder, const std::string& project_file) {
    project_scripts result;
    std::vector<std::string> candidates;
    if (!project_file.empty()) {
        project_listing listing;
        if (!read_project_listing(project_file, listing)) {
            result.project_file_unreadable = true;
        } else {
            // Set from what the file lists, not from what is found: when each listed script is
            // missing, the walk is still not used, and the names are reported in missing.
            result.listed = !listing.scripts.empty();
            for (const listed_file& file : listing.scripts) {
                const std::string found = find_ignoring_case(file.path);
                if (found.empty() || fs::is_folder(found))
                    result.missing.push_back(file.path);
                else
                    candidates.push_back(found);
            }
        }
    }
    // Also reached when the project file could not be read, so scripts are then taken from the
    // walk while project_file_unreadable tells the caller why.
    if (!result.listed) {
        walk_scripts(project_folder, true, candidates, result.subprojects);
        std::stable_sort(candidates.begin(), candidates.end(), path_order);
    }
    result.scripts = not_included(candidates, result.included);
    return result;
}

std::vector<form_source> find_project_forms(const std::string& project_folder, const std::string& project_file,
                                            const std::vector<std::string>& scripts,
                                            std::vector<std::string>* unreadable) {
    std::vector<form_source> forms = find_form_sources(project_folder, unreadable);
    std::set<std::string> seen;
    // Seeded with the forms of the project's own tree, so that neither a script folder nor the
    // project file's list can add one of them a second time.
    for (const form_source& form : forms) seen.insert(file_name_key(form.form_file));
    const auto add = [&](form_source&& form) {
        if (seen.insert(file_name_key(form.form_file)).second) forms.push_back(std::move(form));
    };
    // The folders of scripts outside the project's folder; a folder inside one walked already
    // adds nothing.
    std::vector<std::string> walked;
    for (const std::string& script : scripts) {
        const std::string folder = folder_of(script);
        // The folder test comes before the search because find_form_sources throws for a folder it
        // cannot list, and a script's folder may no longer be there.
        if (is_inside(folder, project_folder) || !fs::is_folder(folder)) continue;
        if (std::any_of(walked.begin(), walked.end(), [&](const std::string& done) { return is_inside(folder, done); }))
            continue;
        // When a later script lies in a parent of a folder walked before, the parent is walked too
        // and meets the same forms again; add drops them.
        walked.push_back(folder);
        for (form_source& form : find_form_sources(folder, unreadable)) add(std::move(form));
    }
    if (!project_file.empty()) {
        project_listing listing;
        if (read_project_listing(project_file, listing)) {
            // These are the listed files other than scripts, source files included;
            // read_form_source picks out the forms among them.
            for (const listed_file& file : listing.headers) {
                const std::string found = find_ignoring_case(file.path);
                form_source form;
                if (!found.empty() && read_form_source(found, form)) add(std::move(form));
            }
        }
    }
    return forms;
}

// defining must not be empty, since its first element is the starting choice. For a form in
// "/p/res/de", a script in "/p/res/en" is at distance 2 and one in "/p/res/de" at 0, so the second
// wins.
std::size_t nearest_script(const std::string& form_file, const std::vector<std::string>& scripts,
                           const std::vector<std::size_t>& defining) {
    const std::string form_folder = folder_of(form_file);
    std::size_t best = defining.front();
    std::size_t best_distance = folder_distance(form_folder, folder_of(scripts[best]));
    for (const std::size_t index : defining) {
        const std::size_t distance = folder_distance(form_folder, folder_of(scripts[index]));
        // Strictly less, so that of several scripts at the same distance the earliest in defining
        // is kept.
        if (distance < best_distance) {
            best = index;
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace formgen
