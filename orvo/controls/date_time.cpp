#include "orvo/controls/date_time.hpp"

namespace orvo {
namespace ctrl {

struct date_time::impl {
  explicit impl(date_time* o) : owner(o) {}

  date_time* owner;
};

date_time::date_time() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

date_time::~date_time() = default;

}  // namespace ctrl
}  // namespace orvo
