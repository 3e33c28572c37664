#include "orvo/events/event_base.hpp"

#include <windows.h>

#include "orvo/events/converters.hpp"

namespace orvo {
namespace ev {

base::~base() = default;

event_module_base::~event_module_base() = default;

void event_module_base::prepare() {
  if (prepared) return;
  prepared = true;
  setup();
  // Index loop: a converter may not add converters, but setup above may have.
  for (std::size_t i = 0; i < converters.size(); ++i) {
    converters[i]->event = this;
    converters[i]->read();
  }
}

void event_module_base::commit() {
  for (auto& c : converters) {
    c->event = this;
    c->write();
  }
}

void event_module_base::add_converter(converter_top* converter) {
  converters.push_back(std::shared_ptr<converter_top>(converter));
}

destroy::destroy(const wnd<window_top>& window) {
  sender = window;
  msg = WM_DESTROY;
}

reflectable::~reflectable() = default;

converter_top::~converter_top() = default;

}  // namespace ev
}  // namespace orvo
