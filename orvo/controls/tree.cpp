/*
 * Attaches the properties of tree to placeholder functions from the base of its impl, which holds
 * no items or other tree state of its own.
 */
#include "orvo/controls/tree.hpp"

#include "orvo/controls/placeholder_property.hpp"

namespace orvo {
namespace ctrl {

struct tree::impl : detail::placeholder_functions {
  explicit impl(tree* o) : owner(o) {}

  tree* owner;
};

tree::tree() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  using detail::bind_placeholder;
  bind_placeholder(count, p);
  bind_placeholder(indent, p);
  bind_placeholder(image_list, p);
  bind_placeholder(item, p);
  bind_placeholder(item_state, p);
  bind_placeholder(visible_count, p);
  bind_placeholder(expanded, p);
  bind_placeholder(check_state, p);
  bind_placeholder(background_color, p);
  bind_placeholder(text_color, p);
  bind_placeholder(line_color, p);
  bind_placeholder(insert_mark_color, p);
  bind_placeholder(item_height, p);
  bind_placeholder(scroll_time, p);
  // This and the next three properties carry a bare tree_item_handle, the same type that keys
  // item, item_state, expanded and check_state, so a handle read here can be passed there as the
  // key.
  bind_placeholder(root, p);
  bind_placeholder(selection, p);
  bind_placeholder(first_visible, p);
  bind_placeholder(drop_highlight, p);
}

tree::~tree() = default;

}  // namespace ctrl
}  // namespace orvo
