#include "orvo/controls/month_cal.hpp"

namespace orvo {
namespace ctrl {

struct month_cal::impl {
  explicit impl(month_cal* o) : owner(o) {}

  month_cal* owner;
};

month_cal::month_cal() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

month_cal::~month_cal() = default;

}  // namespace ctrl
}  // namespace orvo
