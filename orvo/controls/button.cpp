#include "orvo/controls/button.hpp"

namespace orvo {
namespace ctrl {

struct button::impl {
  explicit impl(button* o) : owner(o) {}

  button* owner;
};

button::button() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

button::~button() = default;

}  // namespace ctrl
}  // namespace orvo
