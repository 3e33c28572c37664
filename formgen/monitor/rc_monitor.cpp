#include "formgen/monitor/rc_monitor.hpp"

#include "formgen/codegen/regenerate_project.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/monitor/log_stream.hpp"
#include "formgen/monitor/project_paths.hpp"
#include "formgen/project/project_model.hpp"
#include "formgen/project/project_tree.hpp"
#include "formgen/monitor/template_location.hpp"

#include <algorithm>
#include <stdexcept>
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
    return same_path(a.project_file, b.project_file) && same_path(a.project_folder, b.project_folder);
}

// The scripts of a slot: resource_scripts, or resource_script alone in a slot filled without them.
std::vector<std::string> scripts_of(const monitor_slot& slot) {
    if (!slot.resource_scripts.empty()) return slot.resource_scripts;
    return {slot.resource_script};
}

// What a generation leaves out of date, in the log: the forms it could not write and the
// includes it could not find.
void log_generation_faults(const monitor_slot& slot, const generation_report& report) {
    for (const form_file_outcome& file : report.files) {
        // The companion fails with its form: one line per form.
        if (file.action != form_file_action::skipped ||
            (file.path.size() > 4 && file.path.compare(file.path.size() - 4, 4, ".hpp") == 0))
            continue;
        rc_stream() << "project " << slot.project_file << ": " << file.path << ": " << file.reason;
    }
    for (const unresolved_include& include : report.unresolved)
        rc_stream() << "project " << slot.project_file << ": " << include.file << "(" << std::to_string(include.line)
                    << "): cannot find the included file \"" << include.name << "\"";
}

// Adds the folder of `file` to `folders`, once.
void add_folder_of(const std::string& file, std::vector<std::string>& folders) {
    const std::string folder = parent_of(file);
    for (const std::string& known : folders)
        if (same_path(known, folder)) return;
    folders.push_back(folder);
}

// A failed retry is tried again after this many passes (about a second): each is a whole
// generation, and the cause (a full disk, a file held open) may be gone any moment.
constexpr int passes_between_retries = 2;

}  // namespace

void rc_monitor::lock_deleter::operator()(CRITICAL_SECTION* section) const {
    DeleteCriticalSection(section);
    delete section;
}

rc_monitor::rc_monitor() : lock(new CRITICAL_SECTION) {
    InitializeCriticalSection(lock.get());
    slots.fill(monitor_slot());
    poll_interval = 350;
    for (HANDLE& event : registered) {
        event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        if (!event) throw std::runtime_error("cannot create an event");
    }
}

rc_monitor::~rc_monitor() {
    for (HANDLE event : registered)
        if (event) CloseHandle(event);
}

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

namespace {

// What reading the project's scripts found that cannot be used: an unreadable project file,
// listed scripts that are missing, no script at all.
void log_script_faults(const std::string& project_file, const project_scripts& found) {
    if (found.project_file_unreadable) rc_stream() << "project " << project_file << " cannot be read; its folder is searched";
    for (const std::string& missing : found.missing)
        rc_stream() << "project " << project_file << " lists a missing script " << missing;
    if (found.scripts.empty()) rc_stream() << "project " << project_file << " has no resource script";
}

// The scripts a slot's project uses, as the log says them.
void log_scripts_used(const std::string& project_file, const project_scripts& found) {
    for (const std::string& script : found.scripts) rc_stream() << "project " << project_file << " uses " << script;
    for (const std::string& script : found.included)
        rc_stream() << "project " << project_file << " reads " << script << " through its includer";
}

bool same_paths(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same_path(a[i], b[i])) return false;
    return true;
}

}  // namespace

rc_monitor::add_result rc_monitor::add_project(const std::string& project_folder, const std::string& project_file) {
    if (!is_project_file_name(project_file)) return add_result::not_a_project;
    // Taken before the project file is read: a save after the read is a change the slot sees.
    std::int64_t project_time = 0;
    if (!fs::modification_time(project_file, project_time)) project_time = 0;
    const project_scripts found = find_project_scripts(project_folder, project_file);
    log_script_faults(project_file, found);
    if (found.scripts.empty()) return add_result::no_resource_script;
    // Said when the project is put into a slot: one monitored already is no new one, and one
    // refused for want of a slot gets its own line from the export.
    const add_result result = register_project(project_folder, project_file, found.scripts, project_time);
    if (result != add_result::added) return result;
    log_scripts_used(project_file, found);
    return result;
}

rc_monitor::add_result rc_monitor::register_project(const std::string& project_folder, const std::string& project_file,
                                                    const std::vector<std::string>& scripts,
                                                    std::int64_t project_file_time) {
    lock_guard guard(lock.get());
    // Only active slots count: a project removed earlier may be monitored again.
    for (const monitor_slot& slot : slots) {
        if (slot.active && same_path(slot.project_file, project_file) &&
            same_path(slot.project_folder, project_folder)) {
            return add_result::already_monitored;
        }
    }
    for (monitor_slot& slot : slots) {
        if (slot.active) continue;
        slot.active = true;
        slot.project_file = project_file;
        slot.project_folder = project_folder;
        slot.resource_script = scripts.front();
        slot.resource_scripts = scripts;
        // A slot left by a removed project starts over: its first pass generates.
        slot.last_write_time = 0;
        slot.script_files.clear();
        slot.project_file_time = project_file_time;
        const auto index = static_cast<std::size_t>(&slot - slots.data());
        ++registrations[index];
        SetEvent(registered[index]);
        return add_result::added;
    }
    // All slots taken: the project is not monitored.
    return add_result::all_slots_taken;
}

void rc_monitor::remove_project(const std::string& project_file, const std::string& project_folder) {
    lock_guard guard(lock.get());
    for (monitor_slot& slot : slots) {
        if (same_path(slot.project_file, project_file) && same_path(slot.project_folder, project_folder)) {
            slot.active = false;
        }
    }
}

monitor_slot rc_monitor::slot(std::size_t index) const {
    lock_guard guard(lock.get());
    return slots.at(index);
}

bool rc_monitor::active_script(std::size_t index, std::string& script, std::uint32_t& registration) const {
    lock_guard guard(lock.get());
    const monitor_slot& slot = slots.at(index);
    registration = registrations.at(index);
    if (slot.active) script = slot.resource_script;
    return slot.active;
}

namespace {

// Change notifications on the folders of a slot's project (names, sizes, writes and
// attributes of their entries: a touch changes only the time, a checkout only the read-only
// attribute): a pass whose wait ends without one has nothing to look at. Folders whose file
// system reports no changes are still looked at every few passes (watch_slot).
class folder_watch {
public:
    // WaitForMultipleObjects takes 64 handles; one is the slot's registration event.
    static constexpr std::size_t most_folders = MAXIMUM_WAIT_OBJECTS - 1;

    folder_watch() = default;
    folder_watch(const folder_watch&) = delete;
    folder_watch& operator=(const folder_watch&) = delete;
    ~folder_watch() { close(); }

    // Watches these folders from now on; false when one cannot be watched (or there are too
    // many). `changed` tells whether the set differs from the one watched before.
    bool follow(const std::vector<std::string>& folders, bool& changed) {
        changed = false;
        if (folders == folders_ && complete_) return true;
        changed = true;
        close();
        folders_ = folders;
        complete_ = folders.size() <= most_folders;
        for (std::size_t i = 0; i < folders.size() && i < most_folders; ++i) {
            const HANDLE handle = FindFirstChangeNotificationA(
                folders[i].c_str(), FALSE,
                FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE |
                    FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_ATTRIBUTES);
            if (handle == INVALID_HANDLE_VALUE)
                complete_ = false;
            else
                handles_.push_back(handle);
        }
        return complete_;
    }
    void close() {
        for (HANDLE handle : handles_) FindCloseChangeNotification(handle);
        handles_.clear();
        folders_.clear();
        complete_ = false;
    }
    const std::vector<HANDLE>& handles() const { return handles_; }
    // After a reported change of the folder with this handle number: reports the next one.
    void rearm(std::size_t number) {
        if (number < handles_.size() && !FindNextChangeNotification(handles_[number])) close();
    }

private:
    std::vector<HANDLE> handles_;
    std::vector<std::string> folders_;
    bool complete_ = false;
};

// A settled slot whose folder reports no change is still looked at this often (about eleven
// seconds), in case the folder's file system does not report changes.
constexpr int passes_between_looks = 32;

}  // namespace

// A worker looks at its slot on the ticks of its poll interval. While the slot is settled and
// its folder is watched it skips the ticks on which the folder reported no change, and sleeps
// through them: an idle project costs no more than an empty slot. A change is looked at on the
// next tick after it, as with a look at every tick.
void rc_monitor::watch_slot(std::int32_t index) {
    const auto at = static_cast<std::size_t>(index);
    const auto interval = static_cast<DWORD>(poll_interval);
    const DWORD origin = GetTickCount();
    // Sleeps until the next tick of the poll interval.
    const auto sleep_to_next_tick = [&] {
        SleepEx(interval - (GetTickCount() - origin) % interval, TRUE);
    };
    folder_watch watch;
    std::string script;
    std::vector<std::string> folders;  // to watch: as the last look found them
    bool settled = false;              // the last look found nothing left to do
    std::uint32_t looked_at = 0;       // the registration the last look was for
    for (;;) {
        try {
            std::uint32_t registration = 0;
            if (!active_script(at, script, registration)) {
                // An empty slot costs nothing: the worker sleeps until a project is put into it.
                watch.close();
                WaitForSingleObject(registered[at], INFINITE);
                continue;
            }
            if (registration != looked_at) {
                // A project new to the slot: its script's folder until its first look.
                settled = false;
                folders.assign(1, parent_of(script));
            }
            looked_at = registration;
            // Watched before the project is looked at, so that no change falls between the
            // two; a folder watched only from now on gets one look more.
            bool changed = false;
            if (!watch.follow(folders, changed) || changed) settled = false;
            if (settled) {
                // Until a folder changes, a project is put into the slot, or the long interval ends.
                std::vector<HANDLE> events(1, registered[at]);
                events.insert(events.end(), watch.handles().begin(), watch.handles().end());
                const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(events.size()), events.data(), FALSE,
                                                           interval * passes_between_looks);
                if (woken == WAIT_OBJECT_0) continue;
                if (woken > WAIT_OBJECT_0 && woken < WAIT_OBJECT_0 + events.size())
                    watch.rearm(woken - WAIT_OBJECT_0 - 1);
            }
            sleep_to_next_tick();
        } catch (...) {
            // Whatever failed (allocation), the worker goes on and looks at its slot.
            SleepEx(interval, TRUE);
        }
        try {
            settled = poll_slot(at, folders);
        } catch (...) {
            // Whatever failed in this pass (allocation, the file system), the worker goes on.
            settled = false;
        }
    }
}

bool rc_monitor::any_cleared(const pending_retry& retry) const {
    for (std::size_t i = 0; i < retry.blocked.size(); ++i) {
        const blocked_file& file = retry.blocked[i];
        switch (file.need) {
        case blocked_need::readable:
            if (fs::readable(file.path)) return true;
            break;
        case blocked_need::replaceable:
            if (fs::replaceable(file.path) == fs::replace_error::none) return true;
            break;
        case blocked_need::changed: {
            std::int64_t time = 0;
            if (fs::modification_time(file.path, time) && time != retry.times[i]) return true;
            break;
        }
        }
    }
    return false;
}

bool rc_monitor::reread_project_file(std::size_t index, monitor_slot& copy) {
    std::int64_t time = 0;
    if (copy.project_file_time == 0 || !fs::modification_time(copy.project_file, time) ||
        time == copy.project_file_time)
        return false;
    const project_scripts found = find_project_scripts(copy.project_folder, copy.project_file);
    log_script_faults(copy.project_file, found);
    const bool scripts_changed = !same_paths(found.scripts, copy.resource_scripts);
    if (scripts_changed) log_scripts_used(copy.project_file, found);
    lock_guard guard(lock.get());
    monitor_slot& live = slots[index];
    // The project may have been removed, or the slot taken by another, meanwhile.
    if (!live.active || !same_project(live, copy)) return false;
    live.project_file_time = time;
    // A project file that lists no script, or a listing read while it was being saved, keeps
    // nothing from the scripts it named: no form is generated until it lists one again.
    live.resource_scripts = found.scripts;
    live.resource_script = found.scripts.empty() ? std::string() : found.scripts.front();
    live.last_write_time = 0;
    copy = live;
    return true;
}

bool rc_monitor::poll_slot(std::size_t index, std::vector<std::string>& folders) {
    monitor_slot copy = slot(index);
    if (!copy.active) return false;
    pending_retry& retry = retries[index];
    if (!same_path(retry.project_file, copy.project_file) || !same_path(retry.project_folder, copy.project_folder))
        retry = pending_retry();
    // A project file saved since its scripts were read (a script added to it or taken out):
    // they are read again, and the project generated from those it now lists.
    if (reread_project_file(index, copy)) retry = pending_retry();
    // The folders of everything the last generation read, missed or was kept back by, and the
    // project file's.
    const std::vector<std::string> scripts = copy.resource_scripts.empty() && copy.resource_script.empty()
                                                 ? std::vector<std::string>()
                                                 : scripts_of(copy);
    const auto folders_of_project = [&](const std::vector<std::string>& script_files) {
        folders.clear();
        if (copy.project_file_time != 0) add_folder_of(copy.project_file, folders);
        for (const std::string& script : scripts) add_folder_of(script, folders);
        for (const std::string& file : script_files) add_folder_of(file, folders);
        for (const std::string& file : retry.missing) add_folder_of(file, folders);
        for (const blocked_file& file : retry.blocked) add_folder_of(file.path, folders);
    };

    if (scripts.empty()) {
        // Only a change of the project file can give this slot work.
        folders_of_project(std::vector<std::string>());
        return true;
    }
    // The only file-system work of a quiet pass. A script that is gone or out of reach is
    // skipped until it can be queried again.
    std::int64_t modified = 0;
    for (const std::string& script : scripts) {
        std::int64_t time = 0;
        if (!fs::modification_time(script, time)) {
            folders_of_project(copy.script_files);
            return false;
        }
        if (time > modified) modified = time;
    }
    // The newest of the files the script includes counts as well (one that is gone, not).
    for (const std::string& file : copy.script_files) {
        std::int64_t included = 0;
        if (fs::modification_time(file, included) && included > modified) modified = included;
    }

    // Full file-time resolution: two saves within one second both count. An equal or older
    // time (a restored backup) does not.
    const bool script_changed = modified > copy.last_write_time;
    // A file the script names that was missing has come (resource.h back after a checkout).
    bool appeared = false;
    for (const std::string& file : retry.missing)
        if (fs::exists(file)) appeared = true;
    if (!script_changed && !appeared) {
        folders_of_project(copy.script_files);
        if (retry.blocked.empty()) return true;
        // Forms left out of date by the last generation: only the files that kept them so are
        // looked at, and the project is generated again once one of them has come free.
        if (retry.passes_to_wait > 0) {
            --retry.passes_to_wait;
            return false;
        }
        if (!any_cleared(retry)) return !retry.polled;
    }

    const generation_report report = regenerate_project(copy);
    log_generation_faults(copy, report);
    retry.project_file = copy.project_file;
    retry.project_folder = copy.project_folder;
    retry.missing = report.missing_files;
    retry.blocked = report.blocked;
    retry.times.assign(retry.blocked.size(), 0);
    retry.polled = false;
    // A retry that failed again waits a short, fixed while (a new change is looked at at once).
    retry.passes_to_wait = retry.blocked.empty() || script_changed || appeared ? 0 : passes_between_retries;
    for (std::size_t i = 0; i < retry.blocked.size(); ++i) {
        const blocked_file& file = retry.blocked[i];
        fs::modification_time(file.path, retry.times[i]);
        // What its folder reports: a file changed, made, or made writable. Not: a file let go
        // by the program that held it, or room made on the disk.
        switch (file.need) {
        case blocked_need::changed: break;
        case blocked_need::readable:
            if (fs::exists(file.path)) retry.polled = true;
            break;
        case blocked_need::replaceable:
            if (fs::replaceable(file.path) != fs::replace_error::read_only) retry.polled = true;
            break;
        }
    }
    // The files the script pulled in; those of an earlier generation when this one did not get
    // as far as reading the script.
    const std::vector<std::string>& script_files = report.script_files.empty() ? copy.script_files : report.script_files;
    folders_of_project(script_files);

    lock_guard guard(lock.get());
    monitor_slot& live = slots[index];
    // The project may have been removed, or the slot taken by another, while generating.
    if (live.active && same_project(live, copy)) {
        if (script_changed) live.last_write_time = modified;
        live.script_files = script_files;
    }
    return !retry.polled;
}

}  // namespace formgen
