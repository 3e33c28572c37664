#include "formgen/cli/dump_command.hpp"

#include "formgen/cli/json_text.hpp"
#include "formgen/cli/project_defaults.hpp"
#include "formgen/codegen/form_model.hpp"
#include "formgen/project/form_sources.hpp"
#include "formgen/codegen/identifier_naming.hpp"
#include "formgen/file_system/file_system.hpp"
#include "formgen/rc_script/parser.hpp"
#include "formgen/rc_script/script_dialogs.hpp"

#include "formgen/file_system/text_encoding.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

#ifdef __linux__
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace formgen::cli {
namespace {

#ifdef __linux__
// A script file mapped into memory, read in place: no copy of its bytes, and no fresh pages to
// fill. Only a file whose text is its bytes as they stand (no byte-order mark, no carriage
// return) is read so; any other goes through fs::read_text.
//
// A mapped file cut short by another program would kill the reader with SIGBUS at the first
// page past its new end, and one written over would change the names under it. A read lease
// keeps it whole: a program that opens the file to write or truncates it waits until the
// lease is given up. It waits for nothing long: at the lease's break signal (SIGIO) the
// mapping becomes a copy in this process's own memory, which neither a truncation nor a write
// reaches, and the lease is given up. A file already open for writing gets no lease and is read through
// fs::read_text, as is any file while another is mapped.
class mapped_script {
public:
    // Null when the file cannot be read so.
    static std::shared_ptr<const mapped_script> open(const std::string& path) {
        std::shared_ptr<mapped_script> mapped(new mapped_script);
        return mapped->map(path) ? mapped : nullptr;
    }

    ~mapped_script() {
        if (active_) {
            if (leased_) ::fcntl(file_, F_SETLEASE, F_UNLCK);
            // No break signal comes for this file any more; one already come is let finish.
            current.store(nullptr);
            while (handlers_running.load() != 0) std::this_thread::yield();
            ::sigaction(SIGIO, &old_sigio_, nullptr);
            taken.store(false);
        }
        if (bytes_ != nullptr) ::munmap(bytes_, size_);
        if (file_ >= 0) ::close(file_);
    }
    mapped_script(const mapped_script&) = delete;
    mapped_script& operator=(const mapped_script&) = delete;

    std::string_view text() const { return {bytes_, size_}; }

private:
    mapped_script() = default;

    bool map(const std::string& path) {
        file_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (file_ < 0) return false;
        struct stat info {};
        if (::fstat(file_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return false;
        // One mapped file at a time: the signal handler knows one.
        if (taken.exchange(true)) return false;
        struct sigaction on_break {};
        on_break.sa_handler = &lease_broken;
        on_break.sa_flags = SA_RESTART;
        sigemptyset(&on_break.sa_mask);
        if (::sigaction(SIGIO, &on_break, &old_sigio_) != 0) {
            taken.store(false);
            return false;
        }
        active_ = true;
        current.store(this);
        if (::fcntl(file_, F_SETLEASE, F_RDLCK) != 0) return false;
        leased_ = true;
        // The size again under the lease: the file may have changed before it was taken.
        if (::fstat(file_, &info) != 0 || info.st_size <= 0) return false;
        void* const mapping =
            ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, file_, 0);
        if (mapping == MAP_FAILED) return false;
        bytes_ = static_cast<char*>(mapping);
        size_ = static_cast<std::size_t>(info.st_size);
        if (fs::detect_encoding(std::string(bytes_, std::min<std::size_t>(size_, 4))) != fs::text_encoding::eight_bit)
            return false;
        return std::memchr(bytes_, '\r', size_) == nullptr;
    }

    // SIGIO: another program opens the file to write or truncates it. The mapping is replaced
    // by a copy of its bytes in memory of this process's own (a truncation takes even a
    // private mapping's own copies of pages away), in one step that other threads reading it
    // do not notice; then the lease is given up and the other program goes on. Without the
    // memory for a copy, the lease stays until the reading is done.
    static void lease_broken(int) {
        const int saved_errno = errno;
        handlers_running.fetch_add(1);
        mapped_script* const mapped = current.load();
        if (mapped != nullptr && mapped->leased_ && mapped->bytes_ != nullptr) {
            void* const copy = ::mmap(nullptr, mapped->size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (copy != MAP_FAILED) {
                std::memcpy(copy, mapped->bytes_, mapped->size_);
                ::mprotect(copy, mapped->size_, PROT_READ);
                if (::mremap(copy, mapped->size_, mapped->size_, MREMAP_MAYMOVE | MREMAP_FIXED, mapped->bytes_) !=
                    MAP_FAILED) {
                    ::fcntl(mapped->file_, F_SETLEASE, F_UNLCK);
                    mapped->leased_ = false;
                } else {
                    ::munmap(copy, mapped->size_);
                }
            }
        }
        handlers_running.fetch_sub(1);
        errno = saved_errno;
    }

    static inline std::atomic<bool> taken{false};
    static inline std::atomic<mapped_script*> current{nullptr};
    static inline std::atomic<int> handlers_running{0};

    int file_ = -1;
    bool active_ = false;                 // the handler is set, and current
    volatile std::sig_atomic_t leased_ = false;
    struct sigaction old_sigio_ {};
    char* bytes_ = nullptr;
    std::size_t size_ = 0;
};
#endif

// The script of a file as fs::read_text reads it; false, with `script` untouched, when the
// file cannot be read.
bool read_script(const std::string& path, std::unique_ptr<script_dialogs>& script) {
#ifdef __linux__
    if (std::shared_ptr<const mapped_script> mapped = mapped_script::open(path)) {
        const std::string_view text = mapped->text();
        script = std::make_unique<script_dialogs>(text, std::move(mapped));
        return true;
    }
#endif
    std::string text;
    if (!fs::read_text(path, text)) return false;
    script = std::make_unique<script_dialogs>(std::move(text));
    return true;
}

void write_line(buffered_output& lines, const std::string* form, const std::string& dialog, const resource_key& item,
                const control_entry& control) {
    lines.text(R"({"dialog": )");
    lines.json_string(dialog);
    if (form) {
        lines.text(R"(, "form": )");
        lines.json_string(*form);
    }
    lines.text(R"(, "identifier": )");
    lines.json_string(item.name);
    lines.text(R"(, "kind": )");
    lines.json_string(item.type);
    lines.text(R"(, "class": )");
    lines.json_string(control.control_class);
    lines.text(R"(, "member": )");
    lines.json_string(control.member);
    lines.text(R"(, "id_expression": )");
    lines.json_string(control.id_expression);
    lines.text("}\n");
}

// Text that grows as it is written: room for a line is asked before it is written.
class growing_text {
public:
    char* room(std::size_t size) {
        if (capacity_ - used_ < size) {
            const std::size_t capacity = std::max(capacity_ * 2, used_ + size);
            std::unique_ptr<char[]> bytes(new char[capacity]);
            if (used_ != 0) std::memcpy(bytes.get(), bytes_.get(), used_);
            bytes_ = std::move(bytes);
            capacity_ = capacity;
        }
        return bytes_.get() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.get()); }
    void clear() { used_ = 0; }
    std::string_view text() const { return {bytes_.get(), used_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

// The output buffer's room for one line, or, for a line longer than the buffer's spare end,
// a text of its own that goes to the buffer as a whole.
class output_room {
public:
    explicit output_room(buffered_output& lines) : lines_(lines) {}
    char* room(std::size_t size) {
        long_line_ = size > buffered_output::spare;
        if (!long_line_) return lines_.room();
        long_.clear();
        return long_.room(size);
    }
    void commit(const char* end) {
        if (!long_line_) {
            lines_.commit(end);
            return;
        }
        long_.commit(end);
        lines_.text(long_.text());
    }

private:
    buffered_output& lines_;
    growing_text long_;
    bool long_line_ = false;
};

// The dump's lines of dialogs, each written in one piece from the generator's names
// (dialog_naming) and the reader's views. What a line holds but its identifier and member
// is made once and copied: the start of the line as far as the identifier once per dialog,
// and per kind what stands between the identifier and the member (or, for a statement
// without member, the rest of the line).
class dialog_lines {
public:
    explicit dialog_lines(const script_dialogs& script)
        : naming_(script), with_member_(script.kind_count()), without_member_(script.kind_count()) {}

    // `text` gives room for a line (room(size)) and takes its end (commit(end)).
    template <class Text>
    void write(const script_dialog& dialog, Text& text) {
        const std::vector<statement_names>& names = naming_.name(dialog);
        // The start of each line of the dialog, as far as its identifier.
        start_.assign(R"({"dialog": )");
        start_.resize(start_.size() + json_string_bound(dialog.name()));
        start_.resize(static_cast<std::size_t>(put_json_string(&start_[11], dialog.name()) - start_.data()));
        start_.append(R"(, "identifier": )");
        for (std::size_t i = 0; i < names.size(); ++i) {
            const statement_names& named = names[i];
            const dialog_statement statement = dialog[i];
            const std::uint32_t kind = dialog.kind_number(i);
            const bool has_member = !named.member.empty();
            const std::string& middle = has_member ? with_member(kind, statement.kind, named.control_class)
                                                   : without_member(kind, statement.kind);
            constexpr std::size_t literals = 24;   // ", "id_expression": ", the quotes and "}\n"
            const std::size_t bound = start_.size() + json_string_bound(statement.identifier) + middle.size() +
                                      literals + named.member.size() + json_string_bound(named.id_expression);
            char* at = text.room(bound);
            at = put_text(at, start_);
            char* const identifier = at;
            at = put_json_string(at, statement.identifier);
            const std::size_t identifier_size = static_cast<std::size_t>(at - identifier);
            at = put_text(at, middle);
            if (has_member) {
                // A member is letters, digits and underscores: nothing in it is escaped.
                at = put_text(at, named.member);
                at = put_text(at, R"(", "id_expression": )");
                // Mostly the identifier itself, written just before.
                if (named.id_expression.data() == statement.identifier.data() &&
                    named.id_expression.size() == statement.identifier.size()) {
                    std::memcpy(at, identifier, identifier_size);
                    at += identifier_size;
                } else {
                    at = put_json_string(at, named.id_expression);
                }
                at = put_text(at, "}\n");
            }
            text.commit(at);
        }
    }

private:
    // , "kind": KIND, "class": CLASS, "member": "   (the member and the rest follow)
    const std::string& with_member(std::uint32_t number, std::string_view kind, const char* control_class) {
        std::string& made = with_member_[number];
        if (made.empty()) {
            made = R"(, "kind": )";
            append_json_string(made, std::string(kind));
            made += R"(, "class": )";
            append_json_string(made, control_class);
            made += R"(, "member": ")";
        }
        return made;
    }
    // , "kind": KIND, "class": "", "member": "", "id_expression": ""}
    const std::string& without_member(std::uint32_t number, std::string_view kind) {
        std::string& made = without_member_[number];
        if (made.empty()) {
            made = R"(, "kind": )";
            append_json_string(made, std::string(kind));
            made += R"(, "class": "", "member": "", "id_expression": ""})";
            made += '\n';
        }
        return made;
    }

    dialog_naming naming_;
    std::vector<std::string> with_member_;      // per kind number; empty until made
    std::vector<std::string> without_member_;   // per kind number; empty until made
    std::string start_;
};

// Writes the lines of every dialog of the script, in the script's dialog order, straight
// into the output buffer. (A second thread that made every other run of lines was slower on
// a loaded machine: its hand-offs and its own copies cost more than the lines.)
void write_dialog_lines(const script_dialogs& script, buffered_output& lines) {
    dialog_lines writer(script);
    output_room room(lines);
    for (const script_dialog& dialog : script.dialogs()) writer.write(dialog, room);
}

// Why a file could not be read, as far as the file system tells.
std::string why_unreadable(const std::string& path) {
    const std::string absolute = generic_absolute(path);
    if (!fs::exists(absolute)) return "cannot read the file: no such file";
    if (fs::is_folder(absolute)) return "cannot read the file: it is a folder";
    return "cannot read the file: it is held by another program or not readable";
}

// The names the code generated for the forms of `folder` holds: the script read with the files
// it includes and the values its headers give, each dialog once per form that declares it
// (with the form's class name), a dialog no form declares once with the form "".
int dump_as_generated(const std::string& script_path, const std::string& folder, std::ostream& out,
                      std::ostream& err) {
    const bool is_folder = fs::is_folder(folder);
    // The headers are found as generation finds them: beside their includer, then in the folder.
    loaded_script script;
    if (!load_script(generic_absolute(script_path), script,
                     is_folder ? std::vector<std::string>{generic_absolute(folder)} : std::vector<std::string>())) {
        err << script_path << ": error: " << why_unreadable(script_path) << '\n';
        return exit_failure;
    }
    if (!is_folder) {
        err << folder << ": error: " << (fs::exists(folder) ? "not a folder" : "no such folder") << '\n';
        return exit_failure;
    }
    const std::vector<form_source> sources = find_form_sources(generic_absolute(folder));
    const event_table events = read_event_table(locate_template_folder(program_folder()) + "/events.orvo.hpp");
    const resource_index index = parse_resource_text(script.text);
    buffered_output lines(out);
    for (const auto& [resource, items] : index) {
        if (resource.type != "dialog") continue;
        std::vector<std::string> form_classes;
        for (const form_source& source : sources)
            if (source.dialog_id == resource.name) form_classes.push_back(form_class_for(source.form_file, script));
        // In name order: listing orders differ between file systems.
        std::sort(form_classes.begin(), form_classes.end());
        if (form_classes.empty()) form_classes.emplace_back();
        for (const std::string& form_class : form_classes) {
            std::vector<control_entry> controls;
            std::string problem;   // a generation problem; the names are shown all the same
            name_form_controls(form_class, script, items, events, controls, problem);
            for (std::size_t i = 0; i < items.size(); ++i) write_line(lines, &form_class, resource.name, items[i], controls[i]);
        }
    }
    lines.flush();
    out.flush();
    return out ? exit_success : exit_failure;
}

}  // namespace

int run_dump(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::string forms_folder;
    bool with_forms = false;
    bool options_ended = false;
    for (std::size_t a = 0; a < arguments.size(); ++a) {
        const std::string& argument = arguments[a];
        if (!options_ended && argument == "--") {
            options_ended = true;
        } else if (!options_ended && argument == "--forms") {
            if (a + 1 == arguments.size()) {
                err << "formgen-cli: error: --forms needs a value\n";
                return exit_usage;
            }
            with_forms = true;
            forms_folder = arguments[++a];
        } else if (!options_ended && argument.size() > 1 && argument[0] == '-') {
            err << "formgen-cli: error: unknown option \"" << argument << "\"\n";
            return exit_usage;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 1) {
        err << "formgen-cli: error: " << (files.empty() ? "no FILE.rc given" : "one FILE.rc only") << '\n';
        return exit_usage;
    }
    if (with_forms) return dump_as_generated(files[0], forms_folder, out, err);

    // Read first, so that an unreadable file is told apart from an empty script.
    std::unique_ptr<script_dialogs> read;
    if (!read_script(files[0], read)) {
        err << files[0] << ": error: " << why_unreadable(files[0]) << '\n';
        return exit_failure;
    }
    const script_dialogs& script = *read;
    buffered_output lines(out);
    write_dialog_lines(script, lines);
    lines.flush();
    out.flush();
    return out ? exit_success : exit_failure;
}

}  // namespace formgen::cli
