#include "orvo/events/window_events.hpp"

#include <windows.h>

namespace orvo {
namespace handle_events {

namespace cv = orvo::ev::converters;

// list_count must stay above catch_all_position (26), which catch_all_list() uses as an index.
window_top::window_top() : detail::event_lists(list_count) {}
window_top::~window_top() = default;

void window_top::ev::size::setup() {
  call_default = true;
  kind = static_cast<int>(wparam);
  width = static_cast<int>(lparam & 0xFFFF);
  height = static_cast<int>((lparam >> 16) & 0xFFFF);
}

void window_top::ev::activate::setup() {
  call_default = true;
  switch (msg) {
    case WM_ACTIVATE:
      // The high word holds the minimized flag, so it is masked off: 0x00010001 still counts as
      // WA_ACTIVE. WA_INACTIVE reaches the default case and leaves both flags false.
      switch (wparam & 0xFFFF) {
        case WA_ACTIVE: active = true; break;
        case WA_CLICKACTIVE: by_click = active = true; break;
        default: break;
      }
      break;
    case WM_ACTIVATEAPP:
      active = wparam != 0;
      app = true;
      break;
    case WM_CHILDACTIVATE:
      active = true;
      break;
    default:
      break;
  }
}

window_top::ev::enable::enable() { add_converter(new cv::simple_convert<bool, cv::get_wparam, cv::identity>(&enabled)); }

window_top::ev::set_redraw::set_redraw() {
  add_converter(new cv::simple_convert<bool, cv::get_wparam, cv::identity>(&redraw));
}

window_top::ev::show::show() { add_converter(new cv::simple_convert<bool, cv::get_wparam, cv::identity>(&shown)); }

window_top::ev::timer::timer() { add_converter(new cv::simple_convert<int, cv::get_wparam, cv::identity>(&timer_id)); }

window_top::ev::horiz_scroll::horiz_scroll() {
  // wParam packs two values: 0x00640005 means request 5 (thumb_track) at position 100. Windows
  // supplies a position only with thumb_position and thumb_track.
  add_converter(new cv::simple_convert<scroll_pos::type, cv::get_wparam, cv::lo>(&request));
  add_converter(new cv::simple_convert<int, cv::get_wparam, cv::hi>(&position));
}

window_top::ev::vert_scroll::vert_scroll() {
  add_converter(new cv::simple_convert<scroll_pos::type, cv::get_wparam, cv::lo>(&request));
  add_converter(new cv::simple_convert<int, cv::get_wparam, cv::hi>(&position));
}

window_top::ev::paint::paint() { add_converter(new cv::simple_convert<type, cv::get_msg, cv::to_paint_event>(&kind)); }

void window_top::ev::erase_bg::setup() {
  call_default = true;
  add_converter(new cv::simple_convert<void*, cv::get_wparam, cv::identity>(&dc));
  // Taken from the message's result, not its parameters: WM_ERASEBKGND reports there whether the
  // background was erased.
  add_converter(new cv::simple_convert<bool, cv::get_l_result, cv::identity>(&erased));
}

void window_top::ev::key_press::setup() {
  call_default = true;
  add_converter(new cv::simple_convert<int, cv::get_wparam, cv::identity>(&key));
  // The two flags are independent: WM_SYSKEYDOWN sets both, WM_KEYUP neither.
  down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
  system = msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP;
}

void window_top::ev::char_::setup() {
  call_default = true;
  add_converter(new cv::simple_convert<int, cv::get_wparam, cv::identity>(&code));
  switch (msg) {
    case WM_DEADCHAR: kind = 1; break;
    case WM_SYSCHAR: kind = 2; break;
    case WM_SYSDEADCHAR: kind = 3; break;
    default: kind = 0; break;
  }
}

namespace {

// Mouse buttons of the click messages (client and non-client), as the tables of the
// mouse events read: which button, and whether it went down.
struct mouse_message {
  unsigned msg;
  int button;
  bool down;
};

// Middle and X buttons share number 2, so only msg tells them apart.
const mouse_message click_messages[] = {
    {WM_LBUTTONDOWN, 0, true},    {WM_LBUTTONUP, 0, false},    {WM_NCLBUTTONDOWN, 0, true},
    {WM_NCLBUTTONUP, 0, false},   {WM_RBUTTONDOWN, 1, true},   {WM_RBUTTONUP, 1, false},
    {WM_NCRBUTTONDOWN, 1, true},  {WM_NCRBUTTONUP, 1, false},  {WM_MBUTTONDOWN, 2, true},
    {WM_MBUTTONUP, 2, false},     {WM_NCMBUTTONDOWN, 2, true}, {WM_NCMBUTTONUP, 2, false},
    {WM_XBUTTONDOWN, 2, true},    {WM_XBUTTONUP, 2, false},    {WM_NCXBUTTONDOWN, 2, true},
    {WM_NCXBUTTONUP, 2, false},
};

// `down` is false throughout and is not read for double clicks.
const mouse_message double_click_messages[] = {
    {WM_LBUTTONDBLCLK, 0, false},   {WM_NCLBUTTONDBLCLK, 0, false}, {WM_RBUTTONDBLCLK, 1, false},
    {WM_NCRBUTTONDBLCLK, 1, false}, {WM_MBUTTONDBLCLK, 2, false},   {WM_NCMBUTTONDBLCLK, 2, false},
    {WM_XBUTTONDBLCLK, 2, false},   {WM_NCXBUTTONDBLCLK, 2, false},
};

// The non-client mouse messages lie between WM_NCMOUSEMOVE (160) and WM_NCXBUTTONDBLCLK (173).
bool is_non_client(unsigned msg) { return msg >= WM_NCLBUTTONDOWN && msg <= WM_NCXBUTTONDBLCLK; }

// Returns null for a message the table lacks; callers then leave the event's fields at their
// defaults.
template <std::size_t N>
const mouse_message* find_mouse_message(const mouse_message (&table)[N], unsigned msg) {
  for (const auto& m : table)
    if (m.msg == msg) return &m;
  return nullptr;
}

}  // namespace

void window_top::ev::mouse_click::setup() {
  call_default = true;
  // WM_NCRBUTTONDOWN, for example, gives button 1, down and non_client true.
  if (const mouse_message* m = find_mouse_message(click_messages, msg)) {
    down = m->down;
    button = m->button;
    non_client = is_non_client(msg);
  }
}

void window_top::ev::mouse_double_click::setup() {
  call_default = true;
  if (const mouse_message* m = find_mouse_message(double_click_messages, msg)) {
    button = m->button;
    non_client = is_non_client(msg);
  }
}

void window_top::ev::menu::setup() {
  command = static_cast<int>(wparam & 0xFFFF);
  accelerator = ((wparam >> 16) & 0xFFFF) == 1;
}

}  // namespace handle_events
}  // namespace orvo
