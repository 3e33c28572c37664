#pragma once
// A small open-addressing hash table from names to integers, looked up by string_view, for the
// fixed tables of the generator (reserved names, control kinds) and the names of one dialog.
// The table holds views: whatever it was filled from must outlive it.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace formgen::detail {

// FNV-1a; `hash` continues the hash of a text that `text` follows.
constexpr std::uint64_t empty_name_hash = 14695981039346656037ull;
inline std::uint64_t name_hash_step(std::uint64_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}
inline std::uint64_t name_hash(std::string_view text, std::uint64_t hash = empty_name_hash) {
    for (const char c : text) hash = name_hash_step(hash, c);
    return hash;
}

class name_table {
 public:
    static constexpr int absent = -1;

    explicit name_table(std::size_t expected = 8) { grow(expected); }

    // False when the name is there already (its value stays).
    bool insert(std::string_view name, int value = 0) {
        if ((count_ + 1) * 2 > slots_.size()) grow(slots_.size());
        const std::uint64_t hash = name_hash(name);
        slot* place = find_slot(name, hash);
        if (place->used) return false;
        *place = slot{name, hash, value, true};
        ++count_;
        return true;
    }

    // The value of the name, or `absent`; `hash` is name_hash(name), where the caller has it.
    int find(std::string_view name) const { return find(name, name_hash(name)); }
    int find(std::string_view name, std::uint64_t hash) const {
        const slot* place = find_slot(name, hash);
        return place->used ? place->value : absent;
    }
    bool contains(std::string_view name) const { return find(name) != absent; }
    bool contains(std::string_view name, std::uint64_t hash) const { return find(name, hash) != absent; }

 private:
    struct slot {
        std::string_view name;
        std::uint64_t hash = 0;
        int value = 0;
        bool used = false;
    };

    slot* find_slot(std::string_view name, std::uint64_t hash) {
        return const_cast<slot*>(static_cast<const name_table*>(this)->find_slot(name, hash));
    }
    const slot* find_slot(std::string_view name, std::uint64_t hash) const {
        for (std::size_t i = static_cast<std::size_t>(hash) & mask_;; i = (i + 1) & mask_) {
            const slot& s = slots_[i];
            if (!s.used || (s.hash == hash && s.name == name)) return &s;
        }
    }

    // Room for at least `count` names at half load.
    void grow(std::size_t count) {
        std::size_t size = 16;
        while (size < count * 2) size *= 2;
        std::vector<slot> old(size);
        old.swap(slots_);
        mask_ = size - 1;
        for (const slot& s : old)
            if (s.used) *find_slot(s.name, s.hash) = s;
    }

    std::vector<slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace formgen::detail
