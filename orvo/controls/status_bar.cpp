#include "orvo/controls/status_bar.hpp"

namespace orvo {
namespace ctrl {

struct status_bar::impl {
  explicit impl(status_bar* o) : owner(o) {}

  status_bar* owner;
};

status_bar::status_bar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

status_bar::~status_bar() = default;

}  // namespace ctrl
}  // namespace orvo
