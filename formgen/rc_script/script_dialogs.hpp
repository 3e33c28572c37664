#pragma once
// The dialogs of a resource script, read in one pass over the script text.
//
// The object owns the text; every name it gives is a view into that text or into the
// object's own store, valid as long as the object lives (moving it keeps them valid).
// Dialogs come in ascending byte order of their names, one per name: a dialog defined twice
// holds the statements of its last definition. Each statement is (identifier, kind text) as
// the parser's resource_index holds it (resource_index.hpp).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace formgen {

struct dialog_statement {
    std::string_view identifier;
    std::string_view kind;
};

namespace detail {
// A statement as the reader stores it, in 16 bytes: a script holds hundreds of thousands.
// The kind is a number in the reader's table of kind texts, each text stored once.
struct packed_statement {
    const char* identifier;
    std::uint32_t identifier_size;
    std::uint32_t kind;
};
}  // namespace detail

class script_dialog {
public:
    class iterator {
    public:
        iterator(const detail::packed_statement* at, const std::string_view* kinds) : at_(at), kinds_(kinds) {}
        dialog_statement operator*() const { return {{at_->identifier, at_->identifier_size}, kinds_[at_->kind]}; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }
        bool operator!=(const iterator& other) const { return at_ != other.at_; }

    private:
        const detail::packed_statement* at_;
        const std::string_view* kinds_;
    };

    script_dialog(std::string_view name, const detail::packed_statement* first, std::size_t count,
                  const std::string_view* kinds)
        : name_(name), first_(first), count_(count), kinds_(kinds) {}

    std::string_view name() const { return name_; }
    std::size_t size() const { return count_; }
    dialog_statement operator[](std::size_t i) const { return *iterator(first_ + i, kinds_); }
    // The number of statement i's kind text among the reader's kind texts: statements of one
    // reader have the same kind text exactly when they have the same number.
    std::uint32_t kind_number(std::size_t i) const { return first_[i].kind; }
    iterator begin() const { return {first_, kinds_}; }
    iterator end() const { return {first_ + count_, kinds_}; }

private:
    std::string_view name_;
    const detail::packed_statement* first_;
    std::size_t count_;
    const std::string_view* kinds_;
};

class script_dialogs {
public:
    // Reads 8-bit script text (lines separated by line feeds, as text mode reads them).
    explicit script_dialogs(std::string text);
    // Reads text that another object holds (a mapped file): `keeper` keeps it alive and
    // unchanged as long as this object lives, and is released with it.
    script_dialogs(std::string_view text, std::shared_ptr<const void> keeper);
    ~script_dialogs();
    script_dialogs(script_dialogs&&) noexcept;
    script_dialogs& operator=(script_dialogs&&) noexcept;

    const std::vector<script_dialog>& dialogs() const { return dialogs_; }
    // How many kind texts the statements have: kind numbers are below it.
    std::size_t kind_count() const;
    // How the text ends: after its last block closed and its last statement ended, or cut
    // short (as a file caught while an editor writes it), where the dialogs read may have lost
    // statements.
    enum class ending { complete, inside_block, inside_statement };
    ending end_of_text() const { return ending_; }
    // nullptr when the script has no dialog of that name.
    const script_dialog* find(std::string_view name) const;

    struct storage;

private:
    void read(std::string_view text);

    std::unique_ptr<storage> storage_;
    std::vector<script_dialog> dialogs_;
    ending ending_ = ending::complete;
};

}  // namespace formgen
