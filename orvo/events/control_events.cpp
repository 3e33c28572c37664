#include "orvo/events/control_events.hpp"

namespace orvo {
namespace handle_events {

control_lists::control_lists(int own) : detail::event_lists(window_top::list_count + own) {}

void control_lists::share_window_lists(const window_top& window) {
  for (int i = 0; i < window_top::list_count; ++i) lists[i] = window.lists[i];
}

animate_ctrl::animate_ctrl() : control_lists(2) {}
animate_ctrl::~animate_ctrl() = default;
button::button() : control_lists(2) {}
button::~button() = default;
combo_box::combo_box() : control_lists(5) {}
combo_box::~combo_box() = default;
date_time::date_time() : control_lists(3) {}
date_time::~date_time() = default;
edit::edit() : control_lists(4) {}
edit::~edit() = default;
list::list() : control_lists(8) {}
list::~list() = default;
list_box::list_box() : control_lists(3) {}
list_box::~list_box() = default;
list_header::list_header() : control_lists(6) {}
list_header::~list_header() = default;
month_cal::month_cal() : control_lists(1) {}
month_cal::~month_cal() = default;
spin_button::spin_button() : control_lists(1) {}
spin_button::~spin_button() = default;
status_bar::status_bar() : control_lists(1) {}
status_bar::~status_bar() = default;
tab::tab() : control_lists(4) {}
tab::~tab() = default;
tree::tree() : control_lists(7) {}
tree::~tree() = default;
label::label() : control_lists(0) {}
label::~label() = default;
multi_edit::multi_edit() : control_lists(0) {}
multi_edit::~multi_edit() = default;
progress_bar::progress_bar() : control_lists(0) {}
progress_bar::~progress_bar() = default;
radio_button::radio_button() : control_lists(0) {}
radio_button::~radio_button() = default;
rebar::rebar() : control_lists(0) {}
rebar::~rebar() = default;
scroll_bar::scroll_bar() : control_lists(0) {}
scroll_bar::~scroll_bar() = default;
slider::slider() : control_lists(0) {}
slider::~slider() = default;
tab_form::tab_form() : control_lists(0) {}
tab_form::~tab_form() = default;
toolbar::toolbar() : control_lists(0) {}
toolbar::~toolbar() = default;
tooltip::tooltip() : control_lists(0) {}
tooltip::~tooltip() = default;

namespace {

namespace cv = orvo::ev::converters;

// The notification code of the message an event was made for: the high word of wParam for
// WM_COMMAND, NMHDR code for WM_NOTIFY. Other messages have none.
bool code_of(const orvo::ev::base& e, int& code) {
  if (e.msg == WM_COMMAND) {
    code = static_cast<int>((e.wparam >> 16) & 0xFFFF);
    return true;
  }
  if (e.msg == WM_NOTIFY && e.lparam != 0) {
    code = static_cast<int>(reinterpret_cast<const NMHDR*>(static_cast<std::intptr_t>(e.lparam))->code);
    return true;
  }
  return false;
}

bool code_is(const orvo::ev::base& e, UINT wanted) {
  int code = 0;
  return code_of(e, code) && code == static_cast<int>(wanted);
}

// The notification structure lParam points to; only WM_NOTIFY carries one.
template <class S>
const S* notify_struct(const orvo::ev::base& e) {
  if (e.msg != WM_NOTIFY || e.lparam == 0) return nullptr;
  return reinterpret_cast<const S*>(static_cast<std::intptr_t>(e.lparam));
}

// NM_CLICK / NM_DBLCLK are left clicks, NM_DBLCLK / NM_RDBLCLK double clicks.
void read_click(const orvo::ev::base& e, bool& left, bool& double_click) {
  int code = 0;
  if (!code_of(e, code)) return;
  left = code == static_cast<int>(NM_CLICK) || code == static_cast<int>(NM_DBLCLK);
  double_click = code == static_cast<int>(NM_DBLCLK) || code == static_cast<int>(NM_RDBLCLK);
}

void add_allow(orvo::ev::event_module_base& e, bool* allow) {
  e.add_converter(new cv::simple_convert<bool, cv::get_l_result, cv::reverse_bool>(allow));
}

}  // namespace

void combo_box::ev::focus::setup() { got_focus = code_is(*this, CBN_SETFOCUS); }
void combo_box::ev::drop_down::setup() { dropped = code_is(*this, CBN_DROPDOWN); }
void date_time::ev::drop_down::setup() { dropped = code_is(*this, DTN_DROPDOWN); }
void date_time::ev::focus::setup() { got_focus = code_is(*this, NM_SETFOCUS); }
void edit::ev::focus::setup() { got_focus = code_is(*this, EN_SETFOCUS); }
void list_box::ev::focus::setup() { got_focus = code_is(*this, LBN_SETFOCUS); }
void list::ev::focus::setup() { got_focus = code_is(*this, NM_SETFOCUS); }
void tree::ev::focus::setup() { got_focus = code_is(*this, NM_SETFOCUS); }

void list::ev::item_changing::setup() {
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) {
    item = n->iItem;
    sub_item = n->iSubItem;
    old_state = n->uOldState;
    new_state = n->uNewState;
  }
  add_allow(*this, &allow);
}

void list::ev::item_changed::setup() {
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) {
    item = n->iItem;
    sub_item = n->iSubItem;
    old_state = n->uOldState;
    new_state = n->uNewState;
  }
}

void list::ev::state_changed::setup() {
  if (const NMLVODSTATECHANGE* n = notify_struct<NMLVODSTATECHANGE>(*this)) {
    from = n->iFrom;
    to = n->iTo;
    old_state = n->uOldState;
    new_state = n->uNewState;
  }
}

void list::ev::column_click::setup() {
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) column = n->iSubItem;
}

void list::ev::drag::setup() {
  left = code_is(*this, LVN_BEGINDRAG);
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) item = n->iItem;
}

void list::ev::hot_track::setup() {
  if (const NMLISTVIEW* n = notify_struct<NMLISTVIEW>(*this)) {
    item = n->iItem;
    sub_item = n->iSubItem;
  }
  add_allow(*this, &allow);
}

void list::ev::click::setup() {
  read_click(*this, left, double_click);
  if (const NMITEMACTIVATE* n = notify_struct<NMITEMACTIVATE>(*this)) {
    item = n->iItem;
    sub_item = n->iSubItem;
  }
}
void tab::ev::click::setup() { read_click(*this, left, double_click); }
void tree::ev::click::setup() { read_click(*this, left, double_click); }

void status_bar::ev::click::setup() {
  read_click(*this, left, double_click);
  if (const NMMOUSE* n = notify_struct<NMMOUSE>(*this)) part = static_cast<int>(n->dwItemSpec);
}

void list_header::ev::drag::setup() {
  begin = code_is(*this, HDN_BEGINDRAG);
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) {
    item = n->iItem;
    button = n->iButton;
  }
}

void list_header::ev::item_changing::setup() {
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) item = n->iItem;
  add_allow(*this, &allow);
}

void list_header::ev::item_changed::setup() {
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) item = n->iItem;
}

void list_header::ev::item_click::setup() {
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) item = n->iItem;
  double_click = code_is(*this, HDN_ITEMDBLCLICKA);
}

void list_header::ev::divider_dbl_click::setup() {
  if (const NMHEADERA* n = notify_struct<NMHEADERA>(*this)) item = n->iItem;
}

void month_cal::ev::sel_change::setup() { changed = code_is(*this, MCN_SELCHANGE); }

void spin_button::ev::sel_change::setup() {
  if (const NMUPDOWN* n = notify_struct<NMUPDOWN>(*this)) {
    position = n->iPos;
    new_position = n->iPos + n->iDelta;
  }
}

void tree::ev::single_expand::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) item = n->itemNew.hItem;
}

void tree::ev::sel_changing::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) {
    old_item = n->itemOld.hItem;
    new_item = n->itemNew.hItem;
  }
  add_allow(*this, &allow);
}

void tree::ev::sel_changed::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) {
    old_item = n->itemOld.hItem;
    new_item = n->itemNew.hItem;
  }
}

void tree::ev::item_expanding::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) {
    action = n->action;
    item = n->itemNew.hItem;
  }
  add_allow(*this, &allow);
}

void tree::ev::item_expanded::setup() {
  if (const NMTREEVIEWA* n = notify_struct<NMTREEVIEWA>(*this)) {
    action = n->action;
    item = n->itemNew.hItem;
  }
}

}  // namespace handle_events
}  // namespace orvo
