#include "orvo/controls/group_box.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

struct group_box::impl {
  explicit impl(group_box* o) : owner(o) {}

  group_box* owner;
};

group_box::group_box() : impl_ptr(std::make_shared<impl>(this)) {
}

group_box::~group_box() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void group_box::link_class() {}

namespace {

// The "button" windows this class takes: the style of a group box.
bool takes_style(LONG style) {
  return (style & 0xF) == BS_GROUPBOX;
}

// The group_box's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<group_box>();
}

const orvo::detail::control_registration registration({"button", &takes_style, &orvo::detail::make_control<group_box>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo
