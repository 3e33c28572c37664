#include "orvo/events/handler_list.hpp"

namespace orvo {
namespace detail {
func_base::~func_base() = default;
}  // namespace detail

void run_handler_list(const handler_list& list, window_top* window, const ev::base& event) {
  if (!list) return;
  // By index up to the length at the start: a handler may append to the list it runs from.
  const std::size_t count = list->size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<detail::func_base> handler = (*list)[i];
    (*handler)(window, event);
    if (event.state == 1) break;
  }
}

}  // namespace orvo
