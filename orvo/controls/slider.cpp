#include "orvo/controls/slider.hpp"

namespace orvo {
namespace ctrl {

struct slider::impl {
  explicit impl(slider* o) : owner(o) {}

  slider* owner;
};

slider::slider() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

slider::~slider() = default;

}  // namespace ctrl
}  // namespace orvo
