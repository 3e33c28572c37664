/*
 * Binds the rebar's properties to placeholder functions, so that they can be used like those of
 * other controls without a message being sent.
 */
#include "orvo/controls/rebar.hpp"

#include "orvo/controls/placeholder_property.hpp"

namespace orvo {
namespace ctrl {

struct rebar::impl : detail::placeholder_functions {
  explicit impl(rebar* o) : owner(o) {}

  rebar* owner;
};

rebar::rebar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  using detail::bind_placeholder;
  // The kind of property selects the overload: band_count gets a getter that returns 0,
  // band_visible an indexed pair that reads false and ignores writes.
  bind_placeholder(band_count, p);
  bind_placeholder(row_count, p);
  bind_placeholder(background_color, p);
  bind_placeholder(text_color, p);
  bind_placeholder(band_rect, p);
  bind_placeholder(bar_height, p);
  bind_placeholder(band_info, p);
  bind_placeholder(image_list, p);
  bind_placeholder(owner_window, p);
  bind_placeholder(band_visible, p);
  bind_placeholder(color_scheme, p);
}

rebar::~rebar() = default;

}  // namespace ctrl
}  // namespace orvo
