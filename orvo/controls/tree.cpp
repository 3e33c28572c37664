#include "orvo/controls/tree.hpp"

namespace orvo {
namespace ctrl {

struct tree::impl {
  explicit impl(tree* o) : owner(o) {}

  tree* owner;
};

tree::tree() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

tree::~tree() = default;

}  // namespace ctrl
}  // namespace orvo
