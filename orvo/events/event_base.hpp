// The roots of the event classes. Every message routed to a window object becomes one event:
// ev::base for messages without a table entry, a typed event (derived from
// ev::event_module_base) for the others, or an application event posted with post_event.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvo/base/wnd.hpp"

namespace orvo {
namespace ev {

struct converter_top;

struct base {
  base() = default;
  virtual ~base();
  virtual void prepare() {}
  virtual void commit() {}

  wnd<window_top> sender;  // the window whose procedure received the message
  wnd<window_top> target;  // the window the event is about (the child for WM_COMMAND/WM_NOTIFY)
  // 0 when made. 1 marks the event handled: it stops the handler list and suppresses the
  // window's own pre-event handlers; any non-zero value suppresses reflection to the parent.
  std::int32_t state = 0;
  // True after dispatch: the message goes on to the previous or default procedure.
  bool call_default = false;
  std::int64_t result = 0;  // returned to Windows when call_default is false
  std::uint32_t msg = 0;
  std::uint64_t wparam = 0;  // zero-extended
  std::int64_t lparam = 0;   // sign-extended; for WM_NOTIFY the NMHDR address
};

// Base of every typed event: the converters that bind typed fields to the message parts.
struct event_module_base : base {
  ~event_module_base() override;
  // Once: setup, then every converter attached and read, in order.
  void prepare() override;
  // Every time: every converter writes its field back.
  void commit() override;
  virtual void setup() {}

  void add_converter(converter_top* converter);

  std::vector<std::shared_ptr<converter_top>> converters;
  bool prepared = false;
};

// The event run_until waits for: WM_DESTROY of the given window (which may be empty).
struct destroy : base {
  explicit destroy(const wnd<window_top>& window = wnd<window_top>());
};

// Base of application events posted with post_event (message orvo_new_event). `self` holds
// the event itself while it travels; the receiving procedure dispatches a copy of it.
struct new_event_base : base {
  std::shared_ptr<base> self;
};

// Marker: an application event without binding that is reflectable goes, after the
// window's catch-all list (which sees every event of no bound type), to its parent's.
struct reflectable {
  virtual ~reflectable();
};

}  // namespace ev
}  // namespace orvo
