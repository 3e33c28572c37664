// The parser over the lines of the normalising walk (script_lines.hpp). It is no full grammar
// of resource scripts: it keeps the dialogs and, for the statements inside their blocks, the
// identifier and the kind, and ignores positions, sizes, captions and the lines between a
// resource header and its BEGIN.
#include "formgen/rc_script/script_dialogs.hpp"

#include "formgen/rc_script/char_classes.hpp"
#include "formgen/rc_script/script_lines.hpp"
#include "formgen/rc_script/text_views.hpp"
#include "formgen/rc_script/word_reader.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace formgen {

namespace {

using views::equals_lower;

// Statement keywords the reader knows, lower case. Their kind texts are these literals, so
// that a statement of a known kind stores no text of its own.
struct keyword_entry {
    std::string_view kind;
    bool identifier_first;  // COMBOBOX, EDITTEXT, LISTBOX, SCROLLBAR: no text operand
};

constexpr keyword_entry keywords[] = {
    {"auto3state", false},    {"autocheckbox", false}, {"autoradiobutton", false}, {"checkbox", false},
    {"combobox", true},       {"control", false},      {"ctext", false},           {"defpushbutton", false},
    {"edittext", true},       {"groupbox", false},     {"icon", false},            {"listbox", true},
    {"ltext", false},         {"pushbox", false},      {"pushbutton", false},      {"radiobutton", false},
    {"rtext", false},         {"scrollbar", true},     {"state3", false},          {"menuitem", false},
    {"popup", false},         {"dialog", false},
};

enum keyword_index : int {
    k_auto3state, k_autocheckbox, k_autoradiobutton, k_checkbox, k_combobox, k_control, k_ctext,
    k_defpushbutton, k_edittext, k_groupbox, k_icon, k_listbox, k_ltext, k_pushbox, k_pushbutton,
    k_radiobutton, k_rtext, k_scrollbar, k_state3, k_menuitem, k_popup, k_dialog, k_none
};

// Whether the word, of `size` letters, is keyword k (of as many).
template <std::size_t size>
keyword_index is_keyword(std::string_view w, keyword_index k) {
    return std::memcmp(w.data(), keywords[k].kind.data(), size) == 0 ? k : k_none;
}

// The keyword of a lower-case word, by its length and first letter: at most two comparisons,
// each of a length the compiler knows.
keyword_index find_keyword(std::string_view w) {
    if (w.empty()) return k_none;
    switch (w.size()) {
    case 4: return is_keyword<4>(w, k_icon);
    case 5:
        switch (w[0]) {
        case 'c': return is_keyword<5>(w, k_ctext);
        case 'l': return is_keyword<5>(w, k_ltext);
        case 'r': return is_keyword<5>(w, k_rtext);
        case 'p': return is_keyword<5>(w, k_popup);
        }
        return k_none;
    case 6: return w[0] == 's' ? is_keyword<6>(w, k_state3) : is_keyword<6>(w, k_dialog);
    case 7:
        switch (w[0]) {
        case 'c': return is_keyword<7>(w, k_control);
        case 'l': return is_keyword<7>(w, k_listbox);
        case 'p': return is_keyword<7>(w, k_pushbox);
        }
        return k_none;
    case 8:
        switch (w[0]) {
        case 'c': {
            const keyword_index k = is_keyword<8>(w, k_checkbox);
            return k != k_none ? k : is_keyword<8>(w, k_combobox);
        }
        case 'e': return is_keyword<8>(w, k_edittext);
        case 'g': return is_keyword<8>(w, k_groupbox);
        case 'm': return is_keyword<8>(w, k_menuitem);
        }
        return k_none;
    case 9: return is_keyword<9>(w, k_scrollbar);
    case 10: return w[0] == 'a' ? is_keyword<10>(w, k_auto3state) : is_keyword<10>(w, k_pushbutton);
    case 11: return is_keyword<11>(w, k_radiobutton);
    case 12: return is_keyword<12>(w, k_autocheckbox);
    case 13: return is_keyword<13>(w, k_defpushbutton);
    case 15: return is_keyword<15>(w, k_autoradiobutton);
    default: return k_none;
    }
}

// Stable storage for texts that do not lie in the script: identifiers of statements that were
// joined from several lines, and kind texts, each kind stored once.
class text_store {
public:
    std::string_view copy(std::string_view text) {
        if (text.empty()) return {};
        if (text.size() > left_) {
            const std::size_t size = std::max(text.size(), block_size);
            blocks_.push_back(std::make_unique<char[]>(size));
            next_ = blocks_.back().get();
            left_ = size;
        }
        std::memcpy(next_, text.data(), text.size());
        const std::string_view stored(next_, text.size());
        next_ += text.size();
        left_ -= text.size();
        return stored;
    }

    // The number of a kind text in kinds(); the known keywords come first, in the order of
    // keyword_index.
    std::uint32_t kind(std::string_view text) {
        const auto found = kind_numbers_.find(text);
        if (found != kind_numbers_.end()) return found->second;
        const std::string_view stored = copy(text);
        const auto number = static_cast<std::uint32_t>(kinds_.size());
        kinds_.push_back(stored);
        kind_numbers_.emplace(stored, number);
        return number;
    }

    text_store() {
        for (const keyword_entry& entry : keywords) {
            kind_numbers_.emplace(entry.kind, static_cast<std::uint32_t>(kinds_.size()));
            kinds_.push_back(entry.kind);
        }
    }

    const std::vector<std::string_view>& kinds() const { return kinds_; }

private:
    static constexpr std::size_t block_size = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::vector<std::string_view> kinds_;
    std::unordered_map<std::string_view, std::uint32_t> kind_numbers_;
};

// One definition of a dialog, in file order: a header, or a statement of kind "dialog".
struct definition {
    std::string_view name;
    std::uint32_t first;  // its statements are statements[first, first + count)
    std::uint32_t count;
};

constexpr std::size_t no_definition = static_cast<std::size_t>(-1);

}  // namespace

struct script_dialogs::storage {
    std::string text;
    std::shared_ptr<const void> keeper;   // what holds the text when `text` does not
    text_store store;
    std::vector<detail::packed_statement> statements;
};

namespace {

// Reads the lines of the walk. Only dialogs and their statements are kept: nothing else reads
// them. Menus, popups, accelerators, DESIGNINFO and the placeholder blocks are still followed
// through, because they decide which lines belong to which block.
//
// Blocks: only the outermost open block can collect statements (a header opens a block only
// when none is open; popups and placeholders open blocks that collect nothing), so the open
// blocks are a depth and whether the outermost one is a dialog.
class dialog_parser {
public:
    dialog_parser(text_store& store, std::vector<detail::packed_statement>& statements) : store_(store), statements_(statements) {}

    std::vector<definition>& definitions() { return definitions_; }
    // A block is open, or a header still waits for the BEGIN of its block.
    bool inside_block() const { return depth_ != 0 || expecting_begin_; }

    void line(std::string_view text, bool in_text) {
        if (expecting_begin_) {
            // Skips a dialog's STYLE, CAPTION, FONT and anything else up to its BEGIN.
            if (equals_lower(text, "begin")) expecting_begin_ = false;
        } else if (depth_ != 0) {
            if (equals_lower(text, "begin")) {
                ++depth_;  // a block the parser does not understand: its items are dropped
            } else if (equals_lower(text, "end")) {
                if (--depth_ == 0) {
                    in_design_info_ = false;
                    collecting_ = no_definition;
                }
            } else if (!in_design_info_) {
                item(text, in_text);
            }
        } else {
            header(text, in_text);
        }
    }

private:
    std::string_view stable(std::string_view text, bool in_text) { return in_text ? text : store_.copy(text); }

    // Sets the dialog of that name to no statements, as a header or a statement of kind
    // "dialog" does: a new definition, which is the one that counts unless a later one follows.
    std::size_t define(std::string_view name) {
        definitions_.push_back({name, static_cast<std::uint32_t>(statements_.size()), 0});
        return definitions_.size() - 1;
    }

    // NAME TYPE ...: a resource header, or whatever else stands outside a block (the lines of
    // string tables, version blocks and text includes, a stray BEGIN or END).
    void header(std::string_view text, bool in_text) {
        word_reader words(text, word_reader::commas::are_text);
        std::string_view name;
        std::string_view type;
        words.word(name);
        words.word(type);
        // A line that starts with quoted text is the text of a string table or a text include
        // ("Launch dialog box..."): it names no resource and opens no block.
        if (!name.empty() && name.front() == '"') return;
        // DIALOG, DIALOGEX, MENU, MENUEX, DESIGNINFO, ACCELERATORS open a block.
        bool dialog = false, design_info = false;
        switch (type.size()) {
        case 4: if (!equals_lower(type, "menu")) return; break;
        case 6: if (!equals_lower(type, "dialog") && !equals_lower(type, "menuex")) return;
                dialog = chars::lower(type[0]) == 'd'; break;
        case 8: if (!equals_lower(type, "dialogex")) return; dialog = true; break;
        case 10: if (!equals_lower(type, "designinfo")) return; design_info = true; break;
        case 12: if (!equals_lower(type, "accelerators")) return; break;
        default: return;
        }
        expecting_begin_ = true;
        in_design_info_ = design_info;
        depth_ = 1;
        collecting_ = dialog ? define(stable(name, in_text)) : no_definition;
    }

    // KEYWORD [text,] identifier, ...   or   CONTROL text, identifier, class, styles, x, y, ...
    void item(std::string_view text, bool in_text) {
        word_reader words(text, word_reader::commas::are_blanks);
        std::string_view keyword_word;
        words.word(keyword_word);
        // Known keywords are at most 15 letters long: a longer word is lower-cased only for its kind.
        char lower[16];
        std::string_view lowered;
        if (keyword_word.size() < sizeof lower) {
            for (std::size_t i = 0; i < keyword_word.size(); ++i) lower[i] = chars::lower(keyword_word[i]);
            lowered = std::string_view(lower, keyword_word.size());
        } else {
            keyword_.assign(keyword_word.data(), keyword_word.size());
            for (char& c : keyword_) c = chars::lower(c);
            lowered = keyword_;
        }
        const keyword_index keyword = find_keyword(lowered);
        if (keyword == k_none || !keywords[keyword].identifier_first) {
            if (!skip_text_operand(words, keyword, text)) return;
        }
        std::string_view identifier;
        words.word(identifier);
        std::string_view kind;
        bool known_kind = false;
        if (keyword == k_control) {
            control_kind(words);
            kind = kind_;
        } else if (keyword != k_none) {
            kind = keywords[keyword].kind;
            known_kind = true;
        } else {
            kind = lowered;
        }
        // A statement of kind "dialog" sets that dialog to no statements; when it names the
        // dialog being read, the statements after it go to the new definition. (Other than
        // CONTROL, only those keywords give these kinds: a word that is none is no keyword.)
        const bool may_open = keyword == k_dialog || keyword == k_popup || keyword == k_control;
        if (may_open && kind == "dialog") {
            const std::size_t defined = define(stable(identifier, in_text));
            if (collecting_ != no_definition && definitions_[collecting_].name == identifier) collecting_ = defined;
        }
        if (depth_ == 1 && collecting_ != no_definition) {
            const std::string_view stored = stable(identifier, in_text);
            statements_.push_back({stored.data(), static_cast<std::uint32_t>(stored.size()),
                                   known_kind ? static_cast<std::uint32_t>(keyword) : store_.kind(kind)});
            ++definitions_[collecting_].count;
        }
        if (may_open && kind == "popup") {
            // A popup's own items go into the popup's list, not into the menu's.
            ++depth_;
            expecting_begin_ = true;
        }
    }

    // Skips the first operand: a quoted text (L"..." too, with doubled quotes inside) or a
    // word. False for MENUITEM SEPARATOR, which makes no item.
    static bool skip_text_operand(word_reader& words, keyword_index keyword, std::string_view text) {
        char c = 0;
        if (!words.character(c)) return true;
        char next = 0;
        if (c == 'L' && words.peek(next) && next == '"') words.raw_character(c);
        if (c == '"') {
            words.skip_past_quote();
            while (words.raw_character(c) && c == '"') words.skip_past_quote();
            return true;
        }
        words.skip_rest_of_word();
        if (keyword == k_menuitem) {
            word_reader again(text, word_reader::commas::are_blanks);
            std::string_view first;
            std::string_view second;
            again.word(first);
            again.word(second);
            if (equals_lower(second, "separator")) return false;
        }
        return true;
    }

    // "control/" and the quoted class (L"SysListView32" too) or the unquoted class word, then
    // the style list: the first word and every word after a "|". The first pair of words not
    // joined by "|" (normally x and y) ends the list. Lower case, in kind_.
    void control_kind(word_reader& words) {
        std::string_view class_word;
        words.word(class_word);
        if (class_word.size() >= 3 && (class_word[0] == 'L' || class_word[0] == 'l') && class_word[1] == '"' &&
            class_word.back() == '"') {
            class_word.remove_prefix(1);  // a wide string: L"SysListView32"
        }
        if (!class_word.empty() && class_word.front() == '"' && class_word.back() == '"') {
            kind_ = "control/";
            if (class_word.size() >= 2) kind_.append(class_word.substr(1, class_word.size() - 2));
        } else {
            kind_.assign(class_word.data(), class_word.size());
        }
        std::string_view style;
        if (words.word(style)) append_word(style);
        std::string_view operator_word;
        while (words.word(operator_word) && words.word(style) && operator_word.size() == 1 && operator_word[0] == '|')
            append_word(style);
        for (char& c : kind_) c = chars::lower(c);
    }

    void append_word(std::string_view word) {
        kind_ += ' ';
        kind_.append(word.data(), word.size());
    }

    text_store& store_;
    std::vector<detail::packed_statement>& statements_;
    std::vector<definition> definitions_;
    std::string keyword_;  // the lower-cased keyword of the statement being read, when long
    std::string kind_;     // the kind text of a CONTROL statement being read
    std::size_t collecting_ = no_definition;  // the definition the open dialog block fills
    int depth_ = 0;                           // open blocks
    bool expecting_begin_ = false;
    bool in_design_info_ = false;
};

}  // namespace

script_dialogs::script_dialogs(std::string text) : storage_(std::make_unique<storage>()) {
    storage_->text = std::move(text);
    read(storage_->text);
}

script_dialogs::script_dialogs(std::string_view text, std::shared_ptr<const void> keeper)
    : storage_(std::make_unique<storage>()) {
    storage_->keeper = std::move(keeper);
    read(text);
}

void script_dialogs::read(std::string_view text) {
    // Room for the statements of a script of dialogs, so that the list is seldom moved: pages
    // of it that stay unused are never touched and take no memory.
    storage_->statements.reserve(text.size() / 40 + 16);
    dialog_parser parser(storage_->store, storage_->statements);
    detail::script_lines<dialog_parser> walk(parser);
    walk.walk(text);
    if (parser.inside_block())
        ending_ = ending::inside_block;
    else if (walk.ends_unfinished())
        ending_ = ending::inside_statement;

    // One dialog per name, the last definition of each; sorted once.
    std::vector<definition>& definitions = parser.definitions();
    std::stable_sort(definitions.begin(), definitions.end(),
                     [](const definition& a, const definition& b) { return a.name < b.name; });
    const detail::packed_statement* base = storage_->statements.data();
    const std::string_view* kinds = storage_->store.kinds().data();
    dialogs_.reserve(definitions.size());
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        if (i + 1 < definitions.size() && definitions[i + 1].name == definitions[i].name) continue;
        dialogs_.emplace_back(definitions[i].name, base + definitions[i].first, definitions[i].count, kinds);
    }
}

script_dialogs::~script_dialogs() = default;
script_dialogs::script_dialogs(script_dialogs&&) noexcept = default;
script_dialogs& script_dialogs::operator=(script_dialogs&&) noexcept = default;

std::size_t script_dialogs::kind_count() const { return storage_->store.kinds().size(); }

const script_dialog* script_dialogs::find(std::string_view name) const {
    const auto found = std::lower_bound(dialogs_.begin(), dialogs_.end(), name,
                                        [](const script_dialog& d, std::string_view n) { return d.name() < n; });
    return found != dialogs_.end() && found->name() == name ? &*found : nullptr;
}

}  // namespace formgen
