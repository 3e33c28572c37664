// Handlers and handler lists. Every window object owns one list per event type it can raise
// (the lists of its event interfaces) plus a catch-all list; a list runs its handlers in
// append order and stops as soon as a handler sets the event's state to 1.
//
// Threads: handlers may be added from any thread while the window's own thread runs the list.
// One process-wide lock (handler_list_lock) guards the contents of every list; it is held only
// to append, to copy a list before it runs, or to clear one, never while a handler runs.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "orvo/base/critical_section.hpp"
#include "orvo/events/event_base.hpp"

namespace orvo {
namespace detail {

struct func_base {
  virtual ~func_base();
  // `window` is the window whose list is being run.
  virtual void operator()(window_top* window, const ev::base& event) = 0;
};

template <class E, class = void>
struct static_cast_from_base : std::false_type {};
template <class E>
struct static_cast_from_base<E, std::void_t<decltype(static_cast<const E&>(std::declval<const ev::base&>()))>>
    : std::true_type {};

// The event as an E. A list runs the events of its own type: one of exactly that type is
// recognised by its type (under MinGW a dynamic_cast compares type names, some of them for
// every cast), any other goes through dynamic_cast, which throws std::bad_cast for no E.
template <class E>
const E& event_as(const ev::base& event) {
  if constexpr (std::is_same<E, ev::base>::value) {
    return event;
  } else {
    if constexpr (static_cast_from_base<E>::value)
      if (typeid(event) == typeid(E)) return static_cast<const E&>(event);
    return dynamic_cast<const E&>(event);
  }
}

// A handler of events of type E; lists only hold event_func<E> of their own E.
// event_func<ev::base> is the handler type of the catch-all list.
template <class E>
struct event_func : func_base {
  explicit event_func(std::function<void(const E&)> f) : function(std::move(f)) {}
  void operator()(window_top*, const ev::base& event) override { function(event_as<E>(event)); }
  std::function<void(const E&)> function;
};

}  // namespace detail

// A shared owner of an ordered list of handlers; copies share the one list.
using handler_list = std::shared_ptr<std::vector<std::shared_ptr<detail::func_base>>>;

namespace detail {
// Guards the contents of every handler list (see above).
critical_section& handler_list_lock();
}  // namespace detail

inline handler_list make_handler_list() {
  return std::make_shared<std::vector<std::shared_ptr<detail::func_base>>>();
}

// What add_handler returns: a way to take that one handler off its list again, from any
// thread. It does not keep the list or the handler alive; removing a handler that is gone
// already (its window was destroyed) does nothing. A handler removed while its list runs
// may still be called in that run (lists run a copy).
class handler_ref {
 public:
  handler_ref() = default;
  handler_ref(const handler_list& list, const std::shared_ptr<detail::func_base>& handler)
      : list_(list), handler_(handler) {}
  // Takes the handler off its list; true when it was still there.
  bool remove();
  // True while the handler is on its list.
  bool attached() const;

 private:
  std::weak_ptr<std::vector<std::shared_ptr<detail::func_base>>> list_;
  std::weak_ptr<detail::func_base> handler_;
};

// Appends f at the end of the list, from any thread. The library releases a window's
// handlers when the window is destroyed (see window_registry); handler_ref removes one
// before that.
namespace detail {
// Appends the handler at the end of the list, under the handler-list lock.
handler_ref append_handler(const handler_list& list, std::shared_ptr<func_base> handler);
}  // namespace detail

template <class E>
handler_ref add_handler(const handler_list& list, std::function<void(const E&)> f) {
  // Held through its base (not make_shared): one control block for every handler type.
  return detail::append_handler(list, std::shared_ptr<detail::func_base>(
                                          static_cast<detail::func_base*>(new detail::event_func<E>(std::move(f)))));
}

// Calls each handler in order; stops after the one that set the event's state to 1.
// The list is copied first: handlers added while it runs, from this thread or another, are
// not reached in this run, and a handler may destroy its own window.
void run_handler_list(const handler_list& list, window_top* window, const ev::base& event);

// Releases every handler of the list (the window is gone; see window_registry).
void clear_handler_list(const handler_list& list);

}  // namespace orvo
