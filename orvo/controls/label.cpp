/*
 * Constructs a label: makes impl and shares the window's lists, with no property to bind.
 */
#include "orvo/controls/label.hpp"

namespace orvo {
namespace ctrl {

struct label::impl {
  explicit impl(label* o) : owner(o) {}

  label* owner;
};

label::label() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

label::~label() = default;

}  // namespace ctrl
}  // namespace orvo
