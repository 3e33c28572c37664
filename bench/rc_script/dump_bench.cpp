// formgen-cli dump beside a real resource compiler, on the same script in the same run.
//
//   dump_bench [--size MB] [--script FILE.rc] [--runs N] [--tool PATH] [--baseline PATH]
//              [--llvm-rc PATH] [--llvm-codepage N] [--keep DIR]
//
// Without --script it writes a script of many dialogs of at least --size MB (default 24) in
// two forms (bench/rc_script/dialog_script.hpp): preprocessed, which llvm-rc reads with
// /no-preprocess, and as written, which only formgen reads as it is. With --script it uses
// that file for every program (llvm-rc then needs it preprocessed).
//
// Each program runs --runs times (default 7), the programs taking turns, so that a change of
// the machine's load falls on all of them alike. Printed per program: the median wall time,
// the script's MB per second, the user+system CPU time, the peak resident memory and its
// ratio to the script size, the ratio of llvm-rc's time to the program's, and the ratio of the
// program's time to the floor's: this program started again to read the file and count its
// lines with memchr, which no reader that copies the script into memory can beat; and
// (x/mapped) to the same count over the file mapped into memory, the floor of a reader that
// reads the file in place, as dump does where it can. --baseline adds an older
// formgen-cli, and compares its output with the new one byte for byte. llvm-rc reads a script
// with bytes from 0x80 up in code page 65001 (UTF-8: /C 65001), unless --llvm-codepage says
// another; without it, it refuses every such byte in a string.
//
// Last, the reader alone in this process (read the file, normalise, parse: the dialogs of
// script_dialogs.hpp), median of the runs, in MB per second.
//
// The figures are printed, never judged: nothing here fails on a time.
#include "dialog_script.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/rc_script/script_dialogs.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string folder_of_program();

struct options {
    double size_mb = 24;
    std::string script;
    int runs = 7;
    std::string tool;
    std::string baseline;
    std::string llvm_rc = "llvm-rc-14";
    std::string llvm_codepage;   // empty: 65001 for a script with bytes from 0x80 up
    std::string keep;
};

struct run_result {
    bool ok = false;
    int status = 0;
    double wall = 0;   // seconds
    double cpu = 0;    // user + system seconds
    double peak_mb = 0;
};

// Runs a program with standard output to `output` and standard error to `errors`, measured
// with wait4 by a small process of its own (this program started again with --measure): a
// process started straight from this one would count this one's memory in its peak, because
// Linux keeps the highest resident size of the memory it started in across exec.
std::string self_path;

int measure(int argc, char** argv) {
    // --measure RESULT OUTPUT ERRORS PROGRAM ARGUMENTS...
    if (argc < 6) return 2;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(argv[4], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) _exit(126);
        dup2(out, 1);
        dup2(err, 2);
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    if (pid < 0) return 1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::FILE* result = std::fopen(argv[2], "w");
    if (!result) return 1;
    std::fprintf(result, "%d %.6f %.6f %ld\n", code, wall, cpu, usage.ru_maxrss);
    return std::fclose(result) == 0 ? 0 : 1;
}

// --memchr-scan FILE: the floor. Reads the file with one read into memory that is not
// filled first, and counts its line feeds with memchr; prints the count.
int memchr_scan(const char* path) {
    const int file = open(path, O_RDONLY);
    if (file < 0) return 1;
    struct stat info{};
    if (fstat(file, &info) != 0) return 1;
    const auto size = static_cast<std::size_t>(info.st_size);
    char* const bytes = static_cast<char*>(std::malloc(size + 1));
    if (!bytes) return 1;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file, bytes + done, size - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    close(file);
    std::size_t lines = 0;
    for (const char* at = bytes; (at = static_cast<const char*>(std::memchr(at, '\n', done - static_cast<std::size_t>(at - bytes)))) != nullptr; ++at)
        ++lines;
    std::printf("%zu\n", lines);
    return 0;
}

// --memchr-map FILE: the floor of a reader that reads the file in place, as dump does where it
// can: the file mapped (pages filled at once), its line feeds counted with memchr.
int memchr_map_scan(const char* path) {
    const int file = open(path, O_RDONLY);
    if (file < 0) return 1;
    struct stat info{};
    if (fstat(file, &info) != 0) return 1;
    const auto size = static_cast<std::size_t>(info.st_size);
    std::size_t lines = 0;
    if (size > 0) {
        void* const mapping = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
        if (mapping == MAP_FAILED) return 1;
        const char* const bytes = static_cast<const char*>(mapping);
        for (const char* at = bytes; (at = static_cast<const char*>(std::memchr(at, '\n', size - static_cast<std::size_t>(at - bytes)))) != nullptr; ++at)
            ++lines;
    }
    close(file);
    std::printf("%zu\n", lines);
    return 0;
}

// Whether the file has a byte from 0x80 up (and is then UTF-8 text to llvm-rc).
bool has_high_bytes(const std::string& path) {
    std::string bytes;
    if (!formgen::fs::read_file_bytes(path, bytes)) return false;
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

run_result run(const std::vector<std::string>& command, const std::string& output, const std::string& errors) {
    const std::string result_file = errors + ".result";
    std::vector<std::string> full{self_path, "--measure", result_file, output, errors};
    full.insert(full.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (const std::string& a : full) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    run_result result;
    pid_t pid = 0;
    if (posix_spawn(&pid, self_path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    std::FILE* file = std::fopen(result_file.c_str(), "r");
    if (!file) return result;
    long peak_kib = 0;
    const int read = std::fscanf(file, "%d %lf %lf %ld", &result.status, &result.wall, &result.cpu, &peak_kib);
    std::fclose(file);
    std::remove(result_file.c_str());
    if (read != 4) return result;
    result.peak_mb = static_cast<double>(peak_kib) * 1024 / 1e6;  // ru_maxrss is in KiB
    result.ok = result.status == 0;
    return result;
}

double process_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct program {
    std::string label;
    std::vector<std::string> command;  // the script path is appended
    std::vector<std::string> after;    // arguments after the script path
    std::string output = "/dev/null";
    std::vector<double> wall, cpu, peak;
    int failures = 0;
    int last_status = 0;
};

program make_program(const std::string& label, std::vector<std::string> command) {
    program p;
    p.label = label;
    p.command = std::move(command);
    return p;
}

bool write_file(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

bool same_file(const std::string& a, const std::string& b) {
    std::string x, y;
    return formgen::fs::read_file_bytes(a, x) && formgen::fs::read_file_bytes(b, y) && x == y;
}

std::string folder_of_program() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string text(path, static_cast<std::size_t>(n));
    return text.substr(0, text.find_last_of('/'));
}

void compare(const std::string& title, const std::string& script, std::vector<program>& programs,
             const options& o, const std::string& work) {
    struct stat info{};
    stat(script.c_str(), &info);
    const double script_mb = static_cast<double>(info.st_size) / 1e6;
    std::printf("\n%s: %s, %.1f MB\n", title.c_str(), script.c_str(), script_mb);
    for (int r = 0; r < o.runs; ++r) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            // Turns rotate, so that no program always runs right after the same one.
            program& each = programs[(p + static_cast<std::size_t>(r)) % programs.size()];
            std::vector<std::string> command = each.command;
            command.push_back(script);
            command.insert(command.end(), each.after.begin(), each.after.end());
            const run_result result = run(command, each.output, work + "/stderr.txt");
            each.last_status = result.status;
            if (!result.ok) {
                ++each.failures;
                continue;
            }
            each.wall.push_back(result.wall);
            each.cpu.push_back(result.cpu);
            each.peak.push_back(result.peak_mb);
        }
    }
    const program* peer = nullptr;
    const program* floor = nullptr;
    const program* mapped_floor = nullptr;
    for (const program& p : programs) {
        if (p.label.rfind("llvm-rc", 0) == 0 && !p.wall.empty()) peer = &p;
        if (p.label.rfind("memchr", 0) == 0 && !p.wall.empty()) floor = &p;
        if (p.label.rfind("mapped memchr", 0) == 0 && !p.wall.empty()) mapped_floor = &p;
    }
    std::printf("  %-34s %9s %9s %9s %9s %8s %10s %10s %10s\n", "program", "wall s", "MB/s", "cpu s", "peak MB", "peak/MB",
                "llvm-rc/x", "x/memchr", "x/mapped");
    for (const program& p : programs) {
        if (p.wall.empty()) {
            std::printf("  %-34s failed (exit status %d; see %s/stderr.txt)\n", p.label.c_str(), p.last_status,
                        work.c_str());
            continue;
        }
        const double wall = median(p.wall);
        const double peak = median(p.peak);
        std::printf("  %-34s %9.3f %9.1f %9.3f %9.1f %8.2f", p.label.c_str(), wall, script_mb / wall, median(p.cpu),
                    peak, peak / script_mb);
        if (peer) std::printf(" %9.2fx", median(peer->wall) / wall);
        else std::printf(" %10s", "");
        if (floor) std::printf(" %9.2fx", wall / median(floor->wall));
        else std::printf(" %10s", "");
        if (mapped_floor) std::printf(" %9.2fx", wall / median(mapped_floor->wall));
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--measure") == 0) return measure(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--memchr-scan") == 0) return memchr_scan(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--memchr-map") == 0) return memchr_map_scan(argv[2]);
    self_path = folder_of_program() + "/dump_bench";
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "dump_bench: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--size") o.size_mb = std::atof(value().c_str());
        else if (a == "--script") o.script = value();
        else if (a == "--runs") o.runs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--tool") o.tool = value();
        else if (a == "--baseline") o.baseline = value();
        else if (a == "--llvm-rc") o.llvm_rc = value();
        else if (a == "--llvm-codepage") o.llvm_codepage = value();
        else if (a == "--keep") o.keep = value();
        else {
            std::fprintf(stderr, "usage: dump_bench [--size MB] [--script FILE.rc] [--runs N] [--tool PATH] "
                                 "[--baseline PATH] [--llvm-rc PATH] [--llvm-codepage N] [--keep DIR]\n");
            return 2;
        }
    }
    if (o.tool.empty()) o.tool = folder_of_program() + "/formgen-cli";

    std::string work = o.keep;
    if (work.empty()) {
        char folder[] = "/tmp/dump_bench.XXXXXX";
        if (!mkdtemp(folder)) return 1;
        work = folder;
    } else {
        mkdir(work.c_str(), 0755);
    }

    std::FILE* load = std::fopen("/proc/loadavg", "r");
    char loadavg[128] = "?";
    if (load) {
        if (!std::fgets(loadavg, sizeof loadavg, load)) loadavg[0] = 0;
        std::fclose(load);
    }
    std::printf("dump_bench: %d runs each, load average %s", o.runs, loadavg);

    std::vector<std::pair<std::string, std::string>> scripts;  // title, path
    if (!o.script.empty()) {
        scripts.emplace_back("given script", o.script);
    } else {
        const auto size = static_cast<std::size_t>(o.size_mb * 1e6);
        const bench::generated_script pre = bench::generate_dialog_script(size, bench::script_form::preprocessed);
        const bench::generated_script written = bench::generate_dialog_script(size, bench::script_form::as_written);
        if (!write_file(work + "/preprocessed.rc", pre.script) || !write_file(work + "/written.rc", written.script) ||
            !write_file(work + "/resource.h", written.header)) {
            std::fprintf(stderr, "dump_bench: cannot write into %s\n", work.c_str());
            return 1;
        }
        std::printf("generated: %zu dialogs, %zu statements (%s)\n", pre.dialogs, pre.statements, work.c_str());
        scripts.emplace_back("preprocessed script (llvm-rc /no-preprocess reads it too)", work + "/preprocessed.rc");
        scripts.emplace_back("script as written (symbolic names: formgen names every control)", work + "/written.rc");
    }

    for (std::size_t s = 0; s < scripts.size(); ++s) {
        const std::string& script = scripts[s].second;
        std::vector<program> programs;
        programs.push_back(make_program("formgen-cli dump", {o.tool, "dump"}));
        if (!o.baseline.empty()) {
            programs.push_back(make_program("formgen-cli dump (baseline)", {o.baseline, "dump"}));
        }
        const bool llvm_reads_it = !o.script.empty() || s == 0;
        if (llvm_reads_it) {
            std::vector<std::string> llvm{o.llvm_rc, "/no-preprocess"};
            std::string label = "llvm-rc /no-preprocess";
            const std::string codepage =
                !o.llvm_codepage.empty() ? o.llvm_codepage : has_high_bytes(script) ? "65001" : std::string();
            if (!codepage.empty()) {
                llvm.insert(llvm.end(), {"/C", codepage});
                label += " /C " + codepage;
            }
            llvm.insert(llvm.end(), {"/fo", work + "/out.res"});
            programs.push_back(make_program(label, llvm));
        }
        programs.push_back(make_program("memchr scan (floor)", {self_path, "--memchr-scan"}));
        programs.push_back(make_program("mapped memchr scan (floor in place)", {self_path, "--memchr-map"}));
        compare(scripts[s].first, script, programs, o, work);
        if (!o.baseline.empty()) {
            const std::vector<std::string> new_command{o.tool, "dump", script};
            const std::vector<std::string> old_command{o.baseline, "dump", script};
            run(new_command, work + "/new.jsonl", work + "/stderr.txt");
            run(old_command, work + "/old.jsonl", work + "/stderr.txt");
            std::printf("  output of formgen-cli dump and of the baseline: %s\n",
                        same_file(work + "/new.jsonl", work + "/old.jsonl") ? "byte-identical" : "DIFFERENT");
            std::remove((work + "/new.jsonl").c_str());
            std::remove((work + "/old.jsonl").c_str());
        }

        // The reader alone: read, normalise, parse. Wall time and this process's CPU time:
        // on a loaded machine the wall time also holds the waits for a processor.
        std::vector<double> times, cpu_times;
        std::size_t dialogs = 0;
        struct stat info{};
        stat(script.c_str(), &info);
        for (int r = 0; r < o.runs; ++r) {
            const auto start = std::chrono::steady_clock::now();
            const double cpu_start = process_cpu_seconds();
            std::string text;
            if (!formgen::fs::read_text(script, text)) break;
            const formgen::script_dialogs read(std::move(text));
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            cpu_times.push_back(process_cpu_seconds() - cpu_start);
            dialogs = read.dialogs().size();
        }
        const double mb = static_cast<double>(info.st_size) / 1e6;
        std::printf("  reader alone (read + normalise + parse, in process): %.3f s, %.1f MB/s; CPU %.3f s, %.1f MB/s; "
                    "%zu dialogs\n",
                    median(times), mb / median(times), median(cpu_times), mb / median(cpu_times), dialogs);
    }
    std::printf("\nload average at the end: ");
    load = std::fopen("/proc/loadavg", "r");
    if (load && std::fgets(loadavg, sizeof loadavg, load)) std::printf("%s", loadavg);
    if (load) std::fclose(load);
    if (o.keep.empty()) {
        for (const char* name : {"/preprocessed.rc", "/written.rc", "/resource.h", "/out.res", "/stderr.txt"})
            std::remove((work + name).c_str());
        rmdir(work.c_str());
    }
    return 0;
}
