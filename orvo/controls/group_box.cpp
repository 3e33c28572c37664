/*
 * Constructs a group box on top of button; impl holds a back pointer and no property functions.
 */
#include "orvo/controls/group_box.hpp"

namespace orvo {
namespace ctrl {

struct group_box::impl {
  explicit impl(group_box* o) : owner(o) {}

  group_box* owner;
};

group_box::group_box() : impl_ptr(std::make_shared<impl>(this)) {
}

group_box::~group_box() = default;

}  // namespace ctrl
}  // namespace orvo
