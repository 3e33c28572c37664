#include "formgen/codegen/regenerate_project.hpp"

#include "formgen/codegen/event_table.hpp"
#include "formgen/codegen/form_emission.hpp"
#include "formgen/codegen/form_model.hpp"
#include "formgen/project/form_sources.hpp"
#include "formgen/project/path_lookup.hpp"
#include "formgen/project/project_model.hpp"
#include "formgen/project/script_files.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/file_system/stream_io.hpp"
#include "formgen/rc_script/script_dialogs.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cctype>
#include <exception>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>

namespace formgen {
namespace {

struct templates {
    event_table events;
    std::string form;
    std::string impl;
};

void fail(generation_report& report, const std::string& file, const std::string& message) {
    report.status = generation_status::failed;
    if (report.message.empty()) {
        report.message_file = file;
        report.message = message;
    }
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// All three must be readable and hold text: output filled from a missing template, or from one
// caught empty while an editor rewrites it, would overwrite the form files with text that no
// longer declares the form.
bool read_templates(const std::string& folder, templates& loaded, generation_report& report) {
    std::string events_text;
    const struct {
        const char* name;
        std::string* text;
    } files[] = {{"events.orvo.hpp", &events_text},
                 {"form.orvo.hpp", &loaded.form},
                 {"form_impl.orvo.hpp", &loaded.impl}};
    for (const auto& file : files) {
        const std::string path = folder + "/" + file.name;
        if (!fs::read_text(path, *file.text)) {
            fail(report, path, "cannot read the template");
            report.blocked.push_back({path, blocked_need::readable});
            return false;
        }
        if (blank(*file.text)) {
            fail(report, path, "the template is empty");
            report.blocked.push_back({path, blocked_need::changed});
            return false;
        }
    }
    loaded.events = parse_event_table(events_text);
    return true;
}

// The second word, as a stream reads words (blanks of the "C" locale between them), without
// copying the text.
std::string_view second_word(std::string_view text) {
    const auto is_blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t at = 0, start = 0;
    for (int word = 0; word < 2; ++word) {
        while (at < text.size() && is_blank(text[at])) ++at;
        if (at == text.size()) return {};
        start = at;
        while (at < text.size() && !is_blank(text[at])) ++at;
    }
    return text.substr(start, at - start);
}

std::string last_component(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// A resource file's extension (.rc, .rc2, .dlg) in any case, or not.
bool is_header_path(const std::string& path) {
    const std::string name = last_component(path);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return true;
    std::string extension = name.substr(dot);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension != ".rc" && extension != ".rc2" && extension != ".dlg";
}

const char* what_is_wrong(fs::replace_error error) {
    switch (error) {
    case fs::replace_error::read_only: return "read-only";
    case fs::replace_error::in_use: return "in use by another program";
    case fs::replace_error::not_a_file: return "not a file";
    case fs::replace_error::disk_full: return "cannot be written: the disk is full";
    case fs::replace_error::none:
    case fs::replace_error::cannot_write: break;
    }
    return "cannot be written";
}

void skip_form(const form_source& source, const std::string& reason, generation_report& report) {
    for (const std::string* path : {&source.form_file, &source.impl_file})
        report.files.push_back(form_file_outcome{*path, form_file_action::skipped, reason, std::string()});
}

// The companions' bytes, read in order on a thread of their own while the scripts are read and
// parsed and the texts made. Under Windows each file read is a few requests to the system (under
// Wine, three round trips to its server: open, the handle's first use, close), which the
// generation then no longer waits for, one form after another. A companion not read here (it
// could not be opened, or is too large to hold) is compared by name as it always was.
class companion_reader {
public:
    explicit companion_reader(const std::vector<form_source>& sources) : sources_(sources), files_(sources.size()) {
        if (sources.size() < 2) return;
        try {
            thread_ = std::thread([this] { read_all(); });
        } catch (...) {
            // No thread: every companion is read when its form is compared.
        }
    }
    ~companion_reader() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    companion_reader(const companion_reader&) = delete;
    companion_reader& operator=(const companion_reader&) = delete;

    // The bytes of the i-th form's companion, once read; null when they were not. Asked in
    // the order of the forms.
    const std::string* bytes(std::size_t i) {
        if (!thread_.joinable()) return nullptr;
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [&] { return done_ > i || finished_; });
        return done_ > i && files_[i].read ? &files_[i].bytes : nullptr;
    }

private:
    struct file {
        std::string bytes;
        bool read = false;
    };

    void read_all() {
        // Held until the generation ends: a companion is a few kilobytes, and a project of some
        // thousand forms holds a few megabytes of them. Past these bounds (in a 32-bit process
        // that may run several generations at once) the rest is compared by name.
        const std::uint64_t most_per_file = 4u << 20, most_in_all = 32u << 20;
        std::uint64_t held = 0;
        try {
            for (std::size_t i = 0; i < files_.size() && !stop_; ++i) {
                std::uint64_t size = 0;
                if (fs::file_size(sources_[i].impl_file, size) && size <= most_per_file && held + size <= most_in_all) {
                    files_[i].read = fs::read_file_bytes(sources_[i].impl_file, files_[i].bytes);
                    held += files_[i].bytes.size();
                }
                std::lock_guard<std::mutex> lock(mutex_);
                done_ = i + 1;
                ready_.notify_one();
            }
        } catch (...) {
            // Out of memory: the companions not yet read are compared by name.
        }
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
        ready_.notify_one();
    }

    const std::vector<form_source>& sources_;
    std::vector<file> files_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::size_t done_ = 0;   // files_[0, done_) are read or left (guarded by mutex_)
    bool finished_ = false;  // the thread reads no more (guarded by mutex_)
    std::atomic<bool> stop_{false};
    std::thread thread_;     // last: started once everything it uses is there
};

// Brings the form file and its companion up to date together: the files whose text differs
// are replaced in one step, all or none. `impl_bytes`: the companion's bytes read before, or null.
void update_form(const form_source& source, std::string_view header, std::string_view impl,
                 const std::string* impl_bytes, generation_mode mode, std::set<std::string>& swept,
                 generation_report& report) {
    const std::string* paths[] = {&source.form_file, &source.impl_file};
    const std::string_view* texts[] = {&header, &impl};
    bool differs[2];
    std::vector<fs::file_replacement> changes;
    for (int i = 0; i < 2; ++i) {
        // The form file as the search for forms read it; the companion as read before, or
        // compared as it is read.
        differs[i] = i == 0 ? source.form_text.size() != texts[i]->size() ||
                                  !fs::detail::same_bytes(source.form_text.data(), texts[i]->data(), texts[i]->size())
                 : impl_bytes ? !fs::bytes_hold_text(*impl_bytes, *texts[i])
                              : !fs::text_equals(*paths[i], *texts[i]);
        if (differs[i] && mode == generation_mode::write) changes.push_back({*paths[i], *texts[i]});
    }
    // A folder about to be written gets rid of the temporaries that runs killed while they
    // wrote it left behind, once per generation.
    if (!changes.empty()) {
        const std::string folder = source.form_file.substr(0, source.form_file.find_last_of('/') + 1);
        if (swept.insert(folder).second) fs::remove_stale_temporaries(folder);
    }
    fs::replace_failure failure;
    if (!changes.empty() && !fs::write_texts(changes, failure)) {
        const std::string wrong = what_is_wrong(failure.error);
        const std::string because =
            failure.error == fs::replace_error::disk_full
                ? std::string(", as the disk is full")
                : ", as " + last_component(failure.path) + " is " +
                      (wrong == "cannot be written" ? "not writable" : wrong);
        fail(report, failure.path, wrong);
        for (const std::string* path : paths) {
            const auto kept = std::find_if(failure.kept.begin(), failure.kept.end(),
                                           [&](const fs::kept_backup& backup) { return backup.target == *path; });
            if (kept != failure.kept.end()) {
                // Replaced, and its old file could not be moved back: that one stays beside it.
                const std::string reason =
                    "written alone" + because + "; its old text could not be put back" +
                    (kept->backup.empty() ? std::string(" and is lost")
                                          : " and is kept in " + last_component(kept->backup));
                report.files.push_back(form_file_outcome{*path, form_file_action::written, reason, std::string()});
                fail(report, *path, reason);
                continue;
            }
            const std::string reason = *path == failure.path ? wrong : "not written" + because;
            report.files.push_back(form_file_outcome{*path, form_file_action::skipped, reason, std::string()});
        }
        report.blocked.push_back({failure.path, blocked_need::replaceable});
        return;
    }
    // In check mode "written" stands for "would be written".
    for (int i = 0; i < 2; ++i)
        report.files.push_back(form_file_outcome{
            *paths[i], differs[i] ? form_file_action::written : form_file_action::unchanged, std::string(), std::string()});
}

void add_once(std::vector<std::string>& files, const std::string& file) {
    if (std::none_of(files.begin(), files.end(), [&](const std::string& known) { return same_file_name(known, file); }))
        files.push_back(file);
}

std::string no_dialog_reason(const generation_request& request, const std::string& dialog_id) {
    if (request.scripts.empty()) return "the project has no resource script for the dialog " + dialog_id;
    if (request.scripts.size() == 1) return "the script has no dialog " + dialog_id;
    return "no script of the project has a dialog " + dialog_id;
}

generation_report generate(const generation_request& request, generation_mode mode) {
    generation_report report;
    // A form file that cannot be read now (held by an editor that does not share it) may
    // declare a form: it is reported and waited for, not taken for no form file at all.
    std::vector<std::string> held_forms;
    std::vector<form_source> sources;
    if (request.forms.empty()) {
        // The folders of scripts the user named are not the project's: only its own are walked.
        sources = find_project_forms(request.project_folder, request.project_file,
                                     request.forms_of_named_scripts_only ? std::vector<std::string>() : request.scripts,
                                     &held_forms);
    } else {
        for (const std::string& path : request.forms) {
            form_source source;
            if (read_form_source(path, source)) {
                sources.push_back(std::move(source));
                continue;
            }
            if (fs::exists(path) && fs::exists(path + ".hpp") && !fs::readable(path)) {
                held_forms.push_back(path);
                continue;
            }
            const std::string reason =
                "not a declared form file (its second word names the dialog, and " +
                last_component(path) + ".hpp lies beside it)";
            report.files.push_back(form_file_outcome{path, form_file_action::skipped, reason, std::string()});
            fail(report, path, reason);
        }
    }
    for (const std::string& form : held_forms) {
        const std::string reason = "cannot read the form file (held by another program?)";
        report.files.push_back(form_file_outcome{form, form_file_action::skipped, reason, std::string()});
        fail(report, form, reason);
        report.blocked.push_back({form, blocked_need::readable});
    }
    if (sources.empty()) return report;

    companion_reader companions(sources);
    templates loaded;
    if (!read_templates(request.template_folder, loaded, report)) return report;
    report.scripts = request.scripts;
    // An unreadable script (missing, or held by the editor while it saves) is not an empty one:
    // its forms would be failed or taken from another script.
    std::vector<loaded_script> scripts(request.scripts.size());
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        if (!load_script(request.scripts[i], scripts[i], {request.project_folder})) {
            report.status = generation_status::script_unreadable;
            report.message_file = request.scripts[i];
            report.message = "cannot read the resource script";
            report.blocked.push_back({request.scripts[i], blocked_need::readable});
            return report;
        }
        for (const std::string& file : scripts[i].files) add_once(report.script_files, file);
        for (const unresolved_include& include : scripts[i].unresolved) report.unresolved.push_back(include);
    }
    // A header not beside the file that includes it may be found by the compiler in the
    // project's folder (an include path of the project): one there does not count as missing.
    std::vector<std::string> missing;
    for (loaded_script& script : scripts) {
        script.missing.erase(std::remove_if(script.missing.begin(), script.missing.end(),
                                            [&](const std::string& file) {
                                                return is_header_path(file) &&
                                                       fs::exists(request.project_folder + "/" + last_component(file));
                                            }),
                             script.missing.end());
        for (const std::string& file : script.missing) add_once(missing, file);
    }
    report.missing_files = missing;
    // Forms left out of date for want of a missing file are generated again once it is there.
    bool blocked_on_missing = false;
    const auto block_on_missing = [&] {
        if (blocked_on_missing) return;
        blocked_on_missing = true;
        for (const std::string& file : missing) report.blocked.push_back({file, blocked_need::readable});
    };
    // Includes nested deeper than they are followed: the text is not the whole script.
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        if (!scripts[i].nesting_error.empty()) {
            fail(report, request.scripts[i], scripts[i].nesting_error);
            report.blocked.push_back({request.scripts[i], blocked_need::changed});
            return report;
        }
    }
    // A file a script includes that is there but cannot be read now (an editor saving it):
    // forms made without it would lose its dialogs or the values of its identifiers, so none is
    // written until it can be read.
    bool unreadable = false;
    for (const loaded_script& script : scripts) {
        for (const std::string& file : script.unreadable) {
            fail(report, file, "cannot read this file, which the resource script includes");
            report.blocked.push_back({file, blocked_need::readable});
            add_once(report.script_files, file);
            unreadable = true;
        }
    }
    if (unreadable) return report;

    // Only the dialogs that forms name are copied out of the reader: a script holds thousands.
    std::vector<resource_index> indexes(scripts.size());
    std::vector<std::vector<std::size_t>> defining(sources.size());
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const script_dialogs dialogs(std::move(scripts[i].text));
        // A script cut short (caught while an editor writes it, say) would give dialogs without
        // their last statements: nothing is generated from it until it changes.
        if (dialogs.end_of_text() != script_dialogs::ending::complete) {
            fail(report, request.scripts[i],
                 dialogs.end_of_text() == script_dialogs::ending::inside_block
                     ? "the resource script ends inside a block that has no END: it may be saved only in part"
                     : "the resource script ends in the middle of a statement: it may be saved only in part");
            report.blocked.push_back({request.scripts[i], blocked_need::changed});
            return report;
        }
        for (std::size_t f = 0; f < sources.size(); ++f) {
            const script_dialog* dialog = dialogs.find(sources[f].dialog_id);
            if (!dialog) continue;
            defining[f].push_back(i);
            const auto added =
                indexes[i].emplace(resource_key{sources[f].dialog_id, "dialog"}, std::vector<resource_key>());
            if (!added.second) continue;
            std::vector<resource_key>& items = added.first->second;
            items.reserve(dialog->size());
            for (const dialog_statement statement : *dialog)
                items.push_back({std::string(statement.identifier), std::string(statement.kind)});
        }
    }

    // The two texts of each form, built in buffers that keep their size from form to form.
    text_buffer header, impl;
    std::set<std::string> swept;
    for (std::size_t f = 0; f < sources.size(); ++f) {
        const form_source& source = sources[f];
        if (defining[f].empty()) {
            if (request.forms_of_named_scripts_only && request.forms.empty()) {
                report.left_alone.push_back(source.form_file);
                continue;
            }
            // The include that may have brought it, when one was not read.
            std::string reason = no_dialog_reason(request, source.dialog_id);
            for (const std::string& file : missing) {
                if (!is_header_path(file)) {
                    reason += "; " + file + ", which it includes, is missing";
                    break;
                }
            }
            for (const loaded_script& script : scripts) {
                if (script.not_followed.empty()) continue;
                reason += "; its include of " + script.not_followed.front() + " is not followed" +
                          (script.not_followed.front()[0] == '<' ? " (a file named in angle brackets)"
                                                                 : " (a file named by a macro)");
                break;
            }
            block_on_missing();
            skip_form(source, reason, report);
            fail(report, source.form_file, reason);
            continue;
        }
        const std::size_t chosen = nearest_script(source.form_file, request.scripts, defining[f]);
        const loaded_script& script = scripts[chosen];
        const std::size_t first_outcome = report.files.size();
        form_model model;
        std::string problem;
        if (!build_form_model(source, script, indexes[chosen], loaded.events, model, problem)) {
            if (!missing.empty()) block_on_missing();
            // Code that cannot compile is not written; the form's files stay as they are.
            skip_form(source, problem, report);
            fail(report, source.form_file, problem);
        } else {
            emit_form_header(loaded.form, model, loaded.events, header);
            // The form file is also the declaration the next generation finds the form by.
            if (second_word(header.view()) != source.dialog_id) {
                const std::string form_template = request.template_folder + "/form.orvo.hpp";
                skip_form(source, "the form template would not keep the dialog identifier as the second word", report);
                fail(report, form_template, "the template does not keep $form_id$ as its second word");
                report.blocked.push_back({form_template, blocked_need::changed});
            } else {
                emit_form_impl(loaded.impl, model, loaded.events, impl);
                update_form(source, header.view(), impl.view(), companions.bytes(f), mode, swept, report);
            }
        }
        for (std::size_t i = first_outcome; i < report.files.size(); ++i) report.files[i].script = script.path;
    }
    return report;
}

generation_report failed_report(const std::string& file, const std::string& message) {
    generation_report report;
    report.status = generation_status::failed;
    report.message_file = file;
    report.message = message;
    return report;
}

}  // namespace

generation_report regenerate_project(const generation_request& request, generation_mode mode) {
    try {
        return generate(request, mode);
    } catch (const std::exception& error) {
        return failed_report(request.project_folder, error.what());
    } catch (...) {
        return failed_report(request.project_folder, "unexpected error");
    }
}

generation_report regenerate_project(const monitor_slot& slot, generation_mode mode) {
    try {
        generation_request request;
        request.project_folder = slot.project_folder;
        request.project_file = slot.project_file;
        request.scripts = slot.resource_scripts;
        if (request.scripts.empty() && !slot.resource_script.empty()) request.scripts.push_back(slot.resource_script);
        request.template_folder = slot.template_folder;
        return regenerate_project(request, mode);
    } catch (...) {
        return failed_report(slot.project_folder, "unexpected error");
    }
}

}  // namespace formgen
