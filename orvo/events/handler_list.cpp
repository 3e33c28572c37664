#include "orvo/events/handler_list.hpp"

#include <mutex>

namespace orvo {
namespace detail {
func_base::~func_base() = default;

critical_section& handler_list_lock() {
  static critical_section lock;
  return lock;
}
}  // namespace detail

void run_handler_list(const handler_list& list, window_top* window, const ev::base& event) {
  if (!list) return;
  std::vector<std::shared_ptr<detail::func_base>> handlers;
  {
    std::lock_guard<detail::critical_section> g(detail::handler_list_lock());
    handlers = *list;
  }
  for (const std::shared_ptr<detail::func_base>& handler : handlers) {
    (*handler)(window, event);
    if (event.state == 1) break;
  }
}

void clear_handler_list(const handler_list& list) {
  if (!list) return;
  std::vector<std::shared_ptr<detail::func_base>> released;
  {
    std::lock_guard<detail::critical_section> g(detail::handler_list_lock());
    released.swap(*list);
  }
  // `released` goes here, outside the lock: a handler's captures may hold the last owner of
  // anything, windows included.
}

}  // namespace orvo
