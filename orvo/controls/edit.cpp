#include "orvo/controls/edit.hpp"

namespace orvo {
namespace ctrl {

struct edit::impl {
  explicit impl(edit* o) : owner(o) {}

  edit* owner;
};

edit::edit() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

edit::~edit() = default;

}  // namespace ctrl
}  // namespace orvo
