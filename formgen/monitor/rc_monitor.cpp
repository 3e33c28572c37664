#include "formgen/monitor/rc_monitor.hpp"

#include "formgen/codegen/project_tree.hpp"
#include "formgen/codegen/regenerate_project.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/monitor/project_paths.hpp"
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

// Whether the change notification of the script's folder (watch_slot) reports a change of every
// file the last generation read: the script and the files it includes. An included file in
// another folder is looked at on every pass instead.
bool watched_by_script_folder(const std::string& script, const std::vector<std::string>& script_files) {
    const std::string folder = parent_of(script);
    for (const std::string& file : script_files)
        if (!same_path(parent_of(file), folder)) return false;
    return true;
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

void rc_monitor::add_project(const std::string& project_folder, const std::string& project_file) {
    if (!is_project_file_name(project_file)) return;
    const std::string script = find_resource_script(project_folder);
    if (script.empty()) return;

    lock_guard guard(lock.get());
    // Only active slots count: a project removed earlier may be monitored again.
    for (const monitor_slot& slot : slots) {
        if (slot.active && same_path(slot.project_file, project_file) &&
            same_path(slot.project_folder, project_folder)) {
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
        const auto index = static_cast<std::size_t>(&slot - slots.data());
        ++registrations[index];
        SetEvent(registered[index]);
        return;
    }
    // All slots taken: the project is not monitored.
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

// A change notification on the folder of a slot's script (writes, sizes, names of its
// entries): a pass whose wait ends without one has nothing to look at. Folders whose file
// system reports no changes are still looked at every few passes (watch_slot).
class folder_watch {
public:
    folder_watch() = default;
    folder_watch(const folder_watch&) = delete;
    folder_watch& operator=(const folder_watch&) = delete;
    ~folder_watch() { close(); }

    // Watches the folder of `script` from now on; false when it cannot be watched.
    bool follow(const std::string& script) {
        if (handle_ != INVALID_HANDLE_VALUE && script == script_) return true;
        close();
        handle_ = FindFirstChangeNotificationA(
            parent_of(script).c_str(), FALSE,
            FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
        if (handle_ != INVALID_HANDLE_VALUE) script_ = script;
        return handle_ != INVALID_HANDLE_VALUE;
    }
    void close() {
        if (handle_ != INVALID_HANDLE_VALUE) FindCloseChangeNotification(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        script_.clear();
    }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE handle() const { return handle_; }
    // After a reported change: reports the next one.
    void rearm() {
        if (handle_ != INVALID_HANDLE_VALUE && !FindNextChangeNotification(handle_)) close();
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    std::string script_;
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
    bool settled = false;         // the last look found nothing left to do
    std::uint32_t looked_at = 0;  // the registration the last look was for
    for (;;) {
        try {
            std::uint32_t registration = 0;
            if (!active_script(at, script, registration)) {
                // An empty slot costs nothing: the worker sleeps until a project is put into it.
                watch.close();
                WaitForSingleObject(registered[at], INFINITE);
                continue;
            }
            if (registration != looked_at) settled = false;  // a project new to the slot
            looked_at = registration;
            // Watched before the script is looked at, so that no change falls between the two.
            if (!watch.follow(script)) settled = false;
            if (settled) {
                // Until the folder changes, a project is put into the slot, or the long interval ends.
                const HANDLE events[] = {registered[at], watch.handle()};
                const DWORD woken = WaitForMultipleObjects(2, events, FALSE, interval * passes_between_looks);
                if (woken == WAIT_OBJECT_0) continue;
                if (woken == WAIT_OBJECT_0 + 1) watch.rearm();
            }
            sleep_to_next_tick();
        } catch (...) {
            // Whatever failed (allocation), the worker goes on and looks at its slot.
            SleepEx(interval, TRUE);
        }
        try {
            settled = poll_slot(at);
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

bool rc_monitor::poll_slot(std::size_t index) {
    monitor_slot copy = slot(index);
    if (!copy.active) return false;

    // The only file-system work of a quiet pass. A script that is gone or out of reach is
    // skipped until it can be queried again.
    std::int64_t modified = 0;
    if (!fs::modification_time(copy.resource_script, modified)) return false;
    // The newest of the files the script includes counts as well (one that is gone, not).
    for (const std::string& file : copy.script_files) {
        std::int64_t included = 0;
        if (fs::modification_time(file, included) && included > modified) modified = included;
    }

    pending_retry& retry = retries[index];
    if (!same_path(retry.project_file, copy.project_file) || !same_path(retry.project_folder, copy.project_folder))
        retry = pending_retry();
    // Full file-time resolution: two saves within one second both count. An equal or older
    // time (a restored backup) does not.
    const bool script_changed = modified > copy.last_write_time;
    if (!script_changed) {
        // Forms left out of date by the last generation: only the files that kept them so are
        // looked at, and the project is generated again once one of them has come free.
        if (retry.blocked.empty()) return watched_by_script_folder(copy.resource_script, copy.script_files);
        if (retry.passes_to_wait > 0) {
            --retry.passes_to_wait;
            return false;
        }
        if (!any_cleared(retry)) return false;
    }

    const generation_report report = regenerate_project(copy);
    if (report.blocked.empty()) {
        retry = pending_retry();
    } else {
        // A retry that failed again although its file looked free waits longer each time.
        retry.backoff = script_changed ? 0 : std::min(std::max(1, retry.backoff * 2), 64);
        retry.passes_to_wait = retry.backoff;
        retry.project_file = copy.project_file;
        retry.project_folder = copy.project_folder;
        retry.blocked = report.blocked;
        retry.times.assign(retry.blocked.size(), 0);
        for (std::size_t i = 0; i < retry.blocked.size(); ++i)
            fs::modification_time(retry.blocked[i].path, retry.times[i]);
    }
    // The files the script pulled in; those of an earlier generation when this one did not get
    // as far as reading the script.
    const std::vector<std::string>& script_files = report.script_files.empty() ? copy.script_files : report.script_files;

    lock_guard guard(lock.get());
    monitor_slot& live = slots[index];
    // The project may have been removed, or the slot taken by another, while generating.
    if (live.active && same_project(live, copy)) {
        if (script_changed) live.last_write_time = modified;
        live.script_files = script_files;
    }
    return retry.blocked.empty() && watched_by_script_folder(copy.resource_script, script_files);
}

}  // namespace formgen
