#include "formgen/codegen/identifier_naming.hpp"

#include "formgen/codegen/control_kinds.hpp"
#include "formgen/codegen/reserved_names.hpp"
#include "formgen/codegen/name_table.hpp"
#include "formgen/rc_script/char_classes.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace formgen {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_identifier_char(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || is_upper(c) || c == '_';
}
bool is_identifier(std::string_view text) {
    if (text.empty() || is_digit(text[0])) return false;
    for (const char c : text)
        if (!is_identifier_char(c)) return false;
    return true;
}

// member_name_for into `name` (its buffer reused), with detail::name_hash(name) in `hash`;
// false, with `name` empty, for no member. One pass over the identifier checks it, lower-cases
// it and hashes the name.
bool member_name_into(std::string_view identifier, std::string& name, std::uint64_t& hash) {
    name.clear();
    if (identifier.empty() || is_digit(identifier[0])) return false;
    std::size_t start = 0;
    if (identifier.size() > 2 && identifier[0] == 'I' && identifier[1] == 'D') {
        // IDC_LIST1, IDD_ABOUT: drop the four-character prefix; IDOK, ID_FILE_EXIT: drop "ID".
        // (The prefix is letters and an underscore: what the loop below checks is the rest.)
        start = is_upper(identifier[2]) && identifier.size() > 3 && identifier[3] == '_' ? 4 : 2;
    }
    if (start == identifier.size()) return false;
    const bool underscore = is_digit(identifier[start]);
    name.resize(underscore + identifier.size() - start);
    char* out = &name[0];
    std::uint64_t h = detail::empty_name_hash;
    if (underscore) {
        *out++ = '_';
        h = detail::name_hash_step(h, '_');
    }
    for (std::size_t i = start; i < identifier.size(); ++i) {
        const char c = identifier[i];
        if (!is_identifier_char(c)) {
            name.clear();
            return false;
        }
        const char lower = chars::lower(c);
        *out++ = lower;
        h = detail::name_hash_step(h, lower);
    }
    hash = h;
    if (is_reserved_name(name, hash)) {
        name += '_';
        hash = detail::name_hash("_", hash);
    }
    return true;
}

bool member_name_into(std::string_view identifier, std::string& name) {
    std::uint64_t hash = 0;
    return member_name_into(identifier, name, hash);
}

struct id_value {
    const char* identifier;
    const char* expression;
};

// Dialog command identifiers of <winuser.h>; a project's resource header does not define them.
constexpr id_value platform_ids[] = {
    {"IDOK", "1"},       {"IDCANCEL", "2"},    {"IDABORT", "3"},     {"IDRETRY", "4"},
    {"IDIGNORE", "5"},   {"IDYES", "6"},       {"IDNO", "7"},        {"IDCLOSE", "8"},
    {"IDHELP", "9"},     {"IDTRYAGAIN", "10"}, {"IDCONTINUE", "11"}, {"IDTIMEOUT", "32000"},
};

// The class of a statement's member, or "" for a statement that gets no member at all;
// `class_of()` gives control_class_name of the statement's kind.
template <class ClassOf>
const char* member_class(std::string_view identifier, std::string_view kind, ClassOf class_of) {
    if (identifier == "IDC_STATIC") return "";
    if (kind.empty() || identifier.empty()) return "";
    if (is_digit(identifier[0])) return "";
    return class_of();
}

// The entry of platform_ids for the identifier, or null. Names of the IDC_ and IDD_ kind, most
// of a dialog's, are none of them.
const id_value* platform_id(std::string_view identifier) {
    if (identifier.size() < 4 || identifier[0] != 'I' || identifier[1] != 'D' || identifier[3] == '_') return nullptr;
    for (const id_value& entry : platform_ids)
        if (identifier == entry.identifier) return &entry;
    return nullptr;
}

// The names declared in a form class: the class's own, and each member's with its tag type
// (member + "_"). Held as views with a flag for the tag's "_", in an open-addressing table
// at most half full. One table serves one dialog after another: start() empties it by
// counting up a generation instead of clearing its slots.
class declared_names {
 public:
    // Empty, with room for `members` members (or the class's name).
    void start(std::size_t members) {
        std::size_t size = 16;
        while (size < members * 4) size *= 2;
        if (size > slots_.size() || ++generation_ == 0) {
            slots_.assign(std::max(size, slots_.size()), slot{});
            generation_ = 1;
        }
        // Slots past the first `size` hold only older generations' names.
        mask_ = size - 1;
    }

    // Whether neither `name` nor `name` + "_" is declared; `hash` is detail::name_hash(name).
    bool is_free(std::string_view name) const { return is_free(name, detail::name_hash(name)); }
    bool is_free(std::string_view name, std::uint64_t hash) const {
        return !contains(name, false, hash) && !contains(name, true, detail::name_hash("_", hash));
    }

    // `name` alone, or as a member: `name` and `name` + "_". The view must stay valid.
    void add(std::string_view name, bool with_tag) { add(name, with_tag, detail::name_hash(name)); }
    void add(std::string_view name, bool with_tag, std::uint64_t hash) {
        put(name, false, hash);
        if (with_tag) put(name, true, detail::name_hash("_", hash));
    }

 private:
    struct slot {
        std::string_view base;
        std::uint64_t hash = 0;
        std::uint32_t generation = 0;   // in use when it is the table's
        bool tag = false;               // the name is base + "_"
    };

    // Whether a + (a_tag ? "_" : "") equals b + (b_tag ? "_" : "").
    static bool same(std::string_view a, bool a_tag, std::string_view b, bool b_tag) {
        if (a.size() + a_tag != b.size() + b_tag) return false;
        if (a_tag == b_tag) return a == b;
        if (a_tag) std::swap(a, b);   // now a = b + "_"
        return a.back() == '_' && a.compare(0, b.size(), b) == 0;
    }

    bool used(const slot& s) const { return s.generation == generation_; }
    std::size_t find(std::string_view base, bool tag, std::uint64_t hash) const {
        std::size_t i = static_cast<std::size_t>(hash) & mask_;
        while (used(slots_[i]) && !(slots_[i].hash == hash && same(slots_[i].base, slots_[i].tag, base, tag)))
            i = (i + 1) & mask_;
        return i;
    }
    bool contains(std::string_view base, bool tag, std::uint64_t hash) const {
        return used(slots_[find(base, tag, hash)]);
    }
    void put(std::string_view base, bool tag, std::uint64_t hash) {
        slot& s = slots_[find(base, tag, hash)];
        if (!used(s)) s = slot{base, hash, generation_, tag};
    }

    std::vector<slot> slots_;
    std::size_t mask_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace

bool is_cpp_identifier(const std::string& text) { return is_identifier(text); }

std::string member_name_for(const std::string& identifier) {
    std::string name;
    member_name_into(identifier, name);
    return name;
}

std::string id_expression_for(const std::string& identifier) {
    const id_value* entry = platform_id(identifier);
    return entry ? entry->expression : identifier;
}

bool is_platform_id(const std::string& identifier) { return platform_id(identifier) != nullptr; }

std::string form_class_name(const std::string& form_name, const std::function<bool(const std::string&)>& is_macro) {
    const auto taken = [&is_macro](const std::string& name) {
        return is_reserved_form_class(name) || (is_macro && is_macro(name));
    };
    if (is_cpp_identifier(form_name) && !taken(form_name)) return form_name;
    // Every byte that cannot be part of an identifier becomes an underscore, runs of them one.
    std::string name;
    for (char c : form_name) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool keep = u < 0x80 && (std::isalnum(u) || c == '_');
        if (keep)
            name += c;
        else if (name.empty() || name.back() != '_')
            name += '_';
    }
    // A name that would begin with a digit or an underscore (reserved at namespace scope, where
    // the class is brought out) gets a word in front; a taken one a word behind, until it is
    // free (a header may define IDD_X and IDD_X_form alike).
    if (name.empty() || name[0] == '_' || std::isdigit(static_cast<unsigned char>(name[0])))
        name.insert(0, name.empty() || name[0] == '_' ? "form" : "form_");
    while (taken(name)) name += "_form";
    return name;
}

bool is_reserved_form_class(const std::string& name) {
    // The namespaces and the base class the generated code names, besides the member names.
    static const char* const library_names[] = {"orvo", "ctrl", "ev", "form", "form_func", "types",
                                                "detail", "handle_events"};
    for (const char* library_name : library_names)
        if (name == library_name) return true;
    return is_reserved_name(name) || is_platform_function_macro(name);
}

std::vector<control_entry> name_dialog_controls(const std::vector<resource_key>& statements,
                                                const std::string& form_name) {
    naming_context context;
    context.form_class = form_name;
    return name_dialog_controls(statements, context);
}

namespace {

// Where name_statements puts the names of statement i: `member(i, name)` keeps a copy of the
// member's name and gives a view of it that stays valid while the dialog is named, `rest(i,
// class, id_expression)` the rest of the entry. Statements that get no member are left as
// reset(count) made them.
class control_entries {
 public:
    explicit control_entries(std::vector<control_entry>& entries) : entries_(entries) {}
    void reset(std::size_t count) {
        entries_.resize(count);
        for (control_entry& entry : entries_) {
            entry.member.clear();
            entry.control_class.clear();
            entry.id_expression.clear();
        }
    }
    // The view lies in the entry's string, which stays where it is: the list is not resized
    // while the dialog is named.
    std::string_view member(std::size_t i, std::string_view name) {
        entries_[i].member.assign(name.data(), name.size());
        return entries_[i].member;
    }
    void rest(std::size_t i, const char* control_class, std::string_view id_expression) {
        entries_[i].control_class = control_class;
        entries_[i].id_expression.assign(id_expression.data(), id_expression.size());
    }

 private:
    std::vector<control_entry>& entries_;
};

// Names the `count` statements that `statement(i)` gives as (identifier, kind) views into
// `entries` (as control_entries does). `class_of(i, kind)` is control_class_name(kind) for
// statement i. `taken` is any table: it is emptied first.
template <class Statement, class ClassOf, class Entries>
void name_statements(std::size_t count, Statement statement, ClassOf class_of, const naming_context& context,
                     Entries& entries, declared_names& taken) {
    entries.reset(count);
    // Every name declared in the form class so far: members and their tag types, viewed where
    // `entries` keeps them.
    taken.start(count + 1);
    if (!context.form_class.empty()) taken.add(context.form_class, false);
    std::unordered_map<std::string, int> next_suffix;   // per base name: the first suffix not yet tried
    std::string base;
    std::string name;
    for (std::size_t i = 0; i < count; ++i) {
        const std::pair<std::string_view, std::string_view> item = statement(i);
        const std::string_view identifier = item.first;
        const char* control_class =
            member_class(identifier, item.second, [&class_of, i, &item] { return class_of(i, item.second); });
        if (*control_class == '\0') continue;
        const statement_facts* facts = i < context.facts.size() ? &context.facts[i] : nullptr;
        // An identifier whose value is that of IDC_STATIC names no one control.
        if (facts && facts->static_id) continue;
        std::uint64_t hash = 0;   // of the member's name, once it is known
        if (!member_name_into(identifier, base, hash)) continue;
        if (!context.reserved.empty() && context.reserved.count(base) != 0) {
            base += '_';
            hash = detail::name_hash("_", hash);
        }
        std::string_view member;
        if (taken.is_free(base, hash)) {
            member = entries.member(i, base);
        } else {
            // Start after the suffixes this base has used already: many statements with one
            // identifier would otherwise try every earlier suffix again (quadratic).
            int& suffix = next_suffix.emplace(base, 2).first->second;
            do name = base + "_" + std::to_string(suffix++);
            while (!taken.is_free(name, hash = detail::name_hash(name)));
            member = entries.member(i, name);
        }
        if (facts && facts->has_value)
            entries.rest(i, control_class, facts->value);
        else if (const id_value* platform = platform_id(identifier))
            entries.rest(i, control_class, platform->expression);
        else
            entries.rest(i, control_class, identifier);
        taken.add(member, true, hash);
    }
}

}  // namespace

std::vector<control_entry> name_dialog_controls(const std::vector<resource_key>& statements,
                                                const naming_context& context) {
    std::vector<control_entry> entries;
    control_entries into(entries);
    declared_names taken;
    name_statements(
        statements.size(),
        [&statements](std::size_t i) {
            return std::pair<std::string_view, std::string_view>(statements[i].name, statements[i].type);
        },
        [](std::size_t, std::string_view kind) { return control_class_name(kind); }, context, into, taken);
    return entries;
}

// The names of one statement of the dialog being named, kept where `names_` holds them.
struct dialog_naming::held_names {
    dialog_naming& owner;
    void reset(std::size_t count) {
        owner.names_.assign(count, statement_names{});
        owner.used_ = 0;
    }
    // Into `members_`, which reset() by name() made long enough for every member of the
    // dialog: it is not moved while the dialog is named.
    std::string_view member(std::size_t i, std::string_view name) {
        char* const at = owner.members_.get() + owner.used_;
        std::memcpy(at, name.data(), name.size());
        owner.used_ += name.size();
        owner.names_[i].member = std::string_view(at, name.size());
        return owner.names_[i].member;
    }
    void rest(std::size_t i, const char* control_class, std::string_view id_expression) {
        owner.names_[i].control_class = control_class;
        owner.names_[i].id_expression = id_expression;
    }
};

class dialog_naming::taken_names : public declared_names {};

dialog_naming::dialog_naming(const script_dialogs& script)
    : classes_(script.kind_count(), nullptr), taken_(std::make_unique<taken_names>()) {}
dialog_naming::~dialog_naming() = default;

const std::vector<statement_names>& dialog_naming::name(const script_dialog& dialog) {
    static const naming_context no_context;
    // A member is the identifier lower-cased, less its prefix, with at most a "_" in front and
    // "_" and a suffix number behind: room for the longest of each, for every statement.
    std::size_t room = 0;
    for (const dialog_statement statement : dialog) room += statement.identifier.size() + 16;
    if (room > members_size_) {
        members_size_ = std::max(room, 2 * members_size_);
        members_.reset(new char[members_size_]);
    }
    held_names into{*this};
    name_statements(
        dialog.size(),
        [&dialog](std::size_t i) {
            const dialog_statement statement = dialog[i];
            return std::pair<std::string_view, std::string_view>(statement.identifier, statement.kind);
        },
        [&dialog, this](std::size_t i, std::string_view kind) {
            const char*& known = classes_[dialog.kind_number(i)];
            if (known == nullptr) known = control_class_name(kind);
            return known;
        },
        no_context, into, *taken_);
    return names_;
}

}  // namespace formgen
