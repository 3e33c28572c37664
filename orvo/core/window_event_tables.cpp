// The message-to-event tables of the window kind (window_top): which event each window
// message becomes, and the binding and default handler of every window event, merged by
// build_event_tables (controls/event_tables.hpp). Each control class has its tables in its own
// source file (controls/control_kind.hpp).
#include "orvo/core/registered_messages.hpp"
#include "orvo/core/table_builder.hpp"
#include "orvo/events/window_events.hpp"

namespace orvo {
namespace detail {

void window_top_tables(table_builder& b) {
  using W = handle_events::window_top;
  kind_entry& k = b.kind<window_top>();
  b.messages<W::ev::move>(k, {WM_MOVE});
  b.messages<W::ev::size>(k, {WM_SIZE});
  b.messages<W::ev::activate>(k, {WM_ACTIVATE, WM_ACTIVATEAPP, WM_CHILDACTIVATE});
  b.messages<W::ev::enable>(k, {WM_ENABLE});
  b.messages<W::ev::set_redraw>(k, {WM_SETREDRAW});
  b.messages<W::ev::close>(k, {WM_CLOSE});
  b.messages<W::ev::quit>(k, {WM_QUIT});
  b.messages<W::ev::show>(k, {WM_SHOWWINDOW});
  b.messages<W::ev::set_cursor>(k, {WM_SETCURSOR});
  b.messages<W::ev::help>(k, {WM_HELP});
  b.messages<W::ev::timer>(k, {WM_TIMER});
  b.messages<W::ev::horiz_scroll>(k, {WM_HSCROLL});
  b.messages<W::ev::vert_scroll>(k, {WM_VSCROLL});
  b.messages<W::ev::enter_idle>(k, {WM_ENTERIDLE});
  b.messages<W::ev::moving>(k, {WM_MOVING});
  b.messages<W::ev::sizing>(k, {WM_SIZING});
  b.messages<W::ev::paint>(k, {WM_PAINT, WM_SYNCPAINT, WM_PRINT, WM_PRINTCLIENT, WM_NCPAINT});
  b.messages<W::ev::erase_bg>(k, {WM_ERASEBKGND});
  b.messages<W::ev::key_press>(k, {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP});
  b.messages<W::ev::char_>(k, {WM_CHAR, WM_DEADCHAR, WM_SYSCHAR, WM_SYSDEADCHAR});
  b.messages<W::ev::mouse_move>(k, {WM_MOUSEMOVE, WM_NCMOUSEMOVE});
  b.messages<W::ev::mouse_click>(
      k, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
          WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_XBUTTONDOWN, WM_XBUTTONUP,
          WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, WM_NCXBUTTONDOWN, WM_NCXBUTTONUP});
  b.messages<W::ev::mouse_double_click>(k, {WM_LBUTTONDBLCLK, WM_NCLBUTTONDBLCLK, WM_RBUTTONDBLCLK,
                                            WM_NCRBUTTONDBLCLK, WM_MBUTTONDBLCLK, WM_XBUTTONDBLCLK,
                                            WM_NCMBUTTONDBLCLK, WM_NCXBUTTONDBLCLK});
  b.messages<W::ev::set_focus>(k, {WM_SETFOCUS});
  b.messages<W::ev::kill_focus>(k, {WM_KILLFOCUS});
  // A command from no live child: make_event gives it menu_message for its message id, which
  // the start-up obtains before it builds the tables.
  b.messages<W::ev::menu>(k, {static_cast<int>(menu_message)});
}

void window_top_bindings(table_builder& b) {
  using W = handle_events::window_top;
  kind_entry& k = b.kind<window_top>();
  b.bind<window_top, &W::on_move>(k);
  b.bind<window_top, &W::on_size>(k);
  b.bind<window_top, &W::on_activate>(k);
  b.bind<window_top, &W::on_enable>(k);
  b.bind<window_top, &W::on_set_redraw>(k);
  b.bind<window_top, &W::on_close>(k);
  b.bind<window_top, &W::on_quit>(k);
  b.bind<window_top, &W::on_show>(k);
  b.bind<window_top, &W::on_set_cursor>(k);
  b.bind<window_top, &W::on_help>(k);
  b.bind<window_top, &W::on_timer>(k);
  b.bind<window_top, &W::on_horiz_scroll>(k);
  b.bind<window_top, &W::on_vert_scroll>(k);
  b.bind<window_top, &W::on_enter_idle>(k);
  b.bind<window_top, &W::on_sizing>(k);
  b.bind<window_top, &W::on_moving>(k);
  b.bind<window_top, &W::on_paint>(k);
  b.bind<window_top, &W::on_erase_bg>(k);
  b.bind<window_top, &W::on_key_press>(k);
  b.bind<window_top, &W::on_char_>(k);
  b.bind<window_top, &W::on_set_focus>(k);
  b.bind<window_top, &W::on_kill_focus>(k);
  b.bind<window_top, &W::on_mouse_move>(k);
  b.bind<window_top, &W::on_mouse_click>(k);
  b.bind<window_top, &W::on_mouse_double_click>(k);
  b.bind<window_top, &W::on_menu>(k);
}

}  // namespace detail
}  // namespace orvo
