#include "orvo/controls/tab.hpp"

namespace orvo {
namespace ctrl {

struct tab::impl {
  explicit impl(tab* o) : owner(o) {}

  tab* owner;
};

tab::tab() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

tab::~tab() = default;

}  // namespace ctrl
}  // namespace orvo
