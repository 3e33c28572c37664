#include "orvo/core/table_builder.hpp"

namespace orvo {
namespace detail {

void table_builder::add_events(std::map<std::int32_t, const create_event_base*>& table, const create_event_base* create,
                               std::initializer_list<int> keys) {
  for (int key : keys) table[key] = create;
}

void table_builder::add_binding(kind_entry& k, const std::type_info& event, call_event_handler_fn call,
                                add_default_event_handler_fn add_default) {
  bindings.emplace(std::type_index(event), call);
  k.default_handlers.push_back(add_default);
}

}  // namespace detail
}  // namespace orvo
