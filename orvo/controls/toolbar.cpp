#include "orvo/controls/toolbar.hpp"

namespace orvo {
namespace ctrl {

struct toolbar::impl {
  explicit impl(toolbar* o) : owner(o) {}

  toolbar* owner;
};

toolbar::toolbar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

toolbar::~toolbar() = default;

}  // namespace ctrl
}  // namespace orvo
