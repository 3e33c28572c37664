// types::color: a colour in Windows COLORREF layout (red bits 0-7, green 8-15, blue 16-23,
// bits 24-31 zero), or color::none (0xFF000000), which stands for the control's default
// colour, as the common controls answer CLR_NONE.
//
// Every colour property converts with from_control / to_control below.
#pragma once

#include <cstdint>

namespace orvo {
namespace types {

struct color {
  std::uint32_t value = 0;

  color() = default;
  constexpr explicit color(std::uint32_t v) : value(v) {}
  static constexpr color rgb(unsigned red, unsigned green, unsigned blue) {
    return color((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
  }

  unsigned red() const { return value & 0xFF; }
  unsigned green() const { return (value >> 8) & 0xFF; }
  unsigned blue() const { return (value >> 16) & 0xFF; }

  // The answer of a control (a COLORREF) as a colour: CLR_NONE is none, else the top byte is cleared.
  static color from_control(std::uint32_t answer);
  // The value sent to a control: none becomes CLR_NONE, else the top byte is cleared.
  std::uint32_t to_control() const;

  static const color none;
};

inline bool operator==(const color& a, const color& b) { return a.value == b.value; }
inline bool operator!=(const color& a, const color& b) { return a.value != b.value; }

}  // namespace types
}  // namespace orvo
