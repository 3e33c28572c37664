// The table builder shared by the files that hold the message-to-event tables: each file
// fills its window kinds into a table_builder and merges the result into the registry
// (merge_tables): the window kind's at start-up (build_event_tables, controls/event_tables.cpp),
// each control class's from its own source file (controls/control_kind.hpp). Internal to the
// library.
//
// Every event type instantiates its own creation, binding and default-handler functions: with
// all kinds in one file, an unoptimised 64-bit build gave an object whose section-name table
// passed what the COFF assembler can address, and every program linked all of it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <type_traits>
#include <typeindex>

#include "orvo/core/event_registry.hpp"

namespace orvo {
namespace detail {

using kinds_map = std::map<const window_id::info_base*, kind_entry, window_id::kind_order>;
using bindings_map = std::map<std::type_index, call_event_handler_fn>;

struct table_builder {
  kinds_map kinds;
  bindings_map bindings;

  template <class C>
  kind_entry& kind() {
    return kinds[&window_id::kind_of<C>];
  }

  // The templates only pick the functions of the event type; the entries are made by the
  // functions below them (table_builder.cpp), one copy for all event types.
  template <class E>
  static void messages(kind_entry& k, std::initializer_list<int> ids) {
    add_events(k.message_events, &create_event_of<E>, ids);
  }
  template <class E>
  static void notifications(kind_entry& k, std::initializer_list<int> codes) {
    add_events(k.notification_events, &create_event_of<E>, codes);
  }

  // The binding of E (its list lives in the C object) and the default handler F, the
  // virtual H::on_<event>: bind<C, &H::on_event>(k).
  template <class C, auto F>
  void bind(kind_entry& k) {
    bind_with<C>(k, F, std::integral_constant<decltype(F), F>());
  }

 private:
  template <class C, class H, class E, void (H::*F)(const E&)>
  void bind_with(kind_entry& k, void (H::*)(const E&), std::integral_constant<void (H::*)(const E&), F>) {
    add_binding(k, typeid(E), &call_event_handler<C, E>, &add_default_event_handler<H, E, F>);
  }

  static void add_events(std::map<std::int32_t, const create_event_base*>& table, const create_event_base* create,
                         std::initializer_list<int> keys);
  void add_binding(kind_entry& k, const std::type_info& event, call_event_handler_fn call,
                   add_default_event_handler_fn add_default);
};

// The window kind's part of the tables (window_event_tables.cpp).
void window_top_tables(table_builder& b);
void window_top_bindings(table_builder& b);

// Adds what `b` holds to the event registry's tables (controls/event_tables.cpp).
void merge_tables(table_builder& b);

}  // namespace detail
}  // namespace orvo
