#include "orvo/controls/scroll_bar.hpp"

namespace orvo {
namespace ctrl {

struct scroll_bar::impl {
  explicit impl(scroll_bar* o) : owner(o) {}

  scroll_bar* owner;
};

scroll_bar::scroll_bar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

scroll_bar::~scroll_bar() = default;

}  // namespace ctrl
}  // namespace orvo
