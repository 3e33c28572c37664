/*
 * Gives the properties of tooltip their placeholder bindings, with an impl that adds only the
 * owner pointer to the inherited functions.
 */
#include "orvo/controls/tooltip.hpp"

#include "orvo/controls/placeholder_property.hpp"

namespace orvo {
namespace ctrl {

struct tooltip::impl : detail::placeholder_functions {
  explicit impl(tooltip* o) : owner(o) {}

  tooltip* owner;
};

tooltip::tooltip() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  using detail::bind_placeholder;
  bind_placeholder(active, p);
  bind_placeholder(bubble_size, p);
  bind_placeholder(initial_delay, p);
  bind_placeholder(autopop_delay, p);
  bind_placeholder(reshow_delay, p);
  bind_placeholder(margin, p);
  bind_placeholder(max_tip_width, p);
  bind_placeholder(background_color, p);
  bind_placeholder(text_color, p);
  bind_placeholder(tool_count, p);
  // The key of this property is a types::tooltip_area, not a number, so a tool_count value can't
  // be used to walk the tools by index.
  bind_placeholder(tool_text, p);
  bind_placeholder(tool_rect, p);
}

tooltip::~tooltip() = default;

}  // namespace ctrl
}  // namespace orvo
