#include "orvo/controls/list_box.hpp"

namespace orvo {
namespace ctrl {

struct list_box::impl {
  explicit impl(list_box* o) : owner(o) {}

  list_box* owner;
};

list_box::list_box() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

list_box::~list_box() = default;

}  // namespace ctrl
}  // namespace orvo
