#include "formgen/monitor/rc_monitor.hpp"

#include "formgen/codegen/regenerate_project.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/monitor/project_paths.hpp"
#include "formgen/monitor/template_location.hpp"

#include <thread>

namespace formgen {

namespace {

class lock_guard {
public:
    explicit lock_guard(CRITICAL_SECTION* section) : section_(section) { EnterCriticalSection(section_); }
    ~lock_guard() { LeaveCriticalSection(section_); }
    lock_guard(const lock_guard&) = delete;
    lock_guard& operator=(const lock_guard&) = delete;

private:
    CRITICAL_SECTION* section_;
};

// Keeps this library mapped until the process ends, so FreeLibrary cannot unmap code that a
// worker is running.
void pin_this_library() {
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCSTR>(&pin_this_library), &self);
}

bool same_project(const monitor_slot& a, const monitor_slot& b) {
    return a.project_file == b.project_file && a.project_folder == b.project_folder;
}

}  // namespace

void rc_monitor::lock_deleter::operator()(CRITICAL_SECTION* section) const {
    DeleteCriticalSection(section);
    delete section;
}

rc_monitor::rc_monitor() : lock(new CRITICAL_SECTION) {
    InitializeCriticalSection(lock.get());
    slots.fill(monitor_slot());
    poll_interval = 350;
}

rc_monitor::~rc_monitor() = default;

std::shared_ptr<rc_monitor> rc_monitor::create() {
    std::shared_ptr<rc_monitor> monitor(new rc_monitor());
    monitor->start_workers();
    return monitor;
}

void rc_monitor::start_workers() {
    pin_this_library();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(slot_count); ++index) {
        std::shared_ptr<rc_monitor> self = shared_from_this();
        std::thread([self, index] { self->watch_slot(index); }).detach();
    }
}

void rc_monitor::refresh_template_folders() {
    lock_guard guard(lock.get());
    for (monitor_slot& slot : slots) slot.template_folder = template_folder;
}

void rc_monitor::add_project(const std::string& project_folder, const std::string& project_file) {
    if (extension_of(project_file) != ".vcproj") return;
    const std::string script = find_resource_script(project_folder);
    if (script.empty()) return;

    lock_guard guard(lock.get());
    // Only active slots count: a project removed earlier may be monitored again.
    for (const monitor_slot& slot : slots) {
        if (slot.active && slot.project_file == project_file && slot.project_folder == project_folder) {
            return;
        }
    }
    for (monitor_slot& slot : slots) {
        if (slot.active) continue;
        slot.active = true;
        slot.project_file = project_file;
        slot.project_folder = project_folder;
        slot.resource_script = script;
        // A slot left by a removed project starts over: its first pass generates.
        slot.last_write_time = 0;
        slot.script_files.clear();
        return;
    }
    // All slots taken: the project is not monitored.
}

void rc_monitor::remove_project(const std::string& project_file, const std::string& project_folder) {
    lock_guard guard(lock.get());
    for (monitor_slot& slot : slots) {
        if (slot.project_file == project_file && slot.project_folder == project_folder) {
            slot.active = false;
        }
    }
}

monitor_slot rc_monitor::slot(std::size_t index) const {
    lock_guard guard(lock.get());
    return slots.at(index);
}

void rc_monitor::watch_slot(std::int32_t index) {
    for (;;) {
        // Alertable, though nothing queues work to the thread: a plain sleep.
        SleepEx(static_cast<DWORD>(poll_interval), TRUE);
        try {
            poll_slot(static_cast<std::size_t>(index));
        } catch (...) {
            // Whatever failed in this pass (allocation, the file system), the worker goes on.
        }
    }
}

void rc_monitor::poll_slot(std::size_t index) {
    monitor_slot copy = slot(index);
    if (!copy.active) return;

    // The only file-system work of a quiet pass. A script that is gone or out of reach is
    // skipped until it can be queried again.
    std::int64_t modified = 0;
    if (!fs::modification_time(copy.resource_script, modified)) return;
    // The newest of the files the script includes counts as well (one that is gone, not).
    for (const std::string& file : copy.script_files) {
        std::int64_t included = 0;
        if (fs::modification_time(file, included) && included > modified) modified = included;
    }
    // Full file-time resolution: two saves within one second both count. An equal or older
    // time (a restored backup) does not.
    if (modified <= copy.last_write_time) return;

    bool record = true;
    std::vector<std::string> script_files = copy.script_files;
    try {
        generation_report report = regenerate_project(copy);
        // A script that could not be read (an editor still saving it) is tried again next pass.
        record = report.status != generation_status::script_unreadable;
        if (record) script_files = std::move(report.script_files);
    } catch (...) {
        // Any other failure counts as a generation: no retry until the script changes again.
    }
    if (!record) return;

    lock_guard guard(lock.get());
    monitor_slot& live = slots[index];
    // The project may have been removed, or the slot taken by another, while generating.
    if (live.active && same_project(live, copy)) {
        live.last_write_time = modified;
        live.script_files = std::move(script_files);
    }
}

}  // namespace formgen
