/*
 * Connects the properties of toolbar to the placeholder functions inherited by its impl; no
 * toolbar message is sent from here. The same bind_placeholder call serves plain, indexed,
 * read-only and write-only properties.
 */
#include "orvo/controls/toolbar.hpp"

#include "orvo/controls/placeholder_property.hpp"

namespace orvo {
namespace ctrl {

struct toolbar::impl : detail::placeholder_functions {
  explicit impl(toolbar* o) : owner(o) {}

  toolbar* owner;
};

toolbar::toolbar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  // Stays valid as long as impl_ptr keeps the impl alive; the bindings below receive this plain
  // pointer, so replacing impl_ptr later would not redirect them.
  impl* p = impl_ptr.get();
  using detail::bind_placeholder;
  bind_placeholder(image_list, p);
  bind_placeholder(button_checked, p);
  bind_placeholder(button_enabled, p);
  bind_placeholder(button_hidden, p);
  bind_placeholder(button_indeterminate, p);
  bind_placeholder(button_pressed, p);
  bind_placeholder(button_state, p);
  bind_placeholder(button_count, p);
  bind_placeholder(item_rect, p);
  bind_placeholder(button_size, p);
  bind_placeholder(button_text_size, p);
  bind_placeholder(owner_window, p);
  bind_placeholder(rows, p);
  bind_placeholder(toolbar_style, p);
  bind_placeholder(button_rect, p);
  bind_placeholder(text_rows, p);
  bind_placeholder(hot_item, p);
  bind_placeholder(max_size, p);
  bind_placeholder(padding, p);
  bind_placeholder(button_marked, p);
  bind_placeholder(button, p);
}

toolbar::~toolbar() = default;

}  // namespace ctrl
}  // namespace orvo
