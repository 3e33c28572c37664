#include "orvo/controls/spin_button.hpp"

namespace orvo {
namespace ctrl {

struct spin_button::impl {
  explicit impl(spin_button* o) : owner(o) {}

  spin_button* owner;
};

spin_button::spin_button() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

spin_button::~spin_button() = default;

}  // namespace ctrl
}  // namespace orvo
