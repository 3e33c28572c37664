#include "orvo/controls/rebar.hpp"

namespace orvo {
namespace ctrl {

struct rebar::impl {
  explicit impl(rebar* o) : owner(o) {}

  rebar* owner;
};

rebar::rebar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

rebar::~rebar() = default;

}  // namespace ctrl
}  // namespace orvo
