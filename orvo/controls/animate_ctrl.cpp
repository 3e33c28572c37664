/*
 * Sets up an animation control that binds no properties; its impl only holds a pointer back to it.
 */
#include "orvo/controls/animate_ctrl.hpp"

namespace orvo {
namespace ctrl {

struct animate_ctrl::impl {
  explicit impl(animate_ctrl* o) : owner(o) {}

  animate_ctrl* owner;
};

animate_ctrl::animate_ctrl() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

animate_ctrl::~animate_ctrl() = default;

}  // namespace ctrl
}  // namespace orvo
