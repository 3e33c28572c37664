// formgen-cli generate on a large project, the new program beside an older one in the same run,
// natively and as formgen-cli.exe under Wine.
//
//   generate_bench [--size MB] [--forms N] [--folders N] [--dialogs N] [--runs N] [--tool PATH] [--baseline PATH]
//                  [--wine-tool PATH.exe] [--wine-baseline PATH.exe] [--wine-floor PATH.exe]
//                  [--templates DIR] [--keep DIR]
//
// The project (default: a 5 MB script as Visual Studio writes it, bench/rc_script/dialog_script.hpp,
// and 200 declared forms over its dialogs, in four subfolders, or --folders N) is written once. With
// --dialogs N the script holds N large dialogs instead (bench/rc_script/large_dialogs.hpp,
// hundreds of controls each, as the monitor benchmark's), and the forms are declared over them:
// --dialogs 200 makes every dialog of the 5 MB a form of some 300 controls. Each program
// then runs --runs times (default 5) in turns, in two cases:
//   - changed: every form file is put back to its declaration (and its companion emptied)
//     before the run, so the run writes all of them;
//   - unchanged: the run right after, which only reads, compares and writes nothing.
// Beside them runs the floor: a native process of this program that does the file work of a
// generation and nothing else, with the texts the native formgen-cli wrote held in memory
// (read the script; read each form file and its companion and compare; write each that
// differs to a new temporary beside it and rename that over it). With --wine-floor (the Windows
// preset's bench-bin/generate_floor.exe) the same file work also runs as a plain Win32 program
// under Wine, with the texts formgen-cli.exe wrote (a pack file it reads first): what Wine costs
// for that work, Windows process start included, beside what formgen-cli.exe costs.
// Printed: median wall time per program and case, per form, and the ratios old / new and
// program / floor. Wine programs run with the WINEPREFIX of the environment (scripts/env.sh);
// the Wine server is started before the first timed run. Nothing here judges a time.
#include "dialog_script.hpp"
#include "large_dialogs.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct options {
    double size_mb = 5;
    int forms = 200;
    int folders = 4;   // the forms' subfolders: with 1, every form file lies in one folder
    int dialogs = 0;   // 0: the Visual Studio script of many small dialogs
    int runs = 5;
    std::string tool, baseline, wine_tool, wine_baseline, wine_floor, templates, keep;
};

bool write_file(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

std::string folder_of_program() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string text(path, static_cast<std::size_t>(n));
    return text.substr(0, text.find_last_of('/'));
}

bool read_file(const std::string& path, std::string& bytes) {
    const int file = open(path.c_str(), O_RDONLY);
    if (file < 0) return false;
    struct stat info{};
    if (fstat(file, &info) != 0) {
        close(file);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(file, &bytes[done], bytes.size() - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    close(file);
    bytes.resize(done);
    return true;
}

// The floor's file work (see the top): 0 when every file holds its text.
struct floor_target {
    std::string path;
    std::string text;
};
int floor_work(const std::string& script, const std::vector<floor_target>& targets) {
    std::string bytes;
    if (!read_file(script, bytes)) return 1;
    unsigned counter = 0;
    for (const floor_target& target : targets) {
        if (read_file(target.path, bytes) && bytes == target.text) continue;
        const std::string folder = target.path.substr(0, target.path.find_last_of('/') + 1);
        std::string temporary;
        int file = -1;
        while (file < 0) {
            char name[32];
            std::snprintf(name, sizeof name, "~fg%06x.tmp", (static_cast<unsigned>(getpid()) * 40503u + counter++) & 0xffffffu);
            temporary = folder + name;
            file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (file < 0 && errno != EEXIST) return 1;
        }
        const bool written = write(file, target.text.data(), target.text.size()) == static_cast<ssize_t>(target.text.size());
        if (close(file) != 0 || !written || rename(temporary.c_str(), target.path.c_str()) != 0) return 1;
    }
    return 0;
}

// Runs the command with its output thrown away; the wall time in seconds, or -1 on failure.
// An empty command runs `floor` in a process of its own.
std::function<int()> floor_body;
double run(const std::vector<std::string>& command) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0 && command.empty()) _exit(floor_body ? floor_body() : 127);
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? wall : -1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct form_file {
    std::string path;
    std::string declaration;
};

struct program {
    std::string label;
    std::vector<std::string> command;
    std::vector<double> changed, unchanged;
    int failures = 0;
};

std::string load_average() {
    char text[128] = "?";
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    if (file) {
        if (!std::fgets(text, sizeof text, file)) text[0] = 0;
        std::fclose(file);
    }
    std::string result = text;
    if (!result.empty() && result.back() == '\n') result.pop_back();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "generate_bench: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--size") o.size_mb = std::atof(value().c_str());
        else if (a == "--forms") o.forms = std::max(1, std::atoi(value().c_str()));
        else if (a == "--folders") o.folders = std::max(1, std::atoi(value().c_str()));
        else if (a == "--dialogs") o.dialogs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--runs") o.runs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--tool") o.tool = value();
        else if (a == "--baseline") o.baseline = value();
        else if (a == "--wine-tool") o.wine_tool = value();
        else if (a == "--wine-baseline") o.wine_baseline = value();
        else if (a == "--wine-floor") o.wine_floor = value();
        else if (a == "--templates") o.templates = value();
        else if (a == "--keep") o.keep = value();
        else {
            std::fprintf(stderr, "usage: generate_bench [--size MB] [--forms N] [--folders N] [--dialogs N] [--runs N] [--tool PATH] "
                                 "[--baseline PATH] [--wine-tool PATH.exe] [--wine-baseline PATH.exe] [--wine-floor PATH.exe] "
                                 "[--templates DIR] [--keep DIR]\n");
            return 2;
        }
    }
    if (o.tool.empty()) o.tool = folder_of_program() + "/formgen-cli";
    if (o.templates.empty()) o.templates = folder_of_program() + "/orvo_templates";

    std::string work = o.keep;
    if (work.empty()) {
        char folder[] = "/tmp/generate_bench.XXXXXX";
        if (!mkdtemp(folder)) return 1;
        work = folder;
    }
    const std::string project = work + "/project";
    mkdir(work.c_str(), 0755);
    mkdir(project.c_str(), 0755);

    // The project: script, resource header, project file, forms in their subfolders.
    bench::generated_script script;
    const char* dialog_prefix = "IDD_PAGE_";
    const char* form_prefix = "page";
    if (o.dialogs > 0) {
        script.script = bench::large_dialog_script(
            o.dialogs, static_cast<std::size_t>(o.size_mb * 1e6) / static_cast<std::size_t>(o.dialogs));
        script.dialogs = static_cast<std::size_t>(o.dialogs);
        dialog_prefix = "IDD_FORM_";
        form_prefix = "form";
    } else {
        script = bench::generate_dialog_script(static_cast<std::size_t>(o.size_mb * 1e6), bench::script_form::as_written);
    }
    bool written = write_file(project + "/app.rc", script.script) && write_file(project + "/resource.h", script.header) &&
                   write_file(project + "/app.vcproj", "<VisualStudioProject/>\n");
    std::vector<form_file> forms;
    for (int f = 0; f < o.forms; ++f) {
        const std::string folder = project + "/forms" + std::to_string(f % o.folders);
        mkdir(folder.c_str(), 0755);
        // Dialogs spread over the whole script.
        const std::size_t dialog = static_cast<std::size_t>(f) * script.dialogs / static_cast<std::size_t>(o.forms);
        const std::string path = folder + "/" + form_prefix + std::to_string(dialog) + "_form_resource.h";
        forms.push_back({path, "// " + std::string(dialog_prefix) + std::to_string(dialog) + "\n"});
    }
    const auto reset_forms = [&forms] {
        bool ok = true;
        for (const form_file& form : forms)
            ok = write_file(form.path, form.declaration) && write_file(form.path + ".hpp", "") && ok;
        return ok;
    };
    written = reset_forms() && written;
    if (!written) {
        std::fprintf(stderr, "generate_bench: cannot write the project into %s\n", work.c_str());
        return 1;
    }

    // The texts of a generation, for the floor: the native program's, read back once.
    std::vector<floor_target> targets;
    if (run({o.tool, "generate", project, "--templates", o.templates}) < 0) {
        std::fprintf(stderr, "generate_bench: %s failed on the project\n", o.tool.c_str());
        return 1;
    }
    for (const form_file& form : forms) {
        for (const std::string& path : {form.path, form.path + ".hpp"}) {
            floor_target target{path, std::string()};
            if (!read_file(path, target.text)) return 1;
            targets.push_back(std::move(target));
        }
    }
    if (!reset_forms()) return 1;
    const std::string wine_project = "Z:" + project;
    const std::string wine_templates = "Z:" + o.templates;
    // The Win32 floor's pack: the texts formgen-cli.exe writes (CR LF line ends), by Wine paths.
    const std::string pack = work + "/floor.pack";
    if (!o.wine_floor.empty()) {
        if (o.wine_tool.empty()) {
            std::fprintf(stderr, "generate_bench: --wine-floor needs --wine-tool, whose texts it writes\n");
            return 2;
        }
        if (run({"wine", o.wine_tool, "generate", wine_project, "--templates", wine_templates}) < 0) {
            std::fprintf(stderr, "generate_bench: %s failed on the project\n", o.wine_tool.c_str());
            return 1;
        }
        std::string bytes = "Z:" + project + "/app.rc\n";
        for (const floor_target& target : targets) {
            std::string text;
            if (!read_file(target.path, text)) return 1;
            bytes += "Z:" + target.path + "\n" + std::to_string(text.size()) + "\n" + text;
        }
        if (!write_file(pack, bytes) || !reset_forms()) return 1;
    }
    const std::string script_path = project + "/app.rc";
    floor_body = [&] { return floor_work(script_path, targets); };

    std::vector<program> programs;
    programs.push_back({"floor (native file work)", {}, {}, {}, 0});
    programs.push_back({"formgen-cli (native)", {o.tool, "generate", project, "--templates", o.templates}, {}, {}, 0});
    if (!o.baseline.empty())
        programs.push_back(
            {"formgen-cli (native, baseline)", {o.baseline, "generate", project, "--templates", o.templates}, {}, {}, 0});
    if (!o.wine_floor.empty())
        programs.push_back({"floor (Win32 file work, Wine)", {"wine", o.wine_floor, "Z:" + pack}, {}, {}, 0});
    if (!o.wine_tool.empty())
        programs.push_back({"formgen-cli.exe (Wine)",
                            {"wine", o.wine_tool, "generate", wine_project, "--templates", wine_templates}, {}, {}, 0});
    if (!o.wine_baseline.empty())
        programs.push_back({"formgen-cli.exe (Wine, baseline)",
                            {"wine", o.wine_baseline, "generate", wine_project, "--templates", wine_templates}, {}, {}, 0});
    if (!o.wine_tool.empty() || !o.wine_baseline.empty()) run({"wineserver", "-p"});  // a running server

    std::printf("generate_bench: %zu MB script, %zu dialogs, %d forms in %d folders, %d runs each; load average %s\n",
                script.script.size() / 1000000, script.dialogs, o.forms, o.folders, o.runs, load_average().c_str());
    for (int r = 0; r < o.runs; ++r) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            program& each = programs[(p + static_cast<std::size_t>(r)) % programs.size()];
            if (!reset_forms()) return 1;
            const double changed = run(each.command);
            const double unchanged = run(each.command);
            if (changed < 0 || unchanged < 0) {
                ++each.failures;
                continue;
            }
            each.changed.push_back(changed);
            each.unchanged.push_back(unchanged);
        }
    }
    const program& floor = programs.front();
    const bool has_floor = !floor.changed.empty();
    std::printf("  %-34s %12s %12s %14s %14s %10s %10s\n", "program", "changed s", "unchanged s", "changed ms/form",
                "unchanged ms/form", "x floor", "x floor");
    for (const program& p : programs) {
        if (p.changed.empty()) {
            std::printf("  %-34s failed\n", p.label.c_str());
            continue;
        }
        const double changed = median(p.changed), unchanged = median(p.unchanged);
        std::printf("  %-34s %12.3f %12.3f %14.3f %14.3f", p.label.c_str(), changed, unchanged, changed * 1e3 / o.forms,
                    unchanged * 1e3 / o.forms);
        if (has_floor)
            std::printf(" %9.2fx %9.2fx", changed / median(floor.changed), unchanged / median(floor.unchanged));
        std::printf("\n");
    }
    // The ratios: each baseline beside the program of the same platform.
    for (std::size_t p = 0; p + 1 < programs.size(); ++p) {
        const program& now = programs[p];
        const program& old = programs[p + 1];
        if (old.label.find("baseline") == std::string::npos || now.changed.empty() || old.changed.empty()) continue;
        std::printf("  %s: baseline / new = %.2fx changed, %.2fx unchanged\n", now.label.c_str(),
                    median(old.changed) / median(now.changed), median(old.unchanged) / median(now.unchanged));
    }
    // formgen-cli.exe beside the Win32 floor, both under Wine.
    const auto labelled = [&](const char* label) -> const program* {
        for (const program& p : programs)
            if (p.label == label && !p.changed.empty()) return &p;
        return nullptr;
    };
    const program* wine_floor = labelled("floor (Win32 file work, Wine)");
    const program* wine_now = labelled("formgen-cli.exe (Wine)");
    if (wine_floor && wine_now)
        std::printf("  formgen-cli.exe (Wine) / Win32 floor (Wine) = %.2fx changed, %.2fx unchanged\n",
                    median(wine_now->changed) / median(wine_floor->changed),
                    median(wine_now->unchanged) / median(wine_floor->unchanged));
    std::printf("load average at the end: %s\n", load_average().c_str());
    if (o.keep.empty()) {
        const std::string remove = "rm -rf '" + work + "'";
        if (std::system(remove.c_str()) != 0) std::fprintf(stderr, "generate_bench: %s left behind\n", work.c_str());
    }
    return 0;
}
