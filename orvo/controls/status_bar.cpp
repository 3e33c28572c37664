/*
 * Binds the properties of status_bar to the placeholder functions that its impl inherits. The impl
 * must exist before the first binding, since each one is given the raw pointer p.
 */
#include "orvo/controls/status_bar.hpp"

#include "orvo/controls/placeholder_property.hpp"

namespace orvo {
namespace ctrl {

struct status_bar::impl : detail::placeholder_functions {
  explicit impl(status_bar* o) : owner(o) {}

  // Not owned: a copy of impl_ptr that outlives the control would hold a dangling owner.
  status_bar* owner;
};

status_bar::status_bar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  using detail::bind_placeholder;
  bind_placeholder(part_count, p);
  bind_placeholder(horizontal_border, p);
  bind_placeholder(vertical_border, p);
  bind_placeholder(part_icon, p);
  bind_placeholder(part_rect, p);
  bind_placeholder(part_text, p);
  bind_placeholder(part_tip_text, p);
  bind_placeholder(simple, p);
  bind_placeholder(background_color, p);
  bind_placeholder(min_height, p);
  bind_placeholder(parts, p);
}

status_bar::~status_bar() = default;

}  // namespace ctrl
}  // namespace orvo
