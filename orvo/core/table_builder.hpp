// The table builder shared by the files that hold the message-to-event tables: each file
// fills its window kinds into a table_builder and merges the result into the registry
// (merge_tables): the window kind's at start-up (build_event_tables, controls/event_tables.cpp),
// each control class's from its own source file (controls/control_kind.hpp). Internal to the
// library.
//
// Every event type instantiates its own creation, binding and handler machinery: with all
// kinds in one file, an unoptimised 64-bit build gave an object whose section-name table passed
// what the COFF assembler can address, and every program linked all of it.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <typeindex>

#include "orvo/core/event_registry.hpp"

namespace orvo {
namespace detail {

using kinds_map = std::map<std::shared_ptr<window_id::info_base>, kind_entry, window_id::kind_order>;
using bindings_map = std::map<std::type_index, std::shared_ptr<call_event_handler_base>>;

struct table_builder {
  kinds_map kinds;
  bindings_map bindings;

  // The descriptors are held through pointers to their bases, made with new (not make_shared):
  // then every event type shares the pointer's control block instead of instantiating one of
  // its own per descriptor, a few hundred bytes each in every program, for some seventy events.
  template <class C>
  kind_entry& kind() {
    const std::shared_ptr<window_id::info_base> id(static_cast<window_id::info_base*>(new window_id::info<C>()));
    return kinds[id];
  }

  template <class E>
  static void messages(kind_entry& k, std::initializer_list<int> ids) {
    const std::shared_ptr<create_event_base> create(static_cast<create_event_base*>(new create_event<E>()));
    for (int id : ids) k.message_events[id] = create;
  }
  template <class E>
  static void notifications(kind_entry& k, std::initializer_list<int> codes) {
    const std::shared_ptr<create_event_base> create(static_cast<create_event_base*>(new create_event<E>()));
    for (int code : codes) k.notification_events[code] = create;
  }

  // The binding of E (its list lives in the C object) and the default handler H::on_<event>.
  template <class C, class H, class E>
  void bind(kind_entry& k, void (H::*default_handler)(const E&)) {
    bindings.emplace(std::type_index(typeid(E)),
                     std::shared_ptr<call_event_handler_base>(static_cast<call_event_handler_base*>(new call_event_handler<C, E>())));
    k.default_handlers.push_back(std::shared_ptr<add_default_event_handler_base>(
        static_cast<add_default_event_handler_base*>(new add_default_event_handler<H, E>(default_handler))));
  }
};

// The window kind's part of the tables (window_event_tables.cpp).
void window_top_tables(table_builder& b);
void window_top_bindings(table_builder& b);

// Adds what `b` holds to the event registry's tables (controls/event_tables.cpp).
void merge_tables(table_builder& b);

}  // namespace detail
}  // namespace orvo
