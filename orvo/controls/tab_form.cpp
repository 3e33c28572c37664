/*
 * Adds to the properties already bound by tab's constructor only the list sharing of
 * handle_events::tab_form, called by its qualified name.
 */
#include "orvo/controls/tab_form.hpp"

namespace orvo {
namespace ctrl {

struct tab_form::impl {
  explicit impl(tab_form* o) : owner(o) {}

  tab_form* owner;
};

tab_form::tab_form() : impl_ptr(std::make_shared<impl>(this)) {
  handle_events::tab_form::share_window_lists(*this);
}

tab_form::~tab_form() = default;

}  // namespace ctrl
}  // namespace orvo
