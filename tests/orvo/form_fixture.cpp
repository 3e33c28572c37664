#include "form_fixture.hpp"

#include <typeinfo>

namespace orvo_test {

namespace {

// A program links the control classes it names (wnd_cast, add_handler, construction) and no
// other. The test programs built with this support check every class, some only through its
// type (typeid, dynamic_cast), which links nothing: each links all 25, as a program that uses
// them all does.
const bool every_control_class_linked = [] {
  orvo::ctrl::animate_ctrl::link_class();
  orvo::ctrl::button::link_class();
  orvo::ctrl::check_box::link_class();
  orvo::ctrl::combo_box::link_class();
  orvo::ctrl::date_time::link_class();
  orvo::ctrl::edit::link_class();
  orvo::ctrl::group_box::link_class();
  orvo::ctrl::label::link_class();
  orvo::ctrl::list::link_class();
  orvo::ctrl::list_box::link_class();
  orvo::ctrl::list_header::link_class();
  orvo::ctrl::month_cal::link_class();
  orvo::ctrl::multi_edit::link_class();
  orvo::ctrl::progress_bar::link_class();
  orvo::ctrl::radio_button::link_class();
  orvo::ctrl::rebar::link_class();
  orvo::ctrl::scroll_bar::link_class();
  orvo::ctrl::slider::link_class();
  orvo::ctrl::spin_button::link_class();
  orvo::ctrl::status_bar::link_class();
  orvo::ctrl::tab::link_class();
  orvo::ctrl::tab_form::link_class();
  orvo::ctrl::toolbar::link_class();
  orvo::ctrl::tooltip::link_class();
  orvo::ctrl::tree::link_class();
  return true;
}();

}  // namespace

void pump_messages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

std::string event_name(const orvo::ev::base& e) {
  // GCC type names are mangled; the last identifier of the nested name is the class name.
  const std::string mangled = typeid(e).name();
  std::string last;
  std::size_t i = 0;
  while (i < mangled.size()) {
    if (mangled[i] >= '0' && mangled[i] <= '9') {
      // For "N4orvo2ev4baseE" the digits give 4, then "orvo" is taken and skipped, then "ev", then
      // "base", which is the last one kept.
      std::size_t length = 0;
      while (i < mangled.size() && mangled[i] >= '0' && mangled[i] <= '9') length = length * 10 + (mangled[i++] - '0');
      last = mangled.substr(i, length);
      i += length;
    } else {
      ++i;
    }
  }
  return last;
}

void recording_form::on_event(const orvo::ev::base& e) { record.push_back("on_event " + event_name(e)); }

void recording_form::on_form_event(const orvo::ev::base& e) {
  record.push_back("on_form_event " + event_name(e));
}

void recording_form::on_init() {
  for (HWND c = GetWindow(handle, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    ++children_total;
    if (orvo::find_window(c).alive()) ++children_with_objects;
  }
  if (HWND list = GetDlgItem(handle, IDC_LIST)) {
    try {
      // A failed wnd_cast throws, so the result is kept as a flag for the test to check later.
      orvo::wnd_cast<orvo::ctrl::list>(orvo::child_by_id(handle, GetDlgCtrlID(list)));
      list_cast_in_on_init = true;
    } catch (const orvo::exception&) {
      list_cast_in_on_init = false;
    }
  }
}

}  // namespace orvo_test
