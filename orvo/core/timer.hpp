// A timer owned by a window: every `interval` milliseconds the window's thread runs `tick`
// (from the window's WM_TIMER, so while that thread pumps messages: run_until, a modal form).
// It stops when the object is destroyed, when stop() is called, or with its window.
//
//   orvo::timer clock(form, 1000, [this] { status->part_text[1] = now(); });
//
// Not copyable; movable. Each timer has an id of its own among the window's timers, which
// its ev::timer events carry (timer_id), so other WM_TIMER handlers can tell them apart.
#pragma once

#include <functional>
#include <memory>

#include "orvo/core/window_top.hpp"

namespace orvo {

class timer {
 public:
  timer() = default;
  // Throws error_text::invalid_window for an empty or destroyed window.
  timer(const wnd<window_top>& window, unsigned interval, std::function<void()> tick);
  ~timer();
  timer(timer&& other) noexcept;
  timer& operator=(timer&& other) noexcept;
  timer(const timer&) = delete;
  timer& operator=(const timer&) = delete;

  void stop();
  bool running() const;
  unsigned id() const;

 private:
  struct state;
  std::shared_ptr<state> state_;
};

}  // namespace orvo
