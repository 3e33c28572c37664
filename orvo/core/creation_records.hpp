// Pending-creation records: the parameters and the creator of a window the library is
// creating right now. A record lives on the stack of the creating function for exactly the
// duration of the Win32 create call; its address travels as lpCreateParams (plain windows)
// or as the WM_INITDIALOG parameter (dialogs), and the registry's pending_creations set says
// whether an address seen by a hook or a procedure is one of ours.
#pragma once

#include <exception>
#include <string>

#include "orvo/core/dialog_name.hpp"
#include "orvo/core/window_instance.hpp"
#include "orvo/core/wnd_init.hpp"

namespace orvo {
namespace detail {

struct wnd_callback : wnd_init {
  wnd_callback(const wnd_init& init, create_window_base* c, std::string name)
      : wnd_init(init), creator(c), class_name(std::move(name)) {}
  virtual ~wnd_callback() = default;

  create_window_base* creator;  // not owned
  std::string class_name;
  bool done = false;
  bool modal = false;  // a dialog run by DialogBoxParamA
  // What the creator, apply_init or on_init threw: the creating function destroys the window
  // and throws it again to its caller.
  std::exception_ptr failure;
};

struct form_callback : wnd_callback {
  form_callback(const wnd_init& init, create_window_base* c, std::string name, dialog_name id)
      : wnd_callback(init, c, std::move(name)), dialog_id(id) {}

  dialog_name dialog_id;
};

}  // namespace detail
}  // namespace orvo
