// Converters bind one typed field of an event to one part of its message, both ways:
// read (at prepare) fills the field, write (at commit) puts it back, which is how a
// handler's answer (say, refusing a change) reaches the message result.
//
//   simple_convert<T, Getter, Transform>: Getter names the message part (get_wparam,
//   get_l_result, get_msg), Transform converts between it and T.
#pragma once

#include <cstdint>

#include "orvo/events/event_base.hpp"

namespace orvo {
namespace ev {

struct converter_top {
  virtual ~converter_top();
  virtual void read() = 0;
  virtual void write() = 0;

  base* event = nullptr;  // set by prepare just before the first read
};

namespace converters {

template <class T>
struct converter_base : converter_top {
  explicit converter_base(T* bound) : field(bound) {}
  void read() override { get(*field); }
  void write() override { set(*field); }
  virtual void get(T& value) = 0;
  virtual void set(T value) = 0;

  T* field;
};

// Getters: which part of the event a converter reads and writes.
struct get_wparam {
  static std::uint64_t& of(base& e) { return e.wparam; }
};
struct get_l_result {
  static std::int64_t& of(base& e) { return e.result; }
};
struct get_msg {
  static std::uint32_t& of(base& e) { return e.msg; }
};

// Transforms, each between a part and T. The specialisations below are the ones in use.
struct identity {};
struct lo {};
struct hi {};
struct reverse_bool {};
struct to_paint_event {};

template <class T, class Getter, class Transform>
struct simple_convert;

// bool from wParam: any of the 64 bits set; written as 1 or 0.
template <>
struct simple_convert<bool, get_wparam, identity> : converter_base<bool> {
  using converter_base<bool>::converter_base;
  void get(bool& v) override { v = event->wparam != 0; }
  void set(bool v) override { event->wparam = v ? 1 : 0; }
};

// int from the low 32 bits of wParam; written sign-extended.
template <>
struct simple_convert<int, get_wparam, identity> : converter_base<int> {
  using converter_base<int>::converter_base;
  void get(int& v) override { v = static_cast<int>(static_cast<std::uint32_t>(event->wparam)); }
  void set(int v) override { event->wparam = static_cast<std::uint64_t>(static_cast<std::int64_t>(v)); }
};

// A pointer (a handle) from the low 32 bits of wParam; written sign-extended.
template <>
struct simple_convert<void*, get_wparam, identity> : converter_base<void*> {
  using converter_base<void*>::converter_base;
  void get(void*& v) override {
    v = reinterpret_cast<void*>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(event->wparam)));
  }
  void set(void* v) override {
    event->wparam = static_cast<std::uint64_t>(
        static_cast<std::int64_t>(static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(v))));
  }
};

// Bits 0-15 of wParam (an enumeration such as the scroll request); bits 16-31 are kept.
template <class T>
struct simple_convert<T, get_wparam, lo> : converter_base<T> {
  using converter_base<T>::converter_base;
  void get(T& v) override { v = static_cast<T>(this->event->wparam & 0xFFFF); }
  void set(T v) override {
    std::uint64_t w = this->event->wparam & 0xFFFF0000u;
    this->event->wparam = w | (static_cast<std::uint64_t>(v) & 0xFFFF);
  }
};

// Bits 16-31 of wParam; bits 0-15 are kept.
template <>
struct simple_convert<int, get_wparam, hi> : converter_base<int> {
  using converter_base<int>::converter_base;
  void get(int& v) override { v = static_cast<int>((event->wparam >> 16) & 0xFFFF); }
  void set(int v) override {
    std::uint64_t w = event->wparam & 0xFFFFu;
    event->wparam = w | ((static_cast<std::uint64_t>(v) & 0xFFFF) << 16);
  }
};

// Which paint message raised the event (an enumeration); it cannot be written back.
template <class T>
struct simple_convert<T, get_msg, to_paint_event> : converter_base<T> {
  using converter_base<T>::converter_base;
  void get(T& v) override {
    switch (this->event->msg) {
      case 791: v = static_cast<T>(1); break;  // WM_PRINT
      case 792: v = static_cast<T>(2); break;  // WM_PRINTCLIENT
      case 136: v = static_cast<T>(3); break;  // WM_SYNCPAINT
      case 133: v = static_cast<T>(4); break;  // WM_NCPAINT
      default: v = static_cast<T>(0); break;   // WM_PAINT and anything else
    }
  }
  void set(T) override {}
};

// bool from the result: not 0; written as 1 or 0.
template <>
struct simple_convert<bool, get_l_result, identity> : converter_base<bool> {
  using converter_base<bool>::converter_base;
  void get(bool& v) override { v = event->result != 0; }
  void set(bool v) override { event->result = v ? 1 : 0; }
};

// "allow" answers: true while the result is 0; refusing writes 1. A refusal is the handler's
// answer, so it also clears call_default: it reaches Windows even on a window whose own
// procedure otherwise answers its messages (an adopted window, see window_top::adopted).
template <>
struct simple_convert<bool, get_l_result, reverse_bool> : converter_base<bool> {
  using converter_base<bool>::converter_base;
  void get(bool& v) override { v = event->result == 0; }
  void set(bool v) override {
    event->result = v ? 0 : 1;
    if (!v) event->call_default = false;
  }
};

}  // namespace converters
}  // namespace ev
}  // namespace orvo
