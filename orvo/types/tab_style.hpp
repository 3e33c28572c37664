#pragma once
// Extended styles of a tab control (TCM_GETEXTENDEDSTYLE / TCM_SETEXTENDEDSTYLE).

namespace orvo {
namespace types {

// A set of TCS_EX_* bits, with the values Windows gives them.
struct tab_style {
  enum type : unsigned {
    none = 0,
    flat_separators = 0x1,  // TCS_EX_FLATSEPARATORS
    register_drop = 0x2,    // TCS_EX_REGISTERDROP
  };
};

inline tab_style::type operator|(tab_style::type a, tab_style::type b) {
  return static_cast<tab_style::type>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace types
}  // namespace orvo
