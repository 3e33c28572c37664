#include "orvo/controls/multi_edit.hpp"

#include "orvo/controls/control_kind.hpp"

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

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void multi_edit::link_class() {}

namespace {

// The "edit" windows this class takes: the style of a multi-line edit.
bool takes_style(LONG style) {
  return (style & ES_MULTILINE) != 0;
}

// The multi_edit's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<multi_edit>();
}

const orvo::detail::control_registration registration({"edit", &takes_style, &orvo::detail::make_control<multi_edit>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::multi_edit::link_class() { ctrl::multi_edit::link_class(); }
}  // namespace orvo
