// What the control events read from their notifications: the notification code and the
// structure a WM_NOTIFY carries, the click kind, and the answer that allows or refuses a
// change. Shared by the files that set up the control events (events/*_events.cpp), one file
// per control kind, so that a program links the events of the kinds it uses. Internal.
#pragma once

#include <cstdint>

#include "orvo/events/control_events.hpp"

namespace orvo {
namespace detail {

// The notification code of the message an event was made for: the high word of wParam for
// WM_COMMAND, NMHDR code for WM_NOTIFY. Other messages have none.
inline bool code_of(const orvo::ev::base& e, int& code) {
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

inline bool code_is(const orvo::ev::base& e, UINT wanted) {
  int code = 0;
  return code_of(e, code) && code == static_cast<int>(wanted);
}

// The notification structure lParam points to; only WM_NOTIFY carries one.
template <class S>
inline const S* notify_struct(const orvo::ev::base& e) {
  if (e.msg != WM_NOTIFY || e.lparam == 0) return nullptr;
  return reinterpret_cast<const S*>(static_cast<std::intptr_t>(e.lparam));
}

// NM_CLICK / NM_DBLCLK are left clicks, NM_DBLCLK / NM_RDBLCLK double clicks.
inline void read_click(const orvo::ev::base& e, bool& left, bool& double_click) {
  int code = 0;
  if (!code_of(e, code)) return;
  left = code == static_cast<int>(NM_CLICK) || code == static_cast<int>(NM_DBLCLK);
  double_click = code == static_cast<int>(NM_DBLCLK) || code == static_cast<int>(NM_RDBLCLK);
}

inline void add_allow(orvo::ev::event_module_base& e, bool* allow) {
  e.add_converter(new ev::converters::simple_convert<bool, ev::converters::get_l_result, ev::converters::reverse_bool>(allow));
}

}  // namespace detail
}  // namespace orvo
