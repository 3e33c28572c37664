// The event interfaces of the control kinds (handle_events::<kind>) and their events
// (handle_events::<kind>::ev::<event>). An interface holds, ahead of its own lists, shared
// copies of the 27 lists of handle_events::window_top (the control's constructor shares
// them with share_window_lists), then one list per event of the kind, in this order:
//
//   animate_ctrl  start, stop
//   button        clicked, focus
//   combo_box     sel_change, focus, edit_change, edit_update, drop_down
//   date_time     sel_change, drop_down, focus
//   edit          focus, change, update, max_text
//   list          item_changing, item_changed, column_click, drag, state_changed, hot_track, click, focus
//   list_box      sel_change, sel_cancel, focus
//   list_header   drag, item_changing, item_changed, item_click, divider_dbl_click, right_click
//   month_cal     sel_change
//   spin_button   sel_change
//   status_bar    click
//   tab           click, focus_change, sel_change, sel_changing
//   tree          single_expand, sel_changing, sel_changed, item_expanding, item_expanded, click, focus
//
// These interfaces declare no events: label, multi_edit, progress_bar, radio_button, rebar, scroll_bar, slider, tab_form, toolbar, tooltip.
// multi_edit, radio_button and tab_form controls raise the events of the class they derive
// from (edit, button, tab).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "orvo/events/window_events.hpp"

namespace orvo {
namespace handle_events {

// Common part of the control interfaces: the window's 27 lists, then `own` lists of the kind.
// Each interface below, as each control class, has `static void link_class()`, defined in the
// control class's own source file: naming an event of the interface (add_handler) calls it, so
// that a program that handles a control's events links that control's class, its factory
// entry and its event tables (controls/control_kind.hpp).
struct control_lists : detail::event_lists {
  // The base gets the full size at once, so share_window_lists can assign positions without
  // growing the table. explicit keeps a plain number from converting into a set of lists.
  explicit control_lists(int own);
  // Makes positions 0-26 the very lists of the window object (shared, not copied).
  void share_window_lists(const window_top& window);
};

struct animate_ctrl : control_lists {
  struct ev : detail::ev_names {
    struct start;
    struct stop;
  };

  animate_ctrl();
  static void link_class();
  virtual ~animate_ctrl();

  // The on_ bodies are empty, so a derived class overrides just the events it wants. The event
  // comes as const, so an override cannot assign its fields through this reference.
  virtual void on_start(const ev::start&) {}
  virtual void on_stop(const ev::stop&) {}
};

struct animate_ctrl::ev::start : orvo::ev::event_module_base {
  using handler_interface = animate_ctrl;
  static constexpr int list_position = 27;
};

struct animate_ctrl::ev::stop : orvo::ev::event_module_base {
  using handler_interface = animate_ctrl;
  static constexpr int list_position = 28;
};

struct button : control_lists {
  struct ev : detail::ev_names {
    struct clicked;
    struct focus;
  };

  button();
  static void link_class();
  virtual ~button();

  virtual void on_clicked(const ev::clicked&) {}
  virtual void on_focus(const ev::focus&) {}
};

struct button::ev::clicked : orvo::ev::event_module_base {
  using handler_interface = button;
  static constexpr int list_position = 27;
};

struct button::ev::focus : orvo::ev::event_module_base {
  using handler_interface = button;
  static constexpr int list_position = 28;
};

struct combo_box : control_lists {
  struct ev : detail::ev_names {
    struct sel_change;
    struct focus;
    struct edit_change;
    struct edit_update;
    struct drop_down;
  };

  combo_box();
  static void link_class();
  virtual ~combo_box();

  virtual void on_sel_change(const ev::sel_change&) {}
  virtual void on_focus(const ev::focus&) {}
  virtual void on_edit_change(const ev::edit_change&) {}
  virtual void on_edit_update(const ev::edit_update&) {}
  virtual void on_drop_down(const ev::drop_down&) {}
};

struct combo_box::ev::sel_change : orvo::ev::event_module_base {
  using handler_interface = combo_box;
  static constexpr int list_position = 27;
};

struct combo_box::ev::focus : orvo::ev::event_module_base {
  using handler_interface = combo_box;
  static constexpr int list_position = 28;
  void setup() override;
  bool got_focus = false;
};

struct combo_box::ev::edit_change : orvo::ev::event_module_base {
  using handler_interface = combo_box;
  static constexpr int list_position = 29;
};

struct combo_box::ev::edit_update : orvo::ev::event_module_base {
  using handler_interface = combo_box;
  static constexpr int list_position = 30;
};

struct combo_box::ev::drop_down : orvo::ev::event_module_base {
  using handler_interface = combo_box;
  static constexpr int list_position = 31;
  void setup() override;
  bool dropped = false;
};

struct date_time : control_lists {
  struct ev : detail::ev_names {
    struct sel_change;
    struct drop_down;
    struct focus;
  };

  date_time();
  static void link_class();
  virtual ~date_time();

  virtual void on_sel_change(const ev::sel_change&) {}
  virtual void on_drop_down(const ev::drop_down&) {}
  virtual void on_focus(const ev::focus&) {}
};

struct date_time::ev::sel_change : orvo::ev::event_module_base {
  using handler_interface = date_time;
  static constexpr int list_position = 27;
};

struct date_time::ev::drop_down : orvo::ev::event_module_base {
  using handler_interface = date_time;
  static constexpr int list_position = 28;
  void setup() override;
  bool dropped = false;
};

struct date_time::ev::focus : orvo::ev::event_module_base {
  using handler_interface = date_time;
  static constexpr int list_position = 29;
  void setup() override;
  bool got_focus = false;
};

struct edit : control_lists {
  struct ev : detail::ev_names {
    struct focus;
    struct change;
    struct update;
    struct max_text;
  };

  edit();
  static void link_class();
  virtual ~edit();

  virtual void on_focus(const ev::focus&) {}
  virtual void on_change(const ev::change&) {}
  virtual void on_update(const ev::update&) {}
  virtual void on_max_text(const ev::max_text&) {}
};

struct edit::ev::focus : orvo::ev::event_module_base {
  using handler_interface = edit;
  static constexpr int list_position = 27;
  void setup() override;
  bool got_focus = false;
};

struct edit::ev::change : orvo::ev::event_module_base {
  using handler_interface = edit;
  static constexpr int list_position = 28;
};

struct edit::ev::update : orvo::ev::event_module_base {
  using handler_interface = edit;
  static constexpr int list_position = 29;
};

struct edit::ev::max_text : orvo::ev::event_module_base {
  using handler_interface = edit;
  static constexpr int list_position = 30;
};

struct list : control_lists {
  struct ev : detail::ev_names {
    struct item_changing;
    struct item_changed;
    struct column_click;
    struct drag;
    struct state_changed;
    struct hot_track;
    struct click;
    struct focus;
  };

  list();
  static void link_class();
  virtual ~list();

  virtual void on_item_changing(const ev::item_changing&) {}
  virtual void on_item_changed(const ev::item_changed&) {}
  virtual void on_column_click(const ev::column_click&) {}
  virtual void on_drag(const ev::drag&) {}
  virtual void on_state_changed(const ev::state_changed&) {}
  virtual void on_hot_track(const ev::hot_track&) {}
  virtual void on_click(const ev::click&) {}
  virtual void on_focus(const ev::focus&) {}
};

struct list::ev::item_changing : orvo::ev::event_module_base {
  using handler_interface = list;
  static constexpr int list_position = 27;
  void setup() override;
  int item = 0;
  int sub_item = 0;
  // Both fields hold LVIS_ bits, and a state was gained when its bit is in new_state but not in
  // old_state. Example: old 0 and new 3 mean the item became focused (1) and selected (2).
  std::uint32_t old_state = 0;
  std::uint32_t new_state = 0;
  // setup() hands the address of this flag to a converter that reverses the message result: true
  // goes with result 0, which lets the change happen, and false with a nonzero result, which stops
  // it. The false given here is only the value before setup().
  bool allow = false;
};

struct list::ev::item_changed : orvo::ev::event_module_base {
  using handler_interface = list;
  static constexpr int list_position = 28;
  void setup() override;
  // The list view sends -1 when one change applies to all items, so check for it before using the
  // value as an index.
  int item = 0;
  int sub_item = 0;
  std::uint32_t old_state = 0;
  std::uint32_t new_state = 0;
};

struct list::ev::column_click : orvo::ev::event_module_base {
  using handler_interface = list;
  static constexpr int list_position = 29;
  void setup() override;
  // Zero-based, taken from iSubItem; it is the column's index, not its place on the screen after
  // the user has reordered columns.
  int column = 0;
};

struct list::ev::drag : orvo::ev::event_module_base {
  using handler_interface = list;
  static constexpr int list_position = 30;
  void setup() override;
  // True for LVN_BEGINDRAG; a drag with the right button, LVN_BEGINRDRAG, gives false.
  bool left = false;
  int item = 0;
};

struct list::ev::state_changed : orvo::ev::event_module_base {
  using handler_interface = list;
  static constexpr int list_position = 31;
  void setup() override;
  // First and last index of a range, both included: from 3 to 5 covers three items. The structure
  // is the one a virtual list view (LVS_OWNERDATA) sends, with one old and one new state for the
  // whole range.
  int from = 0;
  int to = 0;
  std::uint32_t old_state = 0;
  std::uint32_t new_state = 0;
};

struct list::ev::hot_track : orvo::ev::event_module_base {
  using handler_interface = list;
  static constexpr int list_position = 32;
  void setup() override;
  int item = 0;
  int sub_item = 0;
  // Reversed like the flag of item_changing: a nonzero result keeps the list view from its own
  // track selection for this mouse move.
  bool allow = false;
};

// NM_CLICK, NM_DBLCLK, NM_RCLICK, NM_RDBLCLK: the row and column clicked (item -1 below the
// last row).
struct list::ev::click : orvo::ev::event_module_base {
  using handler_interface = list;
  static constexpr int list_position = 33;
  void setup() override;
  bool left = false;
  bool double_click = false;
  int item = -1;
  int sub_item = 0;
};

struct list::ev::focus : orvo::ev::event_module_base {
  using handler_interface = list;
  static constexpr int list_position = 34;
  void setup() override;
  bool got_focus = false;
};

struct list_box : control_lists {
  struct ev : detail::ev_names {
    struct sel_change;
    struct sel_cancel;
    struct focus;
  };

  list_box();
  static void link_class();
  virtual ~list_box();

  virtual void on_sel_change(const ev::sel_change&) {}
  virtual void on_sel_cancel(const ev::sel_cancel&) {}
  virtual void on_focus(const ev::focus&) {}
};

struct list_box::ev::sel_change : orvo::ev::event_module_base {
  using handler_interface = list_box;
  static constexpr int list_position = 27;
};

struct list_box::ev::sel_cancel : orvo::ev::event_module_base {
  using handler_interface = list_box;
  static constexpr int list_position = 28;
};

struct list_box::ev::focus : orvo::ev::event_module_base {
  using handler_interface = list_box;
  static constexpr int list_position = 29;
  void setup() override;
  bool got_focus = false;
};

struct list_header : control_lists {
  struct ev : detail::ev_names {
    struct drag;
    struct item_changing;
    struct item_changed;
    struct item_click;
    struct divider_dbl_click;
    struct right_click;
  };

  list_header();
  static void link_class();
  virtual ~list_header();

  virtual void on_drag(const ev::drag&) {}
  virtual void on_item_changing(const ev::item_changing&) {}
  virtual void on_item_changed(const ev::item_changed&) {}
  virtual void on_item_click(const ev::item_click&) {}
  virtual void on_divider_dbl_click(const ev::divider_dbl_click&) {}
  virtual void on_right_click(const ev::right_click&) {}
};

struct list_header::ev::drag : orvo::ev::event_module_base {
  using handler_interface = list_header;
  static constexpr int list_position = 27;
  void setup() override;
  // True for HDN_BEGINDRAG; HDN_ENDDRAG gives false, so one handler can follow both ends of a
  // drag.
  bool begin = false;
  int item = 0;
  // Win32 numbers the buttons 0 left, 1 right, 2 middle, so the default 0 equals the left button.
  int button = 0;
};

struct list_header::ev::item_changing : orvo::ev::event_module_base {
  using handler_interface = list_header;
  static constexpr int list_position = 28;
  void setup() override;
  int item = 0;
  // This event says which header item is about to change but not what changes in it; only the
  // index is copied from the structure.
  bool allow = false;
};

struct list_header::ev::item_changed : orvo::ev::event_module_base {
  using handler_interface = list_header;
  static constexpr int list_position = 29;
  void setup() override;
  int item = 0;
};

struct list_header::ev::item_click : orvo::ev::event_module_base {
  using handler_interface = list_header;
  static constexpr int list_position = 30;
  void setup() override;
  int item = 0;
  // True only for the code HDN_ITEMDBLCLICKA; the item index is filled in whatever the code is.
  bool double_click = false;
};

struct list_header::ev::divider_dbl_click : orvo::ev::event_module_base {
  using handler_interface = list_header;
  static constexpr int list_position = 31;
  void setup() override;
  int item = 0;
};

struct list_header::ev::right_click : orvo::ev::event_module_base {
  using handler_interface = list_header;
  static constexpr int list_position = 32;
};

struct month_cal : control_lists {
  struct ev : detail::ev_names {
    struct sel_change;
  };

  month_cal();
  static void link_class();
  virtual ~month_cal();

  virtual void on_sel_change(const ev::sel_change&) {}
};

struct month_cal::ev::sel_change : orvo::ev::event_module_base {
  using handler_interface = month_cal;
  static constexpr int list_position = 27;
  void setup() override;
  // True for MCN_SELCHANGE. Any other code gives false, such as MCN_SELECT, which the calendar
  // sends when the user picks a date.
  bool changed = false;
};

struct spin_button : control_lists {
  struct ev : detail::ev_names {
    struct sel_change;
  };

  spin_button();
  static void link_class();
  virtual ~spin_button();

  virtual void on_sel_change(const ev::sel_change&) {}
};

struct spin_button::ev::sel_change : orvo::ev::event_module_base {
  using handler_interface = spin_button;
  static constexpr int list_position = 27;
  void setup() override;
  int position = 0;
  // The position the control proposes, which is position plus the signed step; compare the two to
  // learn the direction. The event has no allow flag to refuse the step.
  int new_position = 0;
};

struct status_bar : control_lists {
  struct ev : detail::ev_names {
    struct click;
  };

  status_bar();
  static void link_class();
  virtual ~status_bar();

  virtual void on_click(const ev::click&) {}
};

struct status_bar::ev::click : orvo::ev::event_module_base {
  using handler_interface = status_bar;
  static constexpr int list_position = 27;
  void setup() override;
  bool left = false;
  bool double_click = false;
  // Zero-based index of the status bar part, read from the mouse structure; it stays 0 when the
  // message carries none.
  int part = 0;
};

struct tab : control_lists {
  struct ev : detail::ev_names {
    struct click;
    struct focus_change;
    struct sel_change;
    struct sel_changing;
  };

  tab();
  static void link_class();
  virtual ~tab();

  virtual void on_click(const ev::click&) {}
  virtual void on_focus_change(const ev::focus_change&) {}
  virtual void on_sel_change(const ev::sel_change&) {}
  virtual void on_sel_changing(const ev::sel_changing&) {}
};

struct tab::ev::click : orvo::ev::event_module_base {
  using handler_interface = tab;
  static constexpr int list_position = 27;
  void setup() override;
  bool left = false;
  bool double_click = false;
};

struct tab::ev::focus_change : orvo::ev::event_module_base {
  using handler_interface = tab;
  static constexpr int list_position = 28;
};

struct tab::ev::sel_change : orvo::ev::event_module_base {
  using handler_interface = tab;
  static constexpr int list_position = 29;
};

struct tab::ev::sel_changing : orvo::ev::event_module_base {
  using handler_interface = tab;
  static constexpr int list_position = 30;
};

struct tree : control_lists {
  struct ev : detail::ev_names {
    struct single_expand;
    struct sel_changing;
    struct sel_changed;
    struct item_expanding;
    struct item_expanded;
    struct click;
    struct focus;
  };

  tree();
  static void link_class();
  virtual ~tree();

  virtual void on_single_expand(const ev::single_expand&) {}
  virtual void on_sel_changing(const ev::sel_changing&) {}
  virtual void on_sel_changed(const ev::sel_changed&) {}
  virtual void on_item_expanding(const ev::item_expanding&) {}
  virtual void on_item_expanded(const ev::item_expanded&) {}
  virtual void on_click(const ev::click&) {}
  virtual void on_focus(const ev::focus&) {}
};

struct tree::ev::single_expand : orvo::ev::event_module_base {
  using handler_interface = tree;
  static constexpr int list_position = 27;
  void setup() override;
  // Taken from itemNew, the item the tree is moving the selection to.
  HTREEITEM item = nullptr;
};

struct tree::ev::sel_changing : orvo::ev::event_module_base {
  using handler_interface = tree;
  static constexpr int list_position = 28;
  void setup() override;
  // Handles owned by the tree view; old_item is null when nothing was selected before. Do not keep
  // them beyond the life of the item.
  HTREEITEM old_item = nullptr;
  HTREEITEM new_item = nullptr;
  bool allow = false;
};

struct tree::ev::sel_changed : orvo::ev::event_module_base {
  using handler_interface = tree;
  static constexpr int list_position = 29;
  void setup() override;
  HTREEITEM old_item = nullptr;
  HTREEITEM new_item = nullptr;
};

struct tree::ev::item_expanding : orvo::ev::event_module_base {
  using handler_interface = tree;
  static constexpr int list_position = 30;
  void setup() override;
  // Holds the TVE_ action: 1 (TVE_COLLAPSE) for closing, 2 (TVE_EXPAND) for opening. The same
  // event type serves both, so a handler must look here to tell them apart.
  std::uint32_t action = 0;
  HTREEITEM item = nullptr;
  // Refusing applies to collapsing as well as expanding, since both arrive as this event.
  bool allow = false;
};

struct tree::ev::item_expanded : orvo::ev::event_module_base {
  using handler_interface = tree;
  static constexpr int list_position = 31;
  void setup() override;
  std::uint32_t action = 0;
  HTREEITEM item = nullptr;
};

struct tree::ev::click : orvo::ev::event_module_base {
  using handler_interface = tree;
  static constexpr int list_position = 32;
  void setup() override;
  bool left = false;
  bool double_click = false;
};

struct tree::ev::focus : orvo::ev::event_module_base {
  using handler_interface = tree;
  static constexpr int list_position = 33;
  void setup() override;
  bool got_focus = false;
};

struct label : control_lists {
  struct ev : detail::ev_names {};

  label();
  static void link_class();
  virtual ~label();
};

struct multi_edit : control_lists {
  struct ev : detail::ev_names {};

  multi_edit();
  static void link_class();
  virtual ~multi_edit();
};

struct progress_bar : control_lists {
  struct ev : detail::ev_names {};

  progress_bar();
  static void link_class();
  virtual ~progress_bar();
};

struct radio_button : control_lists {
  struct ev : detail::ev_names {};

  radio_button();
  static void link_class();
  virtual ~radio_button();
};

struct rebar : control_lists {
  struct ev : detail::ev_names {};

  rebar();
  static void link_class();
  virtual ~rebar();
};

struct scroll_bar : control_lists {
  struct ev : detail::ev_names {};

  scroll_bar();
  static void link_class();
  virtual ~scroll_bar();
};

struct slider : control_lists {
  struct ev : detail::ev_names {};

  slider();
  static void link_class();
  virtual ~slider();
};

struct tab_form : control_lists {
  struct ev : detail::ev_names {};

  tab_form();
  static void link_class();
  virtual ~tab_form();
};

struct toolbar : control_lists {
  struct ev : detail::ev_names {};

  toolbar();
  static void link_class();
  virtual ~toolbar();
};

struct tooltip : control_lists {
  struct ev : detail::ev_names {};

  tooltip();
  static void link_class();
  virtual ~tooltip();
};

}  // namespace handle_events
}  // namespace orvo
