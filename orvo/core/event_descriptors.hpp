// How the tables and the dispatcher handle every event type alike: per window kind an
// identity object, per event type one constant maker object and plain functions, from the
// templates below:
//   window_id::info<C>                    identity of a window kind C (one object per kind,
//                                         kind_of<C>); matches a window whose object is a live C
//   create_event<E>                       makes a new E (one object per event type,
//                                         create_event_of<E>)
//   call_event_handler<C, E>              runs E's list of a C (or the catch-all list of a
//                                         window that is not a C)
//   add_default_event_handler<H, E, F>    appends the virtual F, H::on_<event>, to E's list
//
// They are statically made objects and plain functions rather than heap objects of a class
// each: every event type of every kind a program links has one of each, and a class per
// descriptor brought its virtual table, type information and destructors into every program,
// some seventy times.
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

struct info_base {
  virtual bool matches(const wnd<window_top>& window) const = 0;
  virtual const std::type_info& kind() const = 0;

 protected:
  ~info_base() = default;
};

template <class C>
struct info final : info_base {
  bool matches(const wnd<window_top>& window) const override {
    window_top* object = window.object();
    if (object == nullptr || dynamic_cast<C*>(object) == nullptr) return false;
    return is_alive(object);
  }
  const std::type_info& kind() const override { return typeid(C); }
};

// The one identity object of kind C: its address is the kind's key in the tables.
template <class C>
inline constexpr info<C> kind_of{};

// Kinds are ordered by type_info::before of their class.
struct kind_order {
  bool operator()(const info_base* a, const info_base* b) const { return a->kind().before(b->kind()); }
};

}  // namespace window_id

using call_event_handler_fn = void (*)(window_top* window, const ev::base& event);
using add_default_event_handler_fn = void (*)(window_top* window);

template <class E>
ev::base* make_event_in(void* room) {
  return ::new (room) E();
}

// The maker of one event type: a plain object (no virtual table, no type information of its
// own), its size and alignment, and the function that makes the event in given memory. Events
// made on the heap all share one kind of owner (event_descriptors.cpp): a std::make_shared per
// type brought a control block class with its virtual table, type information and four
// functions into every program for every event type it links.
struct create_event_base {
  using make_fn = ev::base* (*)(void* room);

  constexpr create_event_base(make_fn make_in, std::size_t event_size, std::size_t event_alignment)
      : make(make_in), size(event_size), alignment(event_alignment) {}

  // A new event on the heap.
  std::shared_ptr<ev::base> create() const;
  // Makes the event in `room` (`room_size` bytes, aligned for any type) when it fits there,
  // else returns null. The caller destroys it there (the window procedure: see route_message).
  ev::base* create_in(void* room, std::size_t room_size) const {
    if (size > room_size || alignment > alignof(std::max_align_t)) return nullptr;
    return make(room);
  }

  const make_fn make;
  const std::size_t size;
  const std::size_t alignment;

  // What the dispatcher needs to know of the events made here, the same for all of them:
  // their binding (null for none) and whether they are reflectable. Found by the dispatcher
  // on the first event made (the tables are complete by then) and kept: a lookup by type
  // compares type names, some ten of them for every message.
  mutable std::atomic<call_event_handler_fn> binding{nullptr};
  mutable std::atomic<bool> reflectable{false};
  mutable std::atomic<bool> known{false};  // set last, once the two above are

 protected:
  ~create_event_base() = default;
};

template <class E>
struct create_event final : create_event_base {
  constexpr create_event() : create_event_base(&make_event_in<E>, sizeof(E), alignof(E)) {}
};

// The one maker of E's events, made before any code runs (a constant initialisation) and
// never destroyed: its address is the entry of E in the tables.
template <class E>
inline create_event<E> create_event_of{};

template <class C, class E>
void call_event_handler(window_top* window, const ev::base& event) {
  if (typeid(event) != typeid(E) && dynamic_cast<const E*>(&event) == nullptr) return;
  C* object = dynamic_cast<C*>(window);
  if (object == nullptr) {
    run_handler_list(window->catch_all_list(), window, event);
    return;
  }
  using H = typename E::handler_interface;
  run_handler_list(static_cast<H*>(object)->lists[E::list_position], window, event);
}

// Calls the default handler F of `object`, an H, with `event`, an E.
template <class H, class E, void (H::*F)(const E&)>
void call_default_event_handler(void* object, const ev::base& event) {
  (static_cast<H*>(object)->*F)(event_as<E>(event));
}

// Appends to `list` the default handler `call` of `object` (event_descriptors.cpp).
void append_default_handler(const handler_list& list, void* object, void (*call)(void*, const ev::base&));

template <class H, class E, void (H::*F)(const E&)>
void add_default_event_handler(window_top* window) {
  H* object = dynamic_cast<H*>(window);
  if (object == nullptr) return;
  append_default_handler(object->lists[E::list_position], object, &call_default_event_handler<H, E, F>);
}

}  // namespace detail
}  // namespace orvo
