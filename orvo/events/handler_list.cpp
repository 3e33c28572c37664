#include "orvo/events/handler_list.hpp"

#include <algorithm>
#include <mutex>

namespace orvo {
namespace detail {
func_base::~func_base() = default;

// Never destroyed: handlers run and windows go until the process ends (see
// window_registry::instance).
critical_section& handler_list_lock() {
  static critical_section* const lock = new critical_section();
  return *lock;
}

handler_ref append_handler(const handler_list& list, std::shared_ptr<func_base> handler) {
  const handler_ref ref(list, handler);
  std::lock_guard<critical_section> g(handler_list_lock());
  list->push_back(std::move(handler));
  return ref;
}
}  // namespace detail

bool handler_ref::remove() {
  std::shared_ptr<std::vector<std::shared_ptr<detail::func_base>>> list = list_.lock();
  std::shared_ptr<detail::func_base> handler = handler_.lock();
  if (!list || !handler) return false;
  std::shared_ptr<detail::func_base> released;  // released after the lock: captures may hold anything
  {
    std::lock_guard<detail::critical_section> g(detail::handler_list_lock());
    for (auto i = list->begin(); i != list->end(); ++i) {
      if (*i != handler) continue;
      released = std::move(*i);
      list->erase(i);
      break;
    }
  }
  return released != nullptr;
}

bool handler_ref::attached() const {
  std::shared_ptr<std::vector<std::shared_ptr<detail::func_base>>> list = list_.lock();
  std::shared_ptr<detail::func_base> handler = handler_.lock();
  if (!list || !handler) return false;
  std::lock_guard<detail::critical_section> g(detail::handler_list_lock());
  for (const auto& h : *list)
    if (h == handler) return true;
  return false;
}

void run_handler_list(const handler_list& list, window_top* window, const ev::base& event) {
  if (!list) return;
  // The copy that runs: on the stack for the few handlers most lists hold, else on the heap.
  // It owns its handlers until the run ends, whatever they do to the list or the window.
  constexpr std::size_t few = 8;
  std::shared_ptr<detail::func_base> on_stack[few];
  std::vector<std::shared_ptr<detail::func_base>> on_heap;
  std::size_t count = 0;
  {
    std::lock_guard<detail::critical_section> g(detail::handler_list_lock());
    count = list->size();
    if (count <= few)
      std::copy(list->begin(), list->end(), on_stack);
    else
      on_heap = *list;
  }
  const std::shared_ptr<detail::func_base>* handlers = count <= few ? on_stack : on_heap.data();
  for (std::size_t i = 0; i < count; ++i) {
    (*handlers[i])(window, event);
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
