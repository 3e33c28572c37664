#include "orvo/controls/multi_edit.hpp"

namespace orvo {
namespace ctrl {

struct multi_edit::impl {
  explicit impl(multi_edit* o) : owner(o) {}

  multi_edit* owner;
};

multi_edit::multi_edit() : impl_ptr(std::make_shared<impl>(this)) {
  handle_events::multi_edit::share_window_lists(*this);
}

multi_edit::~multi_edit() = default;

}  // namespace ctrl
}  // namespace orvo
