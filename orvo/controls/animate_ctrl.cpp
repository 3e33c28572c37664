#include "orvo/controls/animate_ctrl.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

struct animate_ctrl::impl {
  explicit impl(animate_ctrl* o) : owner(o) {}

  animate_ctrl* owner;
};

animate_ctrl::animate_ctrl() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
}

animate_ctrl::~animate_ctrl() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void animate_ctrl::link_class() {}

namespace {

// The animate_ctrl's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<animate_ctrl>();
  b.notifications<he::animate_ctrl::ev::start>(k, {1});  // ACN_START
  b.notifications<he::animate_ctrl::ev::stop>(k, {2});   // ACN_STOP
  b.bind<animate_ctrl, &he::animate_ctrl::on_start>(k);
  b.bind<animate_ctrl, &he::animate_ctrl::on_stop>(k);
}

const orvo::detail::control_registration registration({"sysanimate32", nullptr, &orvo::detail::make_control<animate_ctrl>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::animate_ctrl::link_class() { ctrl::animate_ctrl::link_class(); }
}  // namespace orvo
