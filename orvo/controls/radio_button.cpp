#include "orvo/controls/radio_button.hpp"

namespace orvo {
namespace ctrl {

struct radio_button::impl {
  explicit impl(radio_button* o) : owner(o) {}

  radio_button* owner;
};

radio_button::radio_button() : impl_ptr(std::make_shared<impl>(this)) {
  handle_events::radio_button::share_window_lists(*this);
}

radio_button::~radio_button() = default;

}  // namespace ctrl
}  // namespace orvo
