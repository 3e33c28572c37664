// How a control class enters the library: its own source file holds one static
// control_registration, which puts the class in the control factory (controls/
// control_creator.hpp) and its part of the event tables in the event registry. That file is
// the one every program using the class links (the class's constructor, destructor and virtual
// table are there), so a program links the factory entries, tables and code of the controls it
// uses and of no other. Internal to the library.
//
// What makes a program link X.cpp is the call of its empty X::link_class() from wnd_cast and
// add_handler (core/class_link.hpp).
//
// Shape, at the end of controls/X.cpp (see button.cpp):
//   void X::link_class() {}
//   namespace {
//   void tables(orvo::detail::table_builder& b) {   // the kind, notifications, bindings
//     kind_entry& k = b.kind<X>(); ...
//   }
//   const orvo::detail::control_registration registration({"class name", nullptr, &make_control<X>}, &tables);
//   }
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "orvo/core/table_builder.hpp"
#include "orvo/core/window_instance.hpp"

namespace orvo {

namespace ctrl {
// The common WM_NOTIFY codes, as the signed numbers the tables are keyed by (WM_COMMAND codes
// are 0..65535, WM_NOTIFY codes negative).
constexpr int nm_click = -2, nm_dblclk = -3, nm_rclick = -5, nm_rdblclk = -6, nm_setfocus = -7, nm_killfocus = -8;
}  // namespace ctrl

namespace detail {

using control_maker = window_top* (*)(HWND);

template <class C>
window_top* make_control(HWND window) {
  return new window_instance_t<C>(window);
}

// One control class in the factory: the lower-cased window class it wraps, the styles of that
// class it takes (null: every window of the class that no kind with a style test takes) and
// the function that makes its object.
struct control_kind {
  const char* class_name;
  bool (*takes_style)(LONG style);
  control_maker make;
};

// Enters `kind` in the control factory (the first one also puts the factory in front of the
// window registry's creators) and merges what `tables` (may be null) builds into the event
// registry. Made during start-up, before any window.
struct control_registration {
  control_registration(const control_kind& kind, void (*tables)(table_builder& b));
};

}  // namespace detail
}  // namespace orvo
