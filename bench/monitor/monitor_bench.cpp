// How quickly formgen.dll follows a saved resource script, and what it costs while nothing
// changes. Prints figures; asserts nothing.
//
//  1. Generation alone (regenerate_project called directly) for the example project and for a
//     generated project with a 5 MB script and 200 forms: median and 99th percentile. Then
//     the steps of the 5 MB project's generation, each timed on its own (finding the forms,
//     the templates, reading, parsing, the models and texts, comparing and writing) beside the
//     whole call; --phases-only stops there.
//  2. Latency through the exports: the script is replaced (new text, new time) and the clock
//     runs until the last form file that the generation writes has its new time. Every change
//     adds a control to every dialog, so every form file is rewritten. Median and 99th
//     percentile over --changes changes (default 60) per project; the time includes the wait
//     for the worker's next poll (0 to 350 ms). Beside the 5 MB project's p99: poll + 1.5 x
//     the native generation, when --native-generation-ms gives it (bench/monitor/latency.sh).
//     Then ten such projects saved at once, --ten-changes times (default 10): each project's
//     latency, beside one project's. --latency-only stops there.
//  3. Idle cost: ten active slots whose scripts do not change; the process's CPU time (user
//     and kernel) over --idle-seconds (default 60), given per minute. Finer, and beside a peer
//     program whose ten threads only sleep 350 ms: bench/monitor/idle_cost.sh, which runs this
//     program as --hold PROJECTS SECONDS and as the peer, --sleeping-threads SECONDS.
//  4. Blocked cost: a project in a tree of 5,000 files that cannot be generated (its script
//     held open, a form file read-only) over --blocked-seconds (default 20), per minute and
//     relative to the idle cost.
#include "formgen/codegen/event_table.hpp"
#include "formgen/codegen/form_emission.hpp"
#include "formgen/codegen/form_model.hpp"
#include "formgen/codegen/regenerate_project.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/monitor/exports.hpp"
#include "formgen/project/project_model.hpp"
#include "formgen/project/script_files.hpp"
#include "formgen/rc_script/script_dialogs.hpp"
#include "large_dialogs.hpp"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double poll_interval_ms = 350.0;

// ---- files ---------------------------------------------------------------------------

std::string read_file(const std::string& path) {
    std::string bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[64 * 1024];
    DWORD count = 0;
    while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0) bytes.append(buffer, count);
    CloseHandle(file);
    return bytes;
}

// Written beside the target and moved over it: the worker sees the old script or the new one.
bool write_file_once(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".bench.tmp";
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size() && MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

// As an editor saves: a save refused for the moment (the target open in a way that keeps it
// from being replaced) is tried again, for up to about five seconds. A save that was lost
// unseen would leave a latency loop waiting for a generation that never comes.
int retried_saves = 0;   // saves that needed more than one try

bool write_file(const std::string& path, const std::string& bytes) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (write_file_once(path, bytes)) {
            if (attempt > 0) ++retried_saves;
            return true;
        }
        Sleep(10);
    }
    std::printf("   cannot save %s (error %lu)\n", path.c_str(), static_cast<unsigned long>(GetLastError()));
    return false;
}

std::int64_t modification_time(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                     data.ftLastWriteTime.dwLowDateTime);
}

void make_folders(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    for (std::size_t at = path.find('\\', 3);; at = path.find('\\', at + 1)) {
        CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
        if (at == std::string::npos) break;
    }
}

void delete_tree(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
        return;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "/*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name != "." && name != "..") delete_tree(path + "/" + name);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}

std::vector<std::string> files_matching(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "/" + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// ---- scripts ---------------------------------------------------------------------------

bool is_dialog_header(const std::string& first, const std::string& second) {
    return (second == "DIALOG" || second == "DIALOGEX") && !first.empty() && first.back() != ',';
}

std::vector<std::string> dialog_ids_of(const std::string& script) {
    std::vector<std::string> ids;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first, second;
        if (words >> first >> second && is_dialog_header(first, second)) ids.push_back(first);
    }
    return ids;
}

std::string with_button_in_every_dialog(const std::string& script, const std::string& button) {
    std::string result;
    result.reserve(script.size() + 64 * 256);
    std::istringstream lines(script);
    std::string line;
    bool in_header = false;
    while (std::getline(lines, line)) {
        result += line;
        result += '\n';
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (is_dialog_header(first, second)) in_header = true;
        if (in_header && (first == "BEGIN" || first == "{")) {
            result += "    PUSHBUTTON      \"Bench\", " + button + ", 1, 1, 10, 10\r\n";
            in_header = false;
        }
    }
    return result;
}

// ---- projects ---------------------------------------------------------------------------

struct bench_project {
    std::string folder;
    std::string project_file;
    std::string script;
    std::string original_script;
    std::vector<std::string> form_files;   // with their ".hpp" companions
};

// A copy of the example project, with one declared form per dialog when it declares none.
bench_project example_project(const std::string& folder) {
    bench_project project;
    project.folder = folder;
    delete_tree(folder);
    make_folders(folder);
    const std::string examples = std::string(PROJECT_SOURCE_DIR_TEXT) + "/examples";
    for (const std::string& name : files_matching(examples, "*")) {
        const std::string from = examples + "/" + name;
        if (GetFileAttributesA(from.c_str()) & FILE_ATTRIBUTE_DIRECTORY) continue;
        CopyFileA(from.c_str(), (folder + "/" + name).c_str(), FALSE);
    }
    const std::vector<std::string> projects = files_matching(folder, "*.vcproj");
    const std::vector<std::string> scripts = files_matching(folder, "*.rc");
    if (projects.empty() || scripts.empty()) return project;
    project.project_file = folder + "/" + projects.front();
    project.script = folder + "/" + scripts.front();
    project.original_script = read_file(project.script);
    for (const std::string& name : files_matching(folder, "*_form_resource.h")) {
        project.form_files.push_back(folder + "/" + name);
        project.form_files.push_back(folder + "/" + name + ".hpp");
    }
    if (project.form_files.empty()) {
        for (const std::string& id : dialog_ids_of(project.original_script)) {
            std::string name = id;
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const std::string form = folder + "/" + name + "_form_resource.h";
            write_file(form, "// " + id + "\r\n");
            write_file(form + ".hpp", "");
            project.form_files.push_back(form);
            project.form_files.push_back(form + ".hpp");
        }
    }
    return project;
}

bench_project big_project(const std::string& folder, int forms, std::size_t script_bytes) {
    bench_project project;
    project.folder = folder;
    delete_tree(folder);
    make_folders(folder);
    project.project_file = folder + "/big.vcproj";
    write_file(project.project_file, "<?xml version=\"1.0\"?>\r\n<VisualStudioProject Name=\"big\">\r\n</VisualStudioProject>\r\n");
    project.script = folder + "/big.rc";
    project.original_script = bench::large_dialog_script(forms, script_bytes / static_cast<std::size_t>(forms));
    write_file(project.script, project.original_script);
    // The script includes "resource.h", and a generation fails the forms of a script whose
    // included header is missing. The dialogs' identifiers are defined nowhere, as in the
    // script's own design: the header is there and defines nothing.
    write_file(folder + "/resource.h", "// no symbols: the controls' identifiers have no values\r\n");
    for (int d = 0; d < forms; ++d) {
        const std::string form = folder + "/form_" + std::to_string(d) + "_form_resource.h";
        write_file(form, "// IDD_FORM_" + std::to_string(d) + "\r\n");
        write_file(form + ".hpp", "");
        project.form_files.push_back(form);
        project.form_files.push_back(form + ".hpp");
    }
    return project;
}

// ---- figures ---------------------------------------------------------------------------

double now_ms() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct summary {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

summary summarise(std::vector<double> values) {
    summary s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.median = values[values.size() / 2];
    // Nearest rank: the smallest value with at least 99% of the values at or below it.
    const std::size_t rank = (values.size() * 99 + 99) / 100;
    s.p99 = values[std::min(values.size(), std::max<std::size_t>(rank, 1)) - 1];
    s.max = values.back();
    return s;
}

std::string template_folder() { return std::string(PROJECT_OUTPUT_DIR_TEXT) + "/orvo_templates"; }

// The monitor slot regenerate_project is given for the bench project, as the monitor fills it.
formgen::monitor_slot slot_of(const bench_project& project) {
    formgen::monitor_slot slot;
    slot.project_file = project.project_file;
    slot.project_folder = project.folder;
    slot.resource_script = project.script;
    slot.template_folder = template_folder();
    slot.active = true;
    return slot;
}

// regenerate_project alone, every run on a changed script so that every form file is written.
summary generation_time(const bench_project& project, int runs) {
    formgen::monitor_slot slot = slot_of(project);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        write_file(project.script, with_button_in_every_dialog(project.original_script, "IDC_GEN_" + std::to_string(run)));
        const double start = now_ms();
        formgen::regenerate_project(slot);
        times.push_back(now_ms() - start);
    }
    return summarise(times);
}

// Where a generation's time goes: its steps as regenerate_project takes them, each timed on
// its own over `runs` changed scripts (every form file rewritten), medians. The steps' sum
// beside the whole call, timed in the same runs.
void generation_phases(const bench_project& project, int runs) {
    const char* names[] = {"find the declared forms (walk, read form files)", "read the templates",
                           "read the script (normalise, includes)", "parse the script, copy the dialogs out",
                           "build the form models and emit the texts", "compare and write the form files",
                           "whole regenerate_project"};
    constexpr int steps = 7;
    std::vector<std::vector<double>> times(steps);
    formgen::monitor_slot slot = slot_of(project);
    for (int run = 0; run < runs; ++run) {
        for (int whole = 0; whole < 2; ++whole) {
            write_file(project.script, with_button_in_every_dialog(project.original_script,
                                                                   "IDC_PHASE_" + std::to_string(run * 2 + whole)));
            if (whole) {
                const double start = now_ms();
                formgen::regenerate_project(slot);
                times[6].push_back(now_ms() - start);
                continue;
            }
            double at = now_ms();
            const auto lap = [&](int step) {
                const double now = now_ms();
                times[static_cast<std::size_t>(step)].push_back(now - at);
                at = now;
            };
            std::vector<formgen::form_source> sources =
                formgen::find_project_forms(project.folder, project.project_file, {project.script});
            lap(0);
            std::string events_text, form_template, impl_template;
            formgen::fs::read_text(template_folder() + "/events.orvo.hpp", events_text);
            formgen::fs::read_text(template_folder() + "/form.orvo.hpp", form_template);
            formgen::fs::read_text(template_folder() + "/form_impl.orvo.hpp", impl_template);
            const formgen::event_table events = formgen::parse_event_table(events_text);
            lap(1);
            formgen::loaded_script script;
            formgen::load_script(project.script, script, {project.folder});
            lap(2);
            formgen::resource_index index;
            {
                const formgen::script_dialogs dialogs(std::move(script.text));
                for (const formgen::form_source& source : sources) {
                    const formgen::script_dialog* dialog = dialogs.find(source.dialog_id);
                    if (!dialog) continue;
                    auto& items = index[formgen::resource_key{source.dialog_id, "dialog"}];
                    items.reserve(dialog->size());
                    for (const formgen::dialog_statement statement : *dialog)
                        items.push_back({std::string(statement.identifier), std::string(statement.kind)});
                }
            }
            lap(3);
            // Per form: its model and texts, then its files (the texts are not copied out: a
            // form's two are some 370 KB), the two steps' times summed over the forms.
            formgen::text_buffer header, impl;
            double emitting = 0, writing = 0;
            for (const formgen::form_source& source : sources) {
                const double form_start = now_ms();
                formgen::form_model model;
                std::string problem;
                if (!formgen::build_form_model(source, script, index, events, model, problem)) continue;
                formgen::emit_form_header(form_template, model, events, header);
                formgen::emit_form_impl(impl_template, model, events, impl);
                const double emitted = now_ms();
                std::vector<formgen::fs::file_replacement> changes;
                if (header.view() != source.form_text) changes.push_back({source.form_file, header.view()});
                if (!formgen::fs::text_equals(source.impl_file, impl.view()))
                    changes.push_back({source.impl_file, impl.view()});
                formgen::fs::replace_failure failure;
                if (!changes.empty()) formgen::fs::write_texts(changes, failure);
                const double written = now_ms();
                emitting += emitted - form_start;
                writing += written - emitted;
            }
            times[4].push_back(emitting);
            times[5].push_back(writing);
        }
    }
    double sum = 0;
    for (int step = 0; step < steps; ++step) {
        const summary s = summarise(times[static_cast<std::size_t>(step)]);
        if (step < 6) sum += s.median;
        std::printf("   %-50s median %8.1f ms   p99 %8.1f ms\n", names[step], s.median, s.p99);
    }
    std::printf("   %-50s median %8.1f ms\n", "sum of the steps' medians", sum);
}

// True when every form header declares the member.
bool all_declare(const bench_project& project, const std::string& member) {
    for (std::size_t f = 0; f < project.form_files.size(); f += 2) {
        if (read_file(project.form_files[f]).find("> " + member + ";") == std::string::npos) return false;
    }
    return true;
}

// The files a generation may have written last: those with the newest time after it. Where
// file times come from a coarse clock (a few milliseconds a tick on many Linux kernels),
// several files written one after the other share the last tick, and the one written last is
// any of them.
struct newest_files {
    std::vector<std::string> files;
    std::vector<std::int64_t> times;
};

newest_files last_written(const bench_project& project) {
    newest_files newest;
    std::int64_t time_of_newest = 0;
    for (const std::string& file : project.form_files) {
        const std::int64_t time = modification_time(file);
        if (time > time_of_newest) {
            time_of_newest = time;
            newest.files.clear();
        }
        if (time == time_of_newest) newest.files.push_back(file);
    }
    newest.times.assign(newest.files.size(), time_of_newest);
    return newest;
}

// Whether every one of them has a new time.
bool all_rewritten(const newest_files& newest) {
    for (std::size_t i = 0; i < newest.files.size(); ++i)
        if (modification_time(newest.files[i]) == newest.times[i]) return false;
    return true;
}

bool wait_for_new_time(const newest_files& newest, double timeout_ms, double& seen_at) {
    const double start = now_ms();
    for (;;) {
        if (all_rewritten(newest)) {
            seen_at = now_ms();
            return true;
        }
        if (now_ms() - start > timeout_ms) return false;
        Sleep(1);
    }
}

double process_cpu_seconds();

// The machine's load average (Wine shows the Linux /proc on drive Z:), to tell a slow figure
// from a busy machine.
std::string load_average() {
    std::string text = read_file("Z:/proc/loadavg");
    return text.substr(0, text.find(' ', text.find(' ', text.find(' ') + 1) + 1));
}

summary latency(const bench_project& project, int changes, int& failures, summary& cpu_per_change) {
    add_path_to_monitor(project.project_file.c_str());
    std::vector<double> times;
    std::vector<double> cpu_times;
    failures = 0;
    // The first pass generates; the last file it writes is the one every later pass writes last.
    write_file(project.script, with_button_in_every_dialog(project.original_script, "IDC_LATENCY_0"));
    for (int settle = 0; settle < 600 && !all_declare(project, "latency_0"); ++settle) Sleep(50);
    double seen = 0;
    for (int change = 1; change <= changes; ++change) {
        const newest_files last = last_written(project);
        const std::string button = "IDC_LATENCY_" + std::to_string(change);
        const std::string text = with_button_in_every_dialog(project.original_script, button);
        const double cpu_before = process_cpu_seconds();
        write_file(project.script, text);
        const double saved_at = now_ms();
        if (!wait_for_new_time(last, 30000, seen)) {
            std::printf("   change %d: %s not rewritten within 30 s\n", change, last.files.front().c_str());
            ++failures;
            continue;
        }
        times.push_back(seen - saved_at);
        cpu_times.push_back((process_cpu_seconds() - cpu_before) * 1000.0);
        // Not timed: every form header holds the new control.
        if (!all_declare(project, "latency_" + std::to_string(change))) {
            std::printf("   change %d: a form header lacks the new control once %s was rewritten\n", change,
                        last.files.front().c_str());
            ++failures;
        }
        // The next save lands at another moment of the worker's cycle: spread over one interval.
        Sleep(static_cast<DWORD>(137 * change % static_cast<int>(poll_interval_ms)));
    }
    cpu_per_change = summarise(cpu_times);
    return summarise(times);
}

// Ten projects saved at once: every script gets its new text in one sweep, and each project's
// clock runs from its own save until its last form file has its new time. One figure per
// project and change.
summary latency_of_ten(const std::vector<bench_project>& projects, int changes, int& failures) {
    for (const bench_project& project : projects) add_path_to_monitor(project.project_file.c_str());
    std::vector<double> times;
    failures = 0;
    for (const bench_project& project : projects)
        write_file(project.script, with_button_in_every_dialog(project.original_script, "IDC_LATENCY_0"));
    for (const bench_project& project : projects)
        for (int settle = 0; settle < 2400 && !all_declare(project, "latency_0"); ++settle) Sleep(50);
    const std::size_t count = projects.size();
    for (int change = 1; change <= changes; ++change) {
        std::vector<newest_files> last(count);
        for (std::size_t p = 0; p < count; ++p) last[p] = last_written(projects[p]);
        const std::string button = "IDC_LATENCY_" + std::to_string(change);
        std::vector<std::string> texts(count);
        for (std::size_t p = 0; p < count; ++p) texts[p] = with_button_in_every_dialog(projects[p].original_script, button);
        std::vector<double> saved_at(count), seen_at(count, -1);
        for (std::size_t p = 0; p < count; ++p) {
            write_file(projects[p].script, texts[p]);
            saved_at[p] = now_ms();
        }
        const double start = now_ms();
        for (std::size_t waiting = count; waiting > 0 && now_ms() - start < 120000;) {
            waiting = 0;
            for (std::size_t p = 0; p < count; ++p) {
                if (seen_at[p] >= 0) continue;
                if (all_rewritten(last[p]))
                    seen_at[p] = now_ms();
                else
                    ++waiting;
            }
            // A sweep over ten files each millisecond would be ten thousand file queries a second
            // beside the workers that are measured; every 5 ms is still finer than 1% of any figure.
            if (waiting > 0) Sleep(5);
        }
        for (std::size_t p = 0; p < count; ++p) {
            if (seen_at[p] < 0) {
                std::printf("   change %d: %s not rewritten within 120 s\n", change, last[p].files.front().c_str());
                ++failures;
                continue;
            }
            times.push_back(seen_at[p] - saved_at[p]);
        }
        // Not timed: every form header of every project holds the new control.
        for (const bench_project& project : projects) {
            if (!all_declare(project, "latency_" + std::to_string(change))) {
                std::printf("   change %d: a form header of %s lacks the new control\n", change, project.folder.c_str());
                ++failures;
            }
        }
        Sleep(static_cast<DWORD>(137 * change % static_cast<int>(poll_interval_ms)));
    }
    for (const bench_project& project : projects) del_path_to_monitor(project.project_file.c_str(), project.folder.c_str());
    return summarise(times);
}

double process_cpu_seconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

void print_summary(const char* what, const summary& s, std::size_t count) {
    std::printf("%-52s median %8.1f ms   p99 %8.1f ms   max %8.1f ms   (n=%zu)\n", what, s.median, s.p99, s.max, count);
}

// The peer of the idle figures (bench/monitor/idle_cost.sh): a program doing nothing but what
// an idle monitor cannot avoid, ten threads that sleep one poll interval in a loop.
DWORD WINAPI sleep_in_a_loop(LPVOID) {
    for (;;) SleepEx(static_cast<DWORD>(poll_interval_ms), TRUE);
}

int sleeping_threads(int seconds) {
    for (int i = 0; i < 10; ++i) CreateThread(nullptr, 0, sleep_in_a_loop, nullptr, 0, nullptr);
    Sleep(static_cast<DWORD>(seconds) * 1000);
    ExitProcess(0);
}

// Registers `projects` copies of the example project whose scripts do not change.
void register_idle_projects(const std::string& root, int projects) {
    for (int copy = 0; copy < projects; ++copy) {
        bench_project idle = example_project(root + "/idle_" + std::to_string(copy));
        add_path_to_monitor(idle.project_file.c_str());
    }
}

// For idle_cost.sh, which measures from outside: `projects` active slots, then `seconds` of
// nothing. Layouts: "plain" (the example project as it is), "include-elsewhere" (its script
// also includes res\app.rc2, as Visual Studio's scripts do), "read-only-form" (one form file
// read-only while the script has changed, so the form stays out of date).
int hold(const std::string& root, int projects, int seconds, const std::string& layout) {
    std::vector<bench_project> held;
    for (int copy = 0; copy < projects; ++copy) {
        bench_project idle = example_project(root + "/idle_" + std::to_string(copy));
        if (layout == "include-elsewhere") {
            make_folders(idle.folder + "/res");
            write_file(idle.folder + "/res/app.rc2", "// resources Visual Studio does not edit\r\n");
            write_file(idle.script, idle.original_script + "\r\n#include \"res\\\\app.rc2\"\r\n");
        }
        add_path_to_monitor(idle.project_file.c_str());
        held.push_back(idle);
    }
    if (layout == "read-only-form") {
        Sleep(2000);   // the first pass of each slot generates
        for (const bench_project& project : held) {
            SetFileAttributesA(project.form_files.front().c_str(), FILE_ATTRIBUTE_READONLY);
            std::string edited = project.original_script;
            const std::size_t end = edited.find("\nEND");
            if (end != std::string::npos) edited.insert(end, "\n    PUSHBUTTON \"Held\", 4711, 1, 1, 10, 10");
            write_file(project.script, edited);
        }
    }
    Sleep(static_cast<DWORD>(seconds) * 1000);
    for (const bench_project& project : held)
        SetFileAttributesA(project.form_files.front().c_str(), FILE_ATTRIBUTE_NORMAL);
    return 0;
}

// Ten active slots whose scripts do not change, measured from inside (GetProcessTimes counts
// whole 10 ms ticks under Wine; bench/monitor/idle_cost.sh measures in nanoseconds, beside a
// peer program).
double idle_cost(const std::string& root, int idle_seconds) {
    std::printf("\n-- idle: ten active slots, scripts unchanged, %d s; load average %s\n", idle_seconds,
                load_average().c_str());
    register_idle_projects(root, 10);
    Sleep(3000);  // the first passes of the new slots generate
    const double cpu_before = process_cpu_seconds();
    const double wall_before = now_ms();
    Sleep(static_cast<DWORD>(idle_seconds) * 1000);
    const double cpu = process_cpu_seconds() - cpu_before;
    const double minutes = (now_ms() - wall_before) / 60000.0;
    std::printf("CPU time of the process: %.3f s in %.1f s = %.3f s per minute\n", cpu,
                minutes * 60.0, cpu / minutes);
    return cpu / minutes;
}

// A project that cannot be brought up to date: its script held open without sharing (an
// editor saving it) after a change, or one form file read-only after a change, in a tree of
// 5,000 further files. The monitor must look at the blocking file alone on each pass, not walk
// the tree again. CPU time per minute beside the ten idle slots of idle_cost (the peer).
std::vector<std::pair<std::string, double>> blocked_cost(const std::string& root, int seconds) {
    std::vector<std::pair<std::string, double>> figures;
    std::printf("\n-- blocked: one project of 5,000 further files that cannot be generated, %d s each; load average %s\n",
                seconds, load_average().c_str());
    for (const char* blocker : {"script held open by its editor", "form file read-only"}) {
        const bool script = std::strcmp(blocker, "form file read-only") != 0;
        bench_project project = example_project(root + (script ? "/blocked_script" : "/blocked_form"));
        for (int folder = 0; folder < 50; ++folder) {
            const std::string sub = project.folder + "/src/f" + std::to_string(folder);
            make_folders(sub);
            for (int file = 0; file < 100; ++file) write_file(sub + "/unit" + std::to_string(file) + ".cpp", "int x;\n");
        }
        add_path_to_monitor(project.project_file.c_str());
        Sleep(2000);   // the first pass generates
        std::string edited = project.original_script;
        const std::size_t end = edited.find("\nEND");
        if (end != std::string::npos) edited.insert(end, "\n    PUSHBUTTON \"Blocked\", 4711, 1, 1, 10, 10");
        HANDLE holder = INVALID_HANDLE_VALUE;
        if (script) {
            write_file(project.script, edited);
            holder = CreateFileA(project.script.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        } else {
            SetFileAttributesA(project.form_files.front().c_str(), FILE_ATTRIBUTE_READONLY);
            write_file(project.script, edited);
        }
        Sleep(2000);   // the generation that fails
        const double cpu_before = process_cpu_seconds();
        const double wall_before = now_ms();
        Sleep(static_cast<DWORD>(seconds) * 1000);
        const double cpu = process_cpu_seconds() - cpu_before;
        const double minutes = (now_ms() - wall_before) / 60000.0;
        std::printf("%-32s CPU %.3f s in %.1f s = %.3f s per minute\n", blocker, cpu, minutes * 60.0, cpu / minutes);
        figures.emplace_back(blocker, cpu / minutes);
        if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
        SetFileAttributesA(project.form_files.front().c_str(), FILE_ATTRIBUTE_NORMAL);
        del_path_to_monitor(project.project_file.c_str(), project.folder.c_str());
    }
    return figures;
}

// Run before idle_cost, whose copies take every free slot.
void blocked_then_idle(const std::string& root, int blocked_seconds, int idle_seconds) {
    const std::vector<std::pair<std::string, double>> blocked = blocked_cost(root, blocked_seconds);
    const double idle = idle_cost(root, idle_seconds);
    for (const auto& figure : blocked)
        std::printf("%-32s %.1f x the CPU time of the ten idle slots\n", figure.first.c_str(),
                    idle > 0 ? figure.second / idle : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    int changes = 60;
    int ten_changes = 10;
    int idle_seconds = 60;
    int blocked_seconds = 20;
    double native_generation_ms = 0;   // formgen-cli generate natively on the same project (latency.sh)
    bool idle_only = false;
    bool latency_only = false;
    bool phases_only = false;
    for (int i = 1; i < argc; ++i) {
        const bool has_value = i + 1 < argc;
        if (has_value && std::strcmp(argv[i], "--sleeping-threads") == 0) {
            return sleeping_threads(std::max(1, std::atoi(argv[i + 1])));
        } else if (i + 2 < argc && std::strcmp(argv[i], "--hold") == 0) {
            const std::string layout = i + 4 < argc && std::strcmp(argv[i + 3], "--layout") == 0 ? argv[i + 4] : "plain";
            return hold("C:/monitor_bench", std::max(1, std::atoi(argv[i + 1])), std::max(1, std::atoi(argv[i + 2])),
                        layout);
        } else if (std::strcmp(argv[i], "--idle-only") == 0) {
            idle_only = true;
        } else if (std::strcmp(argv[i], "--phases-only") == 0) {
            phases_only = true;
        } else if (std::strcmp(argv[i], "--latency-only") == 0) {
            latency_only = true;
        } else if (has_value && std::strcmp(argv[i], "--ten-changes") == 0) {
            ten_changes = std::max(1, std::atoi(argv[++i]));
        } else if (has_value && std::strcmp(argv[i], "--native-generation-ms") == 0) {
            native_generation_ms = std::atof(argv[++i]);
        } else if (has_value && std::strcmp(argv[i], "--changes") == 0) {
            changes = std::max(1, std::atoi(argv[++i]));
        } else if (has_value && std::strcmp(argv[i], "--idle-seconds") == 0) {
            idle_seconds = std::max(1, std::atoi(argv[++i]));
        } else if (has_value && std::strcmp(argv[i], "--blocked-seconds") == 0) {
            blocked_seconds = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: monitor_bench [--changes N] [--ten-changes N] [--native-generation-ms MS] "
                                 "[--idle-seconds S] [--blocked-seconds S] [--idle-only | --latency-only | --phases-only]\n");
            return 2;
        }
    }
    setvbuf(stdout, nullptr, _IONBF, 0);
    const std::string root = "C:/monitor_bench";

    if (idle_only) {
        blocked_then_idle(root, blocked_seconds, idle_seconds);
        return 0;
    }
    bench_project example = example_project(root + "/example");
    bench_project big = big_project(root + "/big", 200, 5 * 1024 * 1024);
    if (example.project_file.empty() || example.form_files.empty()) {
        std::printf("the example project is missing or has no dialogs\n");
        return 1;
    }
    std::printf("example project: %zu bytes of script, %zu form files\n", example.original_script.size(),
                example.form_files.size());
    std::printf("generated project: %zu bytes of script, %zu form files\n", big.original_script.size(),
                big.form_files.size());

    std::printf("\n-- generation alone (regenerate_project, every form file rewritten); load average %s\n",
                load_average().c_str());
    const summary example_generation = generation_time(example, 50);
    print_summary("example project", example_generation, 50);
    const summary big_generation = generation_time(big, 10);
    print_summary("5 MB, 200 forms", big_generation, 10);
    std::printf("\n-- the steps of a generation, 5 MB, 200 forms (10 runs each); load average %s\n",
                load_average().c_str());
    generation_phases(big, 10);
    if (phases_only) return 0;

    std::printf("\n-- latency: script saved -> last form file rewritten (poll interval %.0f ms)\n", poll_interval_ms);
    int failures = 0;
    summary cpu;
    std::printf("   load average before: %s\n", load_average().c_str());
    const summary example_latency = latency(example, changes, failures, cpu);
    print_summary("example project", example_latency, static_cast<std::size_t>(changes - failures));
    print_summary("   CPU time of the process per change", cpu, static_cast<std::size_t>(changes - failures));
    std::printf("   target p99 <= poll + generation + 20 = %.1f ms; failures: %d\n",
                poll_interval_ms + example_generation.median + 20, failures);
    std::printf("   load average before: %s\n", load_average().c_str());
    const summary big_latency = latency(big, changes, failures, cpu);
    print_summary("5 MB, 200 forms", big_latency, static_cast<std::size_t>(changes - failures));
    print_summary("   CPU time of the process per change", cpu, static_cast<std::size_t>(changes - failures));
    std::printf("   target p99 <= poll + generation + 20 = %.1f ms; failures: %d\n",
                poll_interval_ms + big_generation.median + 20, failures);
    if (native_generation_ms > 0)
        std::printf("   goal p99 <= poll + 1.5 x native generation = %.0f + 1.5 x %.1f = %.1f ms: p99 is %.2f x that\n",
                    poll_interval_ms, native_generation_ms, poll_interval_ms + 1.5 * native_generation_ms,
                    big_latency.p99 / (poll_interval_ms + 1.5 * native_generation_ms));
    else
        std::printf("   goal p99 <= poll + 1.5 x native generation: no native figure given (bench/monitor/latency.sh)\n");
    std::printf("   load average after: %s\n", load_average().c_str());
    del_path_to_monitor(example.project_file.c_str(), example.folder.c_str());
    del_path_to_monitor(big.project_file.c_str(), big.folder.c_str());

    std::printf("\n-- ten such projects saved at once: each project's save -> its last form file rewritten\n");
    std::vector<bench_project> ten;
    for (int p = 0; p < 10; ++p) ten.push_back(big_project(root + "/ten_" + std::to_string(p), 200, 5 * 1024 * 1024));
    std::printf("   load average before: %s\n", load_average().c_str());
    const summary ten_latency = latency_of_ten(ten, ten_changes, failures);
    print_summary("ten 5 MB projects, each", ten_latency, static_cast<std::size_t>(ten_changes * 10 - failures));
    std::printf("   against one: median %.2f x, p99 %.2f x (goal: within 1.5 x one); failures: %d\n",
                ten_latency.median / big_latency.median, ten_latency.p99 / big_latency.p99, failures);
    std::printf("   saves of the run that had to be tried again: %d\n", retried_saves);
    std::printf("   load average after: %s\n", load_average().c_str());
    for (const bench_project& project : ten) delete_tree(project.folder);
    if (latency_only) return 0;

    blocked_then_idle(root, blocked_seconds, idle_seconds);
    return 0;
}
