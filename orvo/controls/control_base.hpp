// ctrl::control_base: marks a window class as a control, and what every control class shares.
//
// Shape of a control class ctrl::X (see controls/button.hpp for one):
//   struct X : control_base, handle_events::X {
//     using ev = handle_events::X::ev;     // X::ev::<event> names the kind's events
//     struct impl;                         // defined in X.cpp: one back pointer to the control
//     <properties>                         // read_only / write_only / read_write / indexed
//                                          // members (core/property.hpp), in declaration order
//     std::shared_ptr<impl> impl_ptr;
//     X();                                 // makes impl, shares the window's 27 lists, binds
//     static void link_class();            // empty, in X.cpp (core/class_link.hpp)
//   };
// The object is made by the control factory (controls/control_creator.hpp) as
// window_instance_t<ctrl::X>, which constructs the virtual window_top base first.
//
// A property function sends its control message with send_control_message below: it takes
// a wnd of the control from the registry (keeping the object alive for the call) and sends to
// its handle (a null handle once the object is detached), e.g.
//   int list::impl::get_item_count() const {
//     return static_cast<int>(send_control_message(owner, LVM_GETITEMCOUNT, 0, 0));
//   }
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "orvo/core/property.hpp"
#include "orvo/core/window_registry.hpp"
#include "orvo/core/window_top.hpp"
#include "orvo/events/control_events.hpp"
#include "orvo/types/color.hpp"
#include "orvo/types/geometry.hpp"

namespace orvo {
namespace ctrl {

// Virtual, so that group_box (window_base and button) has one window_base.
struct control_base : virtual window_base {};

// SendMessageA to the control's own handle, reached through the registry; throws
// "invalid window handle" when the window has been destroyed.
LRESULT send_control_message(window_top* control, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace ctrl
}  // namespace orvo
