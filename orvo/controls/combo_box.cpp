#include "orvo/controls/combo_box.hpp"

namespace orvo {
namespace ctrl {

struct combo_box::impl {
  explicit impl(combo_box* o) : owner(o) {}

  combo_box* owner;
};

combo_box::combo_box() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

combo_box::~combo_box() = default;

}  // namespace ctrl
}  // namespace orvo
