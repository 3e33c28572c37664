#include "orvo/types/color.hpp"

namespace orvo {
namespace types {

namespace {
constexpr std::uint32_t clr_none = 0xFF000000u;
constexpr std::uint32_t rgb_mask = 0x00FFFFFFu;
}  // namespace

// Constant-initialised, so it holds its value before any dynamic initialisation runs.
const color color::none(clr_none);

color color::from_control(std::uint32_t answer) {
  if (answer == clr_none) return none;
  return color(answer & rgb_mask);
}

std::uint32_t color::to_control() const {
  if (value == clr_none) return clr_none;
  return value & rgb_mask;
}

}  // namespace types
}  // namespace orvo
