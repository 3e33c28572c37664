#include "orvo/controls/label.hpp"

#include "orvo/controls/control_kind.hpp"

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

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void label::link_class() {}

namespace {

// The label's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<label>();
}

const orvo::detail::control_registration registration({"static", nullptr, &orvo::detail::make_control<label>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::label::link_class() { ctrl::label::link_class(); }
}  // namespace orvo
