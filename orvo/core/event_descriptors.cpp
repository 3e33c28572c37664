#include "orvo/core/event_descriptors.hpp"

#include <new>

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

// The owner of every event made on the heap: destroys the whole event, whichever of its bases
// it is held through, and frees its memory as create_event_base::create took it.
struct event_deleter {
  bool over_aligned;
  std::size_t alignment;
  void operator()(ev::base* event) const {
    void* block = dynamic_cast<void*>(event);
    event->~base();
    if (over_aligned) {
      ::operator delete(block, std::align_val_t(alignment));
    } else {
      ::operator delete(block);
    }
  }
};

}  // namespace

std::shared_ptr<ev::base> create_event_base::create() const {
  const bool over_aligned = alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  void* block = over_aligned ? ::operator new(size, std::align_val_t(alignment)) : ::operator new(size);
  ev::base* event = nullptr;
  try {
    event = make(block);
  } catch (...) {
    if (over_aligned) {
      ::operator delete(block, std::align_val_t(alignment));
    } else {
      ::operator delete(block);
    }
    throw;
  }
  // Should the owner's record not be made, the deleter is called (and the event freed).
  return std::shared_ptr<ev::base>(event, event_deleter{over_aligned, alignment});
}

void append_default_handler(const handler_list& list, void* object, void (*call)(void*, const ev::base&)) {
  append_handler(list, std::shared_ptr<func_base>(static_cast<func_base*>(new default_event_func(object, call))));
}

}  // namespace detail
}  // namespace orvo
