// Descriptor objects through which the tables and the dispatcher handle every event type
// alike:
//   window_id::info<C>                identity of a window kind C; matches a window whose
//                                     object is a live C
//   create_event<E>                   makes a new E
//   call_event_handler<C, E>          runs E's list of a C (or the catch-all list of a
//                                     window that is not a C)
//   add_default_event_handler<H, E>   appends the virtual H::on_<event> to E's list
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <typeinfo>

#include "orvo/core/window_top.hpp"
#include "orvo/events/handler_list.hpp"

namespace orvo {
namespace detail {
namespace window_id {

struct typeinfo_holder {
  explicit typeinfo_holder(const std::type_info& t) : type(t) {}
  const std::type_info& type;
};

struct info_base {
  virtual ~info_base() = default;
  virtual bool matches(const wnd<window_top>& window) const = 0;
  virtual const std::type_info& kind() const = 0;
};

template <class C>
struct info : info_base, typeinfo_holder {
  info() : typeinfo_holder(typeid(C)) {}
  bool matches(const wnd<window_top>& window) const override {
    window_top* object = window.object();
    if (object == nullptr || dynamic_cast<C*>(object) == nullptr) return false;
    return is_alive(object);
  }
  const std::type_info& kind() const override { return type; }
};

// Kinds are ordered by type_info::before of their class.
struct kind_order {
  bool operator()(const std::shared_ptr<info_base>& a, const std::shared_ptr<info_base>& b) const {
    return a->kind().before(b->kind());
  }
};

}  // namespace window_id

struct call_event_handler_base;

struct create_event_base {
  virtual ~create_event_base() = default;
  virtual std::shared_ptr<ev::base> create() const = 0;
  // Makes the event in `room` (`size` bytes, aligned for any type) when it fits there, else
  // returns null. The caller destroys it there (the window procedure: see route_message).
  virtual ev::base* create_in(void* room, std::size_t size) const = 0;

  // What the dispatcher needs to know of the events made here, the same for all of them:
  // their binding (null for none) and whether they are reflectable. Found by the dispatcher
  // on the first event made (the tables are complete by then) and kept: a lookup by type
  // compares type names, some ten of them for every message.
  mutable std::atomic<const call_event_handler_base*> binding{nullptr};
  mutable std::atomic<bool> reflectable{false};
  mutable std::atomic<bool> known{false};  // set last, once the two above are
};

template <class E>
struct create_event : create_event_base {
  std::shared_ptr<ev::base> create() const override { return std::make_shared<E>(); }
  ev::base* create_in(void* room, std::size_t size) const override {
    if (sizeof(E) > size || alignof(E) > alignof(std::max_align_t)) return nullptr;
    return ::new (room) E();
  }
};

struct call_event_handler_base {
  virtual ~call_event_handler_base() = default;
  virtual void operator()(window_top* window, const ev::base& event) const = 0;
};

template <class C, class E>
struct call_event_handler : call_event_handler_base {
  explicit call_event_handler(int pos = E::list_position) : position(pos) {}
  void operator()(window_top* window, const ev::base& event) const override {
    if (typeid(event) != typeid(E) && dynamic_cast<const E*>(&event) == nullptr) return;
    C* object = dynamic_cast<C*>(window);
    if (object == nullptr) {
      run_handler_list(window->catch_all_list(), window, event);
      return;
    }
    using H = typename E::handler_interface;
    run_handler_list(static_cast<H*>(object)->lists[position], window, event);
  }
  int position;
};

struct add_default_event_handler_base {
  virtual ~add_default_event_handler_base() = default;
  virtual void operator()(window_top* window) const = 0;
};

// The default handler on a list: the virtual H::on_<event> of one object, called directly
// (no std::function: one of these per event type is in every program).
template <class H, class E>
struct default_event_func : func_base {
  using handler = void (H::*)(const E&);
  default_event_func(H* o, handler f) : object(o), function(f) {}
  void operator()(window_top*, const ev::base& event) override { (object->*function)(event_as<E>(event)); }
  H* object;
  handler function;
};

template <class H, class E>
struct add_default_event_handler : add_default_event_handler_base {
  using handler = void (H::*)(const E&);
  add_default_event_handler(handler f, int pos = E::list_position) : function(f), position(pos) {}
  void operator()(window_top* window) const override {
    H* object = dynamic_cast<H*>(window);
    if (object == nullptr) return;
    append_handler(object->lists[position],
                   std::shared_ptr<func_base>(static_cast<func_base*>(new default_event_func<H, E>(object, function))));
  }
  handler function;
  int position;
};

}  // namespace detail
}  // namespace orvo
