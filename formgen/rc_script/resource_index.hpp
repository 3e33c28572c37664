#pragma once
// The parsed resource script. The parser keeps the dialogs (type "dialog", DIALOGEX included),
// each with its statements in file order; the generator reads nothing else.
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace formgen {

// For a resource header: (resource name as written, lower-cased type word).
// For an item inside a block: (identifier, kind text).
struct resource_key {
    std::string name;
    std::string type;
};

inline bool operator<(const resource_key& a, const resource_key& b) {
    return std::tie(a.name, a.type) < std::tie(b.name, b.type);
}
inline bool operator==(const resource_key& a, const resource_key& b) {
    return a.name == b.name && a.type == b.type;
}
inline bool operator!=(const resource_key& a, const resource_key& b) { return !(a == b); }

// Each key maps to its items in file order.
using resource_index = std::map<resource_key, std::vector<resource_key>>;

}  // namespace formgen
