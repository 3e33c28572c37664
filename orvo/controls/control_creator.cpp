#include "orvo/controls/control_creator.hpp"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "orvo/controls/control_kind.hpp"
#include "orvo/core/window_registry.hpp"

namespace orvo {
namespace ctrl {

namespace {

// The control classes the program links, in the order their files' start-up ran. Guarded by
// the window registry's lock (a leaf: nothing else runs while it is held). Never destroyed:
// windows are made until the process ends.
std::vector<detail::control_kind>& control_kinds() {
  static auto& kinds = *new std::vector<detail::control_kind>();
  return kinds;
}

std::atomic<bool> registered(false);

}  // namespace

window_top* control_creator(HWND window) {
  const std::string name = window_registry::class_name(window);
  const LONG style = static_cast<LONG>(GetWindowLongPtrA(window, GWL_STYLE));
  // A kind whose style test takes the window decides; otherwise the class's kind without a
  // test (a check box is a ctrl::button when the program links no ctrl::check_box: the class
  // it would have had derives from it).
  detail::control_maker chosen = nullptr, fallback = nullptr;
  {
    window_registry& registry = window_registry::instance();
    std::lock_guard<detail::critical_section> g(*registry.lock);
    for (const detail::control_kind& kind : control_kinds()) {
      if (name != kind.class_name) continue;
      if (kind.takes_style == nullptr) {
        if (fallback == nullptr) fallback = kind.make;
      } else if (kind.takes_style(style)) {
        chosen = kind.make;
        break;
      }
    }
  }
  if (chosen == nullptr) chosen = fallback;
  return chosen != nullptr ? chosen(window) : nullptr;
}

void register_control_creator() {
  // exchange returns the old value, so of two threads calling at once only one sees false and adds
  // the creator.
  if (registered.exchange(true)) return;
  window_registry::instance().add_creator(&control_creator);
}

}  // namespace ctrl

namespace detail {

control_registration::control_registration(const control_kind& kind, void (*tables)(table_builder& b)) {
  if (tables != nullptr) {
    table_builder b;
    tables(b);
    merge_tables(b);
  }
  window_registry& registry = window_registry::instance();
  {
    std::lock_guard<critical_section> g(*registry.lock);
    ctrl::control_kinds().push_back(kind);
  }
  ctrl::register_control_creator();
}

}  // namespace detail
}  // namespace orvo
