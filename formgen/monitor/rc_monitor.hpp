#pragma once
// The table of monitored projects and the workers that keep their form files up to date.
//
// Threads and locks: the exports run on the caller's thread; each of the ten slots has one
// worker thread, started with the monitor and never stopped. `lock` guards `slots` and is
// held only to scan a slot, copy it out or write it back: file-system work and generation
// run without it, so an export call never waits for a generation.
//
// Ownership: every worker shares ownership of the monitor, so a monitor is never freed while
// a worker may still run. The monitor also pins the library in the process: the workers run
// its code until the process ends, whatever FreeLibrary calls the host makes.
#include "formgen/codegen/regenerate_project.hpp"
#include "formgen/monitor/exports.hpp"
#include "formgen/monitor/monitor_slot.hpp"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace formgen {

class rc_monitor : public std::enable_shared_from_this<rc_monitor> {
public:
    static constexpr std::size_t slot_count = formgen_most_projects;

    // Builds the table and starts the ten detached workers.
    static std::shared_ptr<rc_monitor> create();

    rc_monitor(const rc_monitor&) = delete;
    rc_monitor& operator=(const rc_monitor&) = delete;
    ~rc_monitor();

    // Copies the process-wide template_folder into every slot, active or not.
    void refresh_template_folders();

    // Puts the project into the first inactive slot, unless an active slot already holds it,
    // all slots are taken, project_file is no ".vcproj" or ".vcxproj" file or the project has
    // no resource script (formgen/project/project_model.hpp: the scripts its file lists, else
    // those of its folder). Paths are compared without regard to case. Logs the scripts it
    // uses, a listed script that is missing, and a project without one.
    enum class add_result { added, already_monitored, all_slots_taken, not_a_project, no_resource_script };
    add_result add_project(const std::string& project_folder, const std::string& project_file);

    // Deactivates every slot that holds exactly this project file and folder; the slot keeps
    // its strings.
    void remove_project(const std::string& project_file, const std::string& project_folder);

    // A copy of one slot, taken under the lock.
    monitor_slot slot(std::size_t index) const;

    // The worker body for one slot, forever. While the slot is empty the worker waits for its
    // registration; while it is active, it wakes every poll_interval milliseconds and looks at
    // the script when the script's folder reports a change (and every few passes regardless).
    void watch_slot(std::int32_t index);

private:
    rc_monitor();
    // The slot part of add_project.
    add_result register_project(const std::string& project_folder, const std::string& project_file,
                                const std::vector<std::string>& scripts, std::int64_t project_file_time);
    // When the slot's project file has a new modification time: reads its scripts again (the
    // log names them when they differ from the slot's), puts them into the slot and `copy`,
    // and makes the slot generate afresh; false when nothing changed.
    bool reread_project_file(std::size_t index, monitor_slot& copy);
    void start_workers();
    // One look at the slot's project; true when the slot is settled: only a change in one of
    // the folders in `folders` (those of the script, of the files it pulled in or missed, and
    // of the files that keep forms out of date) can give a later pass work.
    bool poll_slot(std::size_t index, std::vector<std::string>& folders);
    // Whether the slot is active; if so its script, and in any case the number of its
    // registration, which changes whenever a project is put into the slot.
    bool active_script(std::size_t index, std::string& script, std::uint32_t& registration) const;

    // What a worker remembers about the last generation of its slot that left forms out of
    // date (a file it could not read or replace, a template it could not use): the pass
    // looks at those files alone, and generates again once one of them has come free.
    struct pending_retry {
        std::string project_file;    // the project the entry belongs to
        std::string project_folder;
        std::vector<blocked_file> blocked;
        std::vector<std::int64_t> times;   // per blocked file: its time at the failure
        // Whether some blocked file can come free without any change its folder reports
        // (a program closing the file, space freed on the disk): then the pass looks.
        bool polled = false;
        int passes_to_wait = 0;            // after a retry that failed again
        // Files the script included that were not there at the last generation.
        std::vector<std::string> missing;
    };
    bool any_cleared(const pending_retry& retry) const;

    struct lock_deleter {
        void operator()(CRITICAL_SECTION* section) const;
    };
    std::unique_ptr<CRITICAL_SECTION, lock_deleter> lock;
    std::array<monitor_slot, slot_count> slots;
    std::array<pending_retry, slot_count> retries;   // each touched by its slot's worker only
    // Per slot, an auto-reset event set whenever a project is put into the slot, and the count
    // of those registrations.
    std::array<HANDLE, slot_count> registered{};
    std::array<std::uint32_t, slot_count> registrations{};
    std::int32_t poll_interval = 350;
};

}  // namespace formgen
