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

// Called where a program names the class (wnd_cast) or its events (add_handler, through
// handle_events::animate_ctrl::link_class at the end of this file): the call links this file, and with it
// the registration below.
void animate_ctrl::link_class() {}

namespace {

// The animate_ctrl's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<animate_ctrl>();
  b.notifications<he::animate_ctrl::ev::start>(k, {1});  // ACN_START
  b.notifications<he::animate_ctrl::ev::stop>(k, {2});   // ACN_STOP
  b.bind<animate_ctrl>(k, &he::animate_ctrl::on_start);
  b.bind<animate_ctrl>(k, &he::animate_ctrl::on_stop);
}

// In this file, which every program that uses the class links (its constructor, destructor
// and virtual table are here), and nowhere else: a program pays only for the controls it uses.
const orvo::detail::control_registration registration({"sysanimate32", nullptr, &orvo::detail::make_control<animate_ctrl>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::animate_ctrl::link_class() { ctrl::animate_ctrl::link_class(); }
}  // namespace orvo
