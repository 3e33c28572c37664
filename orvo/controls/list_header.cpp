#include "orvo/controls/list_header.hpp"

namespace orvo {
namespace ctrl {

struct list_header::impl {
  explicit impl(list_header* o) : owner(o) {}

  list_header* owner;
};

list_header::list_header() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

list_header::~list_header() = default;

}  // namespace ctrl
}  // namespace orvo
