// The parser reads the normalised script line by line. It is no full grammar of resource
// scripts: it keeps the dialogs and, for the statements inside their blocks, the identifier
// and the kind, and ignores positions, sizes, captions and the lines between a resource
// header and its BEGIN.
#include "formgen/rc_script/parser.hpp"

#include "formgen/file_system/file_system.hpp"
#include "formgen/rc_script/char_classes.hpp"
#include "formgen/rc_script/normaliser.hpp"
#include "formgen/rc_script/text_views.hpp"
#include "formgen/rc_script/word_reader.hpp"

#include <string_view>

namespace formgen {

namespace {

using views::equals_lower;

// Resource types whose block holds statements, and the type they are known by (DIALOGEX is a
// dialog, MENUEX a menu).
struct block_type {
    std::string_view written;
    std::string_view stored;
};
constexpr block_type block_types[] = {
    {"dialog", "dialog"},         {"dialogex", "dialog"}, {"menu", "menu"},
    {"menuex", "menu"},           {"designinfo", "designinfo"},
    {"accelerators", "accelerators"},
};

constexpr std::string_view dialog_type = "dialog";
// Room for the statements of a dialog of the usual size, saving the first few regrowths.
constexpr std::size_t typical_statement_count = 16;
constexpr std::string_view popup_kind = "popup";
constexpr std::string_view control_keyword = "control";
constexpr std::string_view menuitem_keyword = "menuitem";

// Statements whose first operand is the identifier; every other statement has a text first.
constexpr std::string_view identifier_first[] = {"combobox", "edittext", "listbox", "scrollbar"};

std::string lower_string(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = chars::lower(c);
    return result;
}

bool contains(const std::string_view* begin, const std::string_view* end, std::string_view word) {
    for (; begin != end; ++begin) {
        if (*begin == word) return true;
    }
    return false;
}

// Only dialogs and their statements are kept: nothing else reads the index. Menus, popups,
// accelerators, DESIGNINFO and the placeholder blocks are still followed through, because
// they decide which lines belong to which block.
class parser {
public:
    resource_index take() { return std::move(index_); }

    void line(std::string_view text) {
        if (expecting_begin_) {
            // Skips a dialog's STYLE, CAPTION, FONT and anything else up to its BEGIN.
            if (equals_lower(text, "begin")) expecting_begin_ = false;
        } else if (!open_blocks_.empty()) {
            if (equals_lower(text, "begin")) {
                open_blocks_.push_back(nullptr);  // the placeholder block: its items are dropped
            } else if (equals_lower(text, "end")) {
                open_blocks_.pop_back();
                if (open_blocks_.empty()) in_design_info_ = false;
            } else if (!in_design_info_) {
                item(text);
            }
        } else {
            header(text);
        }
    }

private:
    // The list of a dialog whose block is open; nullptr for every other block. Lists are map
    // nodes, which stay where they are while the map grows.
    using open_block = std::vector<resource_key>*;

    // Sets the entry of a key to an empty list, as a header or an item with that key does,
    // when the key is one the index keeps.
    open_block empty_entry(const resource_key& key) {
        if (key.type != dialog_type) return nullptr;
        std::vector<resource_key>& items = index_[key];
        items.clear();
        items.reserve(typical_statement_count);
        return &items;
    }

    // NAME TYPE ...: a resource header, or whatever else stands outside a block (the lines of
    // string tables, version blocks and text includes, a stray BEGIN or END).
    void header(std::string_view text) {
        word_reader words(text, word_reader::commas::are_text);
        std::string_view name;
        std::string_view type_word;
        words.word(name);
        words.word(type_word);
        // A line that starts with quoted text is the text of a string table or a text include
        // ("Launch dialog box..."): it names no resource and opens no block.
        if (!name.empty() && name.front() == '"') return;
        resource_key key{std::string(name), lower_string(type_word)};
        const block_type* block = nullptr;
        for (const auto& type : block_types) {
            if (key.type == type.written) block = &type;
        }
        if (block) key.type = std::string(block->stored);
        const open_block items = empty_entry(key);
        if (block) {
            expecting_begin_ = true;
            if (block->stored == "designinfo") in_design_info_ = true;
            open_blocks_.push_back(items);
        }
    }

    // KEYWORD [text,] identifier, ...   or   CONTROL text, identifier, class, styles, x, y, ...
    void item(std::string_view text) {
        word_reader words(text, word_reader::commas::are_blanks);
        std::string_view keyword_word;
        words.word(keyword_word);
        const std::string keyword = lower_string(keyword_word);
        if (!contains(std::begin(identifier_first), std::end(identifier_first), keyword)) {
            if (!skip_text_operand(words, keyword, text)) return;
        }
        std::string_view identifier;
        words.word(identifier);
        resource_key entry{std::string(identifier), keyword == control_keyword ? control_kind(words) : keyword};
        // A statement sets the entry of its own key to an empty list; that matters only when its
        // kind is "dialog" (a DIALOG statement inside a block).
        empty_entry(entry);
        const bool is_popup = entry.type == popup_kind;
        if (open_blocks_.back()) open_blocks_.back()->push_back(std::move(entry));
        if (is_popup) {
            // A popup's own items go into the popup's list, not into the menu's.
            open_blocks_.push_back(nullptr);
            expecting_begin_ = true;
        }
    }

    // Skips the first operand: a quoted text (L"..." too, with doubled quotes inside) or a
    // word. False for MENUITEM SEPARATOR, which makes no item.
    static bool skip_text_operand(word_reader& words, const std::string& keyword, std::string_view text) {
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
        if (keyword == menuitem_keyword) {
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
    // joined by "|" (normally x and y) ends the list.
    static std::string control_kind(word_reader& words) {
        std::string_view class_word;
        words.word(class_word);
        std::string kind;
        kind.reserve(64);
        if (class_word.size() >= 3 && (class_word[0] == 'L' || class_word[0] == 'l') && class_word[1] == '"' &&
            class_word.back() == '"') {
            class_word.remove_prefix(1);  // a wide string: L"SysListView32"
        }
        if (!class_word.empty() && class_word.front() == '"' && class_word.back() == '"') {
            kind = "control/";
            if (class_word.size() >= 2) kind += class_word.substr(1, class_word.size() - 2);
        } else {
            kind = class_word;
        }
        std::string_view style;
        if (words.word(style)) append_word(kind, style);
        std::string_view operator_word;
        while (words.word(operator_word) && words.word(style) && operator_word == "|") append_word(kind, style);
        for (char& c : kind) c = chars::lower(c);
        return kind;
    }

    static void append_word(std::string& kind, std::string_view word) {
        kind += ' ';
        kind += word;
    }

    resource_index index_;
    std::vector<open_block> open_blocks_;
    bool expecting_begin_ = false;
    bool in_design_info_ = false;
};

}  // namespace

resource_index parse_resource_text(std::string text) {
    normalise_resource_script(text);
    parser reader;
    views::for_each_line(text, [&](std::string_view line) {
        line = views::trimmed(line);
        if (!line.empty()) reader.line(line);
    });
    return reader.take();
}

resource_index parse_resource_script(const std::string& path) {
    std::string text;
    if (!fs::read_text(path, text)) return resource_index();
    return parse_resource_text(std::move(text));
}

}  // namespace formgen
