/*
 * Adds a read-only line count to the edit control, asked from the window at each read.
 */
#include "orvo/controls/multi_edit.hpp"

namespace orvo {
namespace ctrl {

struct multi_edit::impl {
  explicit impl(multi_edit* o) : owner(o) {}

  // Wrapped lines count too, and an empty edit box has one line.
  int get_line_count() const {
    return static_cast<int>(send_control_message(owner, EM_GETLINECOUNT, 0, 0));
  }

  multi_edit* owner;
};

multi_edit::multi_edit() : impl_ptr(std::make_shared<impl>(this)) {
  handle_events::multi_edit::share_window_lists(*this);
  bind_getter(line_count, impl_ptr.get(), &impl::get_line_count);
}

multi_edit::~multi_edit() = default;

}  // namespace ctrl
}  // namespace orvo
