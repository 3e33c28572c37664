#include "orvo/core/event_descriptors.hpp"

namespace orvo {
namespace detail {

namespace {

// A default handler on a list: a function that calls the virtual H::on_<event> of one object
// (no std::function, and one class for every event type).
struct default_event_func final : func_base {
  default_event_func(void* o, void (*c)(void*, const ev::base&)) : object(o), call(c) {}
  void operator()(window_top*, const ev::base& event) override { call(object, event); }
  void* object;
  void (*call)(void*, const ev::base&);
};

}  // namespace

void append_default_handler(const handler_list& list, void* object, void (*call)(void*, const ev::base&)) {
  append_handler(list, std::shared_ptr<func_base>(static_cast<func_base*>(new default_event_func(object, call))));
}

}  // namespace detail
}  // namespace orvo
