#include "orvo/controls/progress_bar.hpp"

namespace orvo {
namespace ctrl {

struct progress_bar::impl {
  explicit impl(progress_bar* o) : owner(o) {}

  progress_bar* owner;
};

progress_bar::progress_bar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

progress_bar::~progress_bar() = default;

}  // namespace ctrl
}  // namespace orvo
