#include "orvo/controls/tooltip.hpp"

namespace orvo {
namespace ctrl {

struct tooltip::impl {
  explicit impl(tooltip* o) : owner(o) {}

  tooltip* owner;
};

tooltip::tooltip() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

tooltip::~tooltip() = default;

}  // namespace ctrl
}  // namespace orvo
