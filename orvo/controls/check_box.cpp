#include "orvo/controls/check_box.hpp"

namespace orvo {
namespace ctrl {

struct check_box::impl {
  explicit impl(check_box* o) : owner(o) {}

  check_box* owner;
};

check_box::check_box() : impl_ptr(std::make_shared<impl>(this)) {
}

check_box::~check_box() = default;

}  // namespace ctrl
}  // namespace orvo
