// How window objects are made for a handle.
//
//   window_instance_t<T>   the class actually instantiated for a window class T; it alone
//                          constructs the virtual window_top base.
//   create_window_base     a creator: create(handle) makes the object for a new window.
//   create_window<window_instance_t<T>, new_t<T, Args...>>
//                          the creator of window class T, holding the wnd_init and the
//                          constructor arguments of T.
#pragma once

#include <tuple>
#include <utility>

#include "orvo/core/window_top.hpp"

namespace orvo {

template <class T>
struct window_instance_t : T {
  template <class... Args>
  window_instance_t(HWND window, const wnd_init& init, Args&&... args)
      : window_top(window, init), T(std::forward<Args>(args)...) {}
  explicit window_instance_t(HWND window) : window_top(window, wnd_init()), T() {}
};

// Filler for unused constructor argument places.
struct void_ {};

// The constructor arguments of a window class T (none, or up to ten values).
template <class T, class... Args>
struct new_t {
  static_assert(sizeof...(Args) <= 10, "a window class takes at most ten constructor arguments");
  explicit new_t(Args... a) : args(std::move(a)...) {}
  std::tuple<Args...> args;
};

struct create_window_base {
  virtual ~create_window_base() = default;
  virtual window_top* create(HWND window) = 0;
};

template <class Instance, class New>
struct create_window;

template <class T, class... Args>
struct create_window<window_instance_t<T>, new_t<T, Args...>> : create_window_base {
  create_window(const wnd_init& i, new_t<T, Args...> n = new_t<T, Args...>())
      : init(i), arguments(std::move(n)) {}

  window_top* create(HWND window) override {
    return std::apply(
        [&](const Args&... a) -> window_top* { return new window_instance_t<T>(window, init, a...); },
        arguments.args);
  }

  wnd_init init;
  new_t<T, Args...> arguments;
};

}  // namespace orvo
