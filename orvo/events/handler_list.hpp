// Handlers and handler lists. Every window object owns one list per event type it can raise
// (the lists of its event interfaces) plus a catch-all list; a list runs its handlers in
// append order and stops as soon as a handler sets the event's state to 1.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "orvo/events/event_base.hpp"

namespace orvo {
namespace detail {

struct func_base {
  virtual ~func_base();
  // `window` is the window whose list is being run.
  virtual void operator()(window_top* window, const ev::base& event) = 0;
};

// A handler of events of type E; lists only hold event_func<E> of their own E.
// event_func<ev::base> is the handler type of the catch-all list.
template <class E>
struct event_func : func_base {
  explicit event_func(std::function<void(const E&)> f) : function(std::move(f)) {}
  void operator()(window_top*, const ev::base& event) override {
    function(dynamic_cast<const E&>(event));
  }
  std::function<void(const E&)> function;
};

}  // namespace detail

// A shared owner of an ordered list of handlers; copies share the one list.
using handler_list = std::shared_ptr<std::vector<std::shared_ptr<detail::func_base>>>;

inline handler_list make_handler_list() {
  return std::make_shared<std::vector<std::shared_ptr<detail::func_base>>>();
}

// Appends f at the end of the list. There is no removal: a list goes with its window.
template <class E>
void add_handler(const handler_list& list, std::function<void(const E&)> f) {
  list->push_back(std::make_shared<detail::event_func<E>>(std::move(f)));
}

// Calls each handler in order; stops after the one that set the event's state to 1.
// Handlers added while the list runs are not reached in this run.
void run_handler_list(const handler_list& list, window_top* window, const ev::base& event);

}  // namespace orvo
