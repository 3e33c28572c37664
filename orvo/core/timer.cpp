#include "orvo/core/timer.hpp"

#include <atomic>

#include "orvo/base/exception.hpp"
#include "orvo/core/window_registry.hpp"
#include "orvo/core/dispatch.hpp"

namespace orvo {

namespace {
// Ids of the library's timers, away from the small numbers programs pick for their own.
std::atomic<unsigned> next_id(0x6F000000u);
}  // namespace

// Shared with the window's timer handler, which outlives the timer object: the handler
// does nothing once `running` is false.
struct timer::state {
  HWND window = nullptr;
  unsigned id = 0;
  std::function<void()> tick;
  bool running = false;
};

timer::timer(const wnd<window_top>& window, unsigned interval, std::function<void()> tick) {
  if (!window.alive()) throw exception(error_text::invalid_window);
  state_ = std::make_shared<state>();
  state_->window = window.handle();
  state_->id = next_id++;
  state_->tick = std::move(tick);
  std::weak_ptr<state> weak = state_;
  add_handler<handle_events::window_top::ev::timer>(window, [weak](const handle_events::window_top::ev::timer& e) {
    const std::shared_ptr<state> s = weak.lock();
    if (!s || !s->running || static_cast<unsigned>(e.timer_id) != s->id) return;
    if (s->tick) s->tick();
  });
  state_->running = SetTimer(state_->window, state_->id, interval, nullptr) != 0;
}

timer::~timer() { stop(); }

timer::timer(timer&& other) noexcept : state_(std::move(other.state_)) {}

timer& timer::operator=(timer&& other) noexcept {
  if (this != &other) {
    stop();
    state_ = std::move(other.state_);
  }
  return *this;
}

void timer::stop() {
  if (!state_ || !state_->running) return;
  state_->running = false;
  if (IsWindow(state_->window)) KillTimer(state_->window, state_->id);
}

bool timer::running() const { return state_ && state_->running; }

unsigned timer::id() const { return state_ ? state_->id : 0; }

}  // namespace orvo
