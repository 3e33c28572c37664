// The two exports of formgen.dll. They log the call, do their work and swallow every error:
// the caller learns nothing, and the library never takes its host down.
#include "formgen/monitor/exports.hpp"

#include "formgen/monitor/log_stream.hpp"
#include "formgen/monitor/project_paths.hpp"
#include "formgen/monitor/rc_monitor.hpp"

#include <memory>
#include <mutex>
#include <string>

namespace formgen {
namespace {

// Empty until the first add_path_to_monitor that names a project. The exports are meant to be
// called from one thread, but first calls from several threads at once must still make one
// monitor (each would start ten workers): the lock guards the pointer.
std::shared_ptr<rc_monitor> monitor_instance;
std::mutex monitor_instance_lock;

// The monitor, made on first use when `create` is true; empty otherwise until then.
std::shared_ptr<rc_monitor> the_monitor(bool create) {
    std::lock_guard<std::mutex> guard(monitor_instance_lock);
    if (!monitor_instance && create) monitor_instance = rc_monitor::create();
    return monitor_instance;
}

// A null pointer is taken as the empty text.
std::string text_of(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace
}  // namespace formgen

extern "C" void FORMGEN_CALL add_path_to_monitor(const char* path) {
    using namespace formgen;
    try {
        const std::string argument = text_of(path);
        rc_stream() << "add monitor " << argument;
        const project_location project = resolve_project_path(argument);
        rc_stream() << "add monitor " << project.project_folder << " / " << project.project_file;
        if (project.project_folder.empty() || project.project_file.empty()) return;
        const std::shared_ptr<rc_monitor> monitor = the_monitor(true);
        monitor->refresh_template_folders();
        // The table holds ten projects: one more is refused, and the log says so.
        if (monitor->add_project(project.project_folder, project.project_file) ==
            rc_monitor::add_result::all_slots_taken)
            rc_stream() << "add monitor " << project.project_folder << " / " << project.project_file
                        << ": not added, ten projects are monitored already";
    } catch (...) {
    }
}

extern "C" void FORMGEN_CALL del_path_to_monitor(const char* project_file, const char* project_folder) {
    using namespace formgen;
    try {
        const std::string file = text_of(project_file);
        const std::string folder = text_of(project_folder);
        rc_stream() << "del monitor " << file << " / " << folder;
        const std::shared_ptr<rc_monitor> monitor = the_monitor(false);
        if (!monitor) return;
        monitor->remove_project(file, folder);
    } catch (...) {
    }
}
