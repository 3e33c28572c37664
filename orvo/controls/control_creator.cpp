/*
 * Turns an existing window into the control object that fits its class name. control_creator reads
 * the name and the style, walks a fixed table and calls a maker, which constructs the object
 * around the handle. Buttons, edits and tab controls choose their maker by style bits, the other
 * kinds have a fixed one. register_control_creator hands the function to the registry once per
 * process.
 */
#include "orvo/controls/control_creator.hpp"

#include <atomic>
#include <string>

#include "orvo/controls/all_controls.hpp"
#include "orvo/core/window_instance.hpp"
#include "orvo/core/window_registry.hpp"

namespace orvo {
namespace ctrl {

namespace {

// Each instantiation has the same signature, so a plain function pointer in the table can stand
// for a class.
template <class C>
window_top* make(HWND window) {
  return new window_instance_t<C>(window);
}

using maker = window_top* (*)(HWND);

// "button": the low four style bits tell the kind of button.
maker button_by_style(LONG style) {
  // A style of 0x50010003 masks to 3, BS_AUTOCHECKBOX, and makes a check_box. Push buttons (0 and
  // 1) and owner-drawn ones (0xB) reach the default.
  switch (style & 0xF) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return &make<check_box>;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return &make<radio_button>;
    case BS_GROUPBOX:
      return &make<group_box>;
    default:
      return &make<button>;
  }
}

maker edit_by_style(LONG style) { return (style & ES_MULTILINE) ? &make<multi_edit> : &make<edit>; }

// The tab control whose 0x00010000 style bit is set hosts forms.
maker tab_by_style(LONG style) { return (style & 0x00010000) ? &make<tab_form> : &make<tab>; }

// Each row sets exactly one of by_style and fixed; control_creator calls by_style when it is not
// null.
struct control_kind {
  const char* class_name;  // lower case
  maker (*by_style)(LONG);
  maker fixed;
};

// Compared in this order; the first exact match decides.
const control_kind control_kinds[] = {
    {"button", &button_by_style, nullptr},
    {"edit", &edit_by_style, nullptr},
    {"systabcontrol32", &tab_by_style, nullptr},
    {"sysanimate32", nullptr, &make<animate_ctrl>},
    {"combobox", nullptr, &make<combo_box>},
    {"sysdatetimepick32", nullptr, &make<date_time>},
    {"static", nullptr, &make<label>},
    {"syslistview32", nullptr, &make<list>},
    {"listbox", nullptr, &make<list_box>},
    {"sysheader32", nullptr, &make<list_header>},
    {"sysmonthcal32", nullptr, &make<month_cal>},
    {"msctls_progress32", nullptr, &make<progress_bar>},
    {"rebarwindow32", nullptr, &make<rebar>},
    {"scrollbar", nullptr, &make<scroll_bar>},
    {"msctls_trackbar32", nullptr, &make<slider>},
    {"msctls_updown32", nullptr, &make<spin_button>},
    {"msctls_statusbar32", nullptr, &make<status_bar>},
    {"toolbarwindow32", nullptr, &make<toolbar>},
    {"tooltips_class32", nullptr, &make<tooltip>},
    {"systreeview32", nullptr, &make<tree>},
};

std::atomic<bool> registered(false);

}  // namespace

window_top* control_creator(HWND window) {
  const std::string name = window_registry::class_name(window);
  const LONG style = static_cast<LONG>(GetWindowLongPtrA(window, GWL_STYLE));
  for (const control_kind& kind : control_kinds) {
    // An exact, case-sensitive comparison, so the table names must stay in lower case.
    if (name != kind.class_name) continue;
    const maker m = kind.by_style != nullptr ? kind.by_style(style) : kind.fixed;
    return m(window);
  }
  return nullptr;
}

void register_control_creator() {
  // exchange returns the old value, so of two threads calling at once only one sees false and adds
  // the creator.
  if (registered.exchange(true)) return;
  window_registry::instance().add_creator(&control_creator);
}

}  // namespace ctrl
}  // namespace orvo
