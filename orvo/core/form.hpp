// orvo::form: windows built from a dialog template of the program's resources. An
// application form derives from it, names its template with a constant `dialog_id` (the
// template's number, or its name for a dialog written `ABOUT DIALOG ...`), and is made with
// new_<Form>(wnd_init):
//
//   struct about : orvo::form {
//     enum { dialog_id = 101 };                     // or: static constexpr const char* dialog_id = "ABOUT";
//     void on_init() override { ... }               // the controls exist already
//     void on_event(const ev::base& e) override;     // every event of the catch-all list
//   };
//   orvo::wnd<> w = orvo::new_<about>(orvo::wnd_init());
//
// Without WS_POPUP in the wnd_init style the form is modeless and new_ returns it; with
// WS_POPUP it runs modally and new_ returns an empty wnd once the dialog window is gone.
// The form's children are wrapped by the control factory before the form's own constructor
// body runs, so derived constructors and on_init can use child_by_id and wnd_cast.
//
// Data in and out of a form:
//   - constructor arguments: new_<Form>(init, a, b) constructs the form with Form(a, b); the
//     arguments are copied, so pass std::ref(x) for a Form(X&) that writes into the caller's x;
//   - the modal result: show_modal<Form>(init, args...) runs the form modally and returns the
//     value the form ended with: IDOK from its OK button (when validate() and can_close()
//     allow it), IDCANCEL from its Cancel button, the close box and Esc (when can_close()
//     allows it), or the value given to end_modal. A handler of the OK or Cancel click that
//     sets the event's state takes the click, and the form stays open.
//
// Failures: when the form's constructor, apply_init or on_init throws, new_ (and show_modal)
// throw that exception to the caller, and the dialog, its children and their objects are gone.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>
#include <utility>

#include "orvo/core/dialog_name.hpp"
#include "orvo/core/form_func.hpp"
#include "orvo/core/window_instance.hpp"
#include "orvo/core/window_registry.hpp"

namespace orvo {

// The control classes (orvo/controls/). Declared here as well, since generated form code names
// the namespace even for a dialog without any control.
namespace ctrl {}

struct form : window_base {
  form();
  ~form() override;

  // Called with every event of the catch-all list, after on_event.
  virtual void on_form_event(const ev::base&) {}
  // Moves, shows and restyles the window from `init` (see form.cpp).
  void apply_init() override;

  // The close box, Esc (IDCANCEL from no control of that identifier) and WM_CLOSE all come
  // here, and so does a click on a modal form's IDCANCEL button that no handler took: when
  // can_close allows it, a modal form ends with IDCANCEL and a modeless one is destroyed.
  void close();
  // A click on a modal form's IDOK button (Return, on the default button) that no handler
  // took, and IDOK from no control (Return in a form without such a button): when validate()
  // and then can_close() allow it, the form ends with IDOK.
  void accept();
  // Asked before a modal form ends with IDOK: false keeps it open (say, after telling the
  // user which field is wrong and putting the focus there).
  virtual bool validate() { return true; }
  // Ends the form: a modal one with `result` (what show_modal returns), a modeless one by
  // destroying its window.
  void end_modal(INT_PTR result);
  // True for a form that runs modally (new_ with WS_POPUP in its wnd_init, show_modal).
  bool modal() const;

  // The child with that control identifier (generated code: child_by_id(IDC_X)).
  wnd<window_top> child_by_id(int control_id) const;

  // Filled by generated form code; called for reflected child events (see form_func.hpp).
  notification_table m_notifications;

 private:
  void call_notifications(const ev::base& event);
  std::uint64_t requested_style() const;

  bool ending_ = false;  // end_modal ran: a later OK or Cancel changes nothing
};

// Creates the dialog of a form (modal when `init` has WS_POPUP: then it returns null once the
// dialog has ended, and stores DialogBoxParamA's result in *modal_result when given).
HWND create_form_window(const std::string& class_name, const wnd_init& init, dialog_name dialog,
                        create_window_base& creator, INT_PTR* modal_result = nullptr);
HWND create_plain_window(const std::string& class_name, const wnd_init& init, create_window_base& creator);
HMODULE find_dialog_module(dialog_name dialog);

// The style bits every form gets: WS_CHILD, WS_VISIBLE, WS_TABSTOP, DS_CENTER, DS_CONTROL,
// and the extended WS_EX_CONTROLPARENT. The dialog template decides the real window style.
constexpr std::uint64_t form_style_bits = 0x50010C00u;
constexpr std::uint64_t form_ex_style_bits = 0x10000u;

namespace detail {
// A form's dialog_id as a template name: an enumerator or integer constant, or a string.
template <class Id>
dialog_name form_dialog_name(Id id) {
  return dialog_name(static_cast<int>(id));
}
inline dialog_name form_dialog_name(const char* name) { return dialog_name(name); }
}  // namespace detail

template <class T, class... Args>
wnd<window_top> new_(wnd_init init = wnd_init(), Args&&... args) {
  init.style |= form_style_bits | (form_ex_style_bits << 32);
  create_window<window_instance_t<T>, new_t<T, std::decay_t<Args>...>> creator(
      init, new_t<T, std::decay_t<Args>...>(std::forward<Args>(args)...));
  const HWND window = create_form_window("#32770", init, detail::form_dialog_name(T::dialog_id), creator);
  return window_from_handle(window);
}

// Runs the form modally (WS_POPUP is added to the style) and returns its result: the value
// given to end_modal, IDCANCEL after the close box or Esc.
template <class T, class... Args>
INT_PTR show_modal(wnd_init init = wnd_init(), Args&&... args) {
  init.style |= WS_POPUP | form_style_bits | (form_ex_style_bits << 32);
  create_window<window_instance_t<T>, new_t<T, std::decay_t<Args>...>> creator(
      init, new_t<T, std::decay_t<Args>...>(std::forward<Args>(args)...));
  INT_PTR result = 0;
  create_form_window("#32770", init, detail::form_dialog_name(T::dialog_id), creator, &result);
  return result;
}

// A plain window of a registered window class with the library's object T attached
// (T = window_base for a generic window).
template <class T>
wnd<window_top> new_window(const std::string& class_name, const wnd_init& init) {
  create_window<window_instance_t<T>, new_t<T>> creator(init);
  return window_from_handle(create_plain_window(class_name, init, creator));
}

}  // namespace orvo
