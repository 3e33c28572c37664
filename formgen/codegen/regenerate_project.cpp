#include "formgen/codegen/regenerate_project.hpp"

#include "formgen/codegen/event_table.hpp"
#include "formgen/codegen/form_emission.hpp"
#include "formgen/codegen/form_model.hpp"
#include "formgen/codegen/form_sources.hpp"
#include "formgen/codegen/script_files.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/rc_script/parser.hpp"

#include <exception>

namespace formgen {
namespace {

struct templates {
    event_table events;
    std::string form;
    std::string impl;
};

// All three must be readable: output filled from a missing template would overwrite the form
// files with text that no longer declares the form.
bool read_templates(const std::string& folder, templates& loaded, std::string& message) {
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
            message = "cannot read the template " + path;
            return false;
        }
    }
    loaded.events = parse_event_table(events_text);
    return true;
}

// Writes `text` to `path` unless the file already holds it.
void update_file(const std::string& path, const std::string& text, generation_mode mode,
                 generation_report& report) {
    form_file_outcome outcome;
    outcome.path = path;
    std::string current;
    if (fs::read_text(path, current) && current == text) {
        outcome.action = form_file_action::unchanged;
    } else if (mode == generation_mode::check_only) {
        outcome.action = form_file_action::written;   // would be written
    } else if (fs::is_read_only(path)) {
        // Windows would refuse the replacement anyway; Wine's MoveFileExA would not.
        outcome.action = form_file_action::skipped;
        outcome.reason = "read-only";
    } else if (fs::write_text(path, text)) {
        outcome.action = form_file_action::written;
    } else {
        outcome.action = form_file_action::skipped;
        outcome.reason = "cannot be written";
        report.status = generation_status::failed;
        report.message = "some form files could not be written";
    }
    report.files.push_back(std::move(outcome));
}

void skip_form(const form_source& source, const std::string& reason, generation_report& report) {
    for (const std::string* path : {&source.form_file, &source.impl_file})
        report.files.push_back(form_file_outcome{*path, form_file_action::skipped, reason});
}

generation_report generate(const monitor_slot& slot, generation_mode mode) {
    generation_report report;
    const std::vector<form_source> sources = find_form_sources(slot.project_folder);
    if (sources.empty()) return report;

    templates loaded;
    if (!read_templates(slot.template_folder, loaded, report.message)) {
        report.status = generation_status::failed;
        return report;
    }
    // An unreadable script (missing, or held by the editor while it saves) is not an empty one.
    loaded_script script;
    if (!load_script(slot.resource_script, script)) {
        report.status = generation_status::script_unreadable;
        report.message = "cannot read the resource script " + slot.resource_script;
        return report;
    }
    report.script_files = script.files;
    const resource_index index = parse_resource_text(std::move(script.text));

    for (const form_source& source : sources) {
        if (!has_dialog(index, source.dialog_id)) {
            skip_form(source, "the script has no dialog " + source.dialog_id, report);
            continue;
        }
        form_model model;
        std::string problem;
        if (!build_form_model(source, script, index, loaded.events, model, problem)) {
            // Code that cannot compile is not written; the form's files stay as they are.
            skip_form(source, problem, report);
            report.status = generation_status::failed;
            report.message = source.form_file + ": " + problem;
            continue;
        }
        update_file(source.form_file, emit_form_header(loaded.form, model, loaded.events), mode, report);
        update_file(source.impl_file, emit_form_impl(loaded.impl, model, loaded.events), mode, report);
    }
    return report;
}

}  // namespace

generation_report regenerate_project(const monitor_slot& slot, generation_mode mode) {
    try {
        return generate(slot, mode);
    } catch (const std::exception& error) {
        generation_report report;
        report.status = generation_status::failed;
        report.message = error.what();
        return report;
    } catch (...) {
        generation_report report;
        report.status = generation_status::failed;
        report.message = "unexpected error";
        return report;
    }
}

}  // namespace formgen
