#pragma once
// Test helper: records the messages a window receives, by sub-classing it in front of
// whatever window procedure it has (the library's included), so a test can see exactly what
// a property sent. One recorder per window at a time; it puts the previous procedure back
// when it goes.

#include <windows.h>

#include <vector>

namespace orvo_test {

struct recorded_message {
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
};

class message_recorder {
 public:
  explicit message_recorder(HWND window) : window_(window) {
    SetPropA(window_, property_name(), this);
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure)));
  }
  ~message_recorder() {
    if (!IsWindow(window_)) return;
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    RemovePropA(window_, property_name());
  }
  message_recorder(const message_recorder&) = delete;
  message_recorder& operator=(const message_recorder&) = delete;

  // The messages with id msg received so far, in order.
  std::vector<recorded_message> of(UINT msg) const {
    std::vector<recorded_message> found;
    for (const auto& m : messages_)
      if (m.msg == msg) found.push_back(m);
    return found;
  }
  void clear() { messages_.clear(); }

 private:
  static const char* property_name() { return "orvo_test_message_recorder"; }

  static LRESULT CALLBACK procedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    auto* self = static_cast<message_recorder*>(GetPropA(window, property_name()));
    if (!self) return DefWindowProcA(window, msg, wparam, lparam);
    self->messages_.push_back({msg, wparam, lparam});
    return CallWindowProcA(self->previous_, window, msg, wparam, lparam);
  }

  HWND window_;
  WNDPROC previous_ = nullptr;
  std::vector<recorded_message> messages_;
};

}  // namespace orvo_test
