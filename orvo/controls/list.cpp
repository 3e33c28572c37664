#include "orvo/controls/list.hpp"

namespace orvo {
namespace ctrl {

struct list::impl {
  explicit impl(list* o) : owner(o) {}

  list* owner;
};

list::list() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

list::~list() = default;

}  // namespace ctrl
}  // namespace orvo
