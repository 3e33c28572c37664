// handle_events::window_top: the event interface every window object has. It holds 27
// handler lists and declares 27 default handlers (virtual, doing nothing), one per position:
//
//   0 move         7 show          14 sizing      21 kill_focus
//   1 size         8 set_cursor    15 moving      22 mouse_move
//   2 activate     9 help          16 paint       23 mouse_click
//   3 enable      10 timer         17 erase_bg    24 mouse_double_click
//   4 set_redraw  11 horiz_scroll  18 key_press   25 menu: a command of the window's menu
//   5 close       12 vert_scroll   19 char_          or of an accelerator
//   6 quit        13 enter_idle    20 set_focus   26 catch-all (on_event): events of no
//                                                    bound type and reflected child events
//
// The events themselves (handle_events::window_top::ev::<event>) follow the interface.
#pragma once

#include <cstdint>

#include "orvo/events/event_interface.hpp"

namespace orvo {
namespace handle_events {

// The scroll request of WM_HSCROLL / WM_VSCROLL: the Win32 codes SB_LINEUP ... SB_ENDSCROLL.
struct scroll_pos {
  enum type {
    line_up = 0,
    line_down = 1,
    page_up = 2,
    page_down = 3,
    thumb_position = 4,
    thumb_track = 5,
    top = 6,
    bottom = 7,
    end_scroll = 8
  };
};

struct window_top : detail::event_lists {
  struct ev : detail::ev_names {
    struct move;
    struct size;
    struct activate;
    struct enable;
    struct set_redraw;
    struct close;
    struct quit;
    struct show;
    struct set_cursor;
    struct help;
    struct timer;
    struct horiz_scroll;
    struct vert_scroll;
    struct enter_idle;
    struct sizing;
    struct moving;
    struct paint;
    struct erase_bg;
    struct key_press;
    struct char_;
    struct set_focus;
    struct kill_focus;
    struct mouse_move;
    struct mouse_click;
    struct mouse_double_click;
    struct menu;
  };

  static constexpr int list_count = 27;
  static constexpr int menu_position = 25;
  static constexpr int catch_all_position = 26;

  window_top();
  virtual ~window_top();

  virtual void on_move(const ev::move&) {}
  virtual void on_size(const ev::size&) {}
  virtual void on_activate(const ev::activate&) {}
  virtual void on_enable(const ev::enable&) {}
  virtual void on_set_redraw(const ev::set_redraw&) {}
  virtual void on_close(const ev::close&) {}
  virtual void on_quit(const ev::quit&) {}
  virtual void on_show(const ev::show&) {}
  virtual void on_set_cursor(const ev::set_cursor&) {}
  virtual void on_help(const ev::help&) {}
  virtual void on_timer(const ev::timer&) {}
  virtual void on_horiz_scroll(const ev::horiz_scroll&) {}
  virtual void on_vert_scroll(const ev::vert_scroll&) {}
  virtual void on_enter_idle(const ev::enter_idle&) {}
  virtual void on_sizing(const ev::sizing&) {}
  virtual void on_moving(const ev::moving&) {}
  virtual void on_paint(const ev::paint&) {}
  virtual void on_erase_bg(const ev::erase_bg&) {}
  virtual void on_key_press(const ev::key_press&) {}
  virtual void on_char_(const ev::char_&) {}
  virtual void on_set_focus(const ev::set_focus&) {}
  virtual void on_kill_focus(const ev::kill_focus&) {}
  virtual void on_mouse_move(const ev::mouse_move&) {}
  virtual void on_mouse_click(const ev::mouse_click&) {}
  virtual void on_mouse_double_click(const ev::mouse_double_click&) {}
  virtual void on_menu(const ev::menu&) {}
  // Default handler of the catch-all list.
  virtual void on_event(const orvo::ev::base&) {}

  const handler_list& catch_all_list() const { return lists[catch_all_position]; }
};

// Window events whose message is passed on to default processing unless a handler says
// otherwise: these set call_default when made, the rest in setup. (One class each for all
// such events, not one per event.)
struct window_event_default_at_setup : orvo::ev::event_module_base {
  void setup() override { call_default = true; }
};
struct window_event_default_when_made : orvo::ev::event_module_base {
  window_event_default_when_made() { call_default = true; }
};

struct window_top::ev::move : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 0;
};
// WM_SIZE: the new client size, and how the window was sized (SIZE_RESTORED 0, SIZE_MINIMIZED
// 1, SIZE_MAXIMIZED 2, SIZE_MAXSHOW 3, SIZE_MAXHIDE 4).
struct window_top::ev::size : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 1;
  void setup() override;
  int width = 0;
  int height = 0;
  int kind = 0;
};

// WM_ACTIVATE (WA_ACTIVE: active; WA_CLICKACTIVE: by_click and active), WM_ACTIVATEAPP
// (active = wParam, app), WM_CHILDACTIVATE (active).
struct window_top::ev::activate : orvo::ev::event_module_base {
  using handler_interface = window_top;
  static constexpr int list_position = 2;
  void setup() override;
  bool by_click = false;
  bool active = false;
  bool app = false;
};

struct window_top::ev::enable : window_event_default_when_made {
  using handler_interface = window_top;
  static constexpr int list_position = 3;
  enable();
  bool enabled = false;
};

struct window_top::ev::set_redraw : window_event_default_when_made {
  using handler_interface = window_top;
  static constexpr int list_position = 4;
  set_redraw();
  bool redraw = false;
};

struct window_top::ev::close : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 5;
};
struct window_top::ev::quit : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 6;
};

struct window_top::ev::show : window_event_default_when_made {
  using handler_interface = window_top;
  static constexpr int list_position = 7;
  show();
  bool shown = false;
};

struct window_top::ev::set_cursor : window_event_default_when_made {
  using handler_interface = window_top;
  static constexpr int list_position = 8;
};
struct window_top::ev::help : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 9;
};

struct window_top::ev::timer : window_event_default_when_made {
  using handler_interface = window_top;
  static constexpr int list_position = 10;
  timer();
  int timer_id = 0;
};

struct window_top::ev::horiz_scroll : window_event_default_when_made {
  using handler_interface = window_top;
  static constexpr int list_position = 11;
  horiz_scroll();
  scroll_pos::type request = scroll_pos::line_up;
  int position = 0;
};

struct window_top::ev::vert_scroll : window_event_default_when_made {
  using handler_interface = window_top;
  static constexpr int list_position = 12;
  vert_scroll();
  scroll_pos::type request = scroll_pos::line_up;
  int position = 0;
};

struct window_top::ev::enter_idle : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 13;
};
struct window_top::ev::sizing : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 14;
};
struct window_top::ev::moving : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 15;
};

struct window_top::ev::paint : window_event_default_when_made {
  using handler_interface = window_top;
  static constexpr int list_position = 16;
  enum type { normal = 0, print = 1, print_client = 2, sync = 3, non_client = 4 };
  paint();
  type kind = normal;
};

struct window_top::ev::erase_bg : orvo::ev::event_module_base {
  using handler_interface = window_top;
  static constexpr int list_position = 17;
  void setup() override;
  void* dc = nullptr;
  bool erased = false;
};

struct window_top::ev::key_press : orvo::ev::event_module_base {
  using handler_interface = window_top;
  static constexpr int list_position = 18;
  void setup() override;
  bool down = false;
  int key = 0;
  bool system = false;
};

struct window_top::ev::char_ : orvo::ev::event_module_base {
  using handler_interface = window_top;
  static constexpr int list_position = 19;
  void setup() override;
  int code = 0;
  int kind = 0;  // 0 WM_CHAR, 1 WM_DEADCHAR, 2 WM_SYSCHAR, 3 WM_SYSDEADCHAR
};

struct window_top::ev::set_focus : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 20;
};
struct window_top::ev::kill_focus : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 21;
};
struct window_top::ev::mouse_move : window_event_default_at_setup {
  using handler_interface = window_top;
  static constexpr int list_position = 22;
};

struct window_top::ev::mouse_click : orvo::ev::event_module_base {
  using handler_interface = window_top;
  static constexpr int list_position = 23;
  void setup() override;
  bool down = false;
  bool non_client = false;
  int button = 0;  // 0 left, 1 right, 2 middle or X button
};

struct window_top::ev::mouse_double_click : orvo::ev::event_module_base {
  using handler_interface = window_top;
  static constexpr int list_position = 24;
  void setup() override;
  int button = 0;
  bool non_client = false;
};

// A command from no live child: a menu item chosen, an accelerator key pressed (a
// WM_COMMAND that names no window, lParam 0, even where a child has its identifier, or one
// whose identifier names no live child control). Its msg is menu_message. Like the
// other window events, the message still goes on to the window's own procedure unless a
// handler clears call_default.
struct window_top::ev::menu : window_event_default_when_made {
  using handler_interface = window_top;
  static constexpr int list_position = 25;
  void setup() override;
  int command = 0;             // the command identifier: low word of wParam
  bool accelerator = false;    // from an accelerator (high word of wParam 1), not a menu
};

}  // namespace handle_events
}  // namespace orvo
