// orvo::wnd<T>: the value by which all code holds a window object. It shares ownership of the
// window_top object with the registry and every other wnd of the same window, and keeps a T*
// to it. Member access checks that the object is still alive and throws "invalid window"
// otherwise; copying and releasing always work.
//
// wnd values are made only by the registry (window_from_handle, find_window) and by wnd_cast.
//
// weak_wnd<T>: a handle that does not keep the object alive; lock() gives the wnd while the
// object exists, an empty one after. Handlers may hold a wnd of any window, their own
// included: the library releases a window's handlers when the window is destroyed. Hold a
// weak_wnd where a wnd would keep objects alive in a circle elsewhere: in a member of a form
// that points at another form holding it back, in a thread, in a global.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace orvo {

struct window_top;

namespace detail {
// Defined with window_top: the object's alive flag, and its handle.
bool is_alive(const window_top* object);
HWND handle_of(const window_top* object);
[[noreturn]] void throw_invalid_window();
}  // namespace detail

template <class T = window_top>
class wnd {
 public:
  wnd() = default;
  wnd(std::shared_ptr<window_top> owner, T* typed) : owner_(std::move(owner)), typed_(typed) {}

  // A wnd of a derived class converts to a wnd of any of its bases (e.g. to wnd<window_top>).
  template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
  wnd(const wnd<U>& other) : owner_(other.owner()), typed_(other.typed()) {}

  T* operator->() const {
    if (typed_ == nullptr || !detail::is_alive(owner_.get())) detail::throw_invalid_window();
    return typed_;
  }
  T& operator*() const { return *operator->(); }

  // The window handle, or 0 when the wnd is empty or its object is no longer alive.
  HWND handle() const {
    if (typed_ == nullptr || !detail::is_alive(owner_.get())) return nullptr;
    return detail::handle_of(owner_.get());
  }
  bool empty() const { return typed_ == nullptr; }
  bool alive() const { return typed_ != nullptr && detail::is_alive(owner_.get()); }
  explicit operator bool() const { return typed_ != nullptr; }

  const std::shared_ptr<window_top>& owner() const { return owner_; }
  T* typed() const { return typed_; }
  // The object itself, without the alive check.
  window_top* object() const { return owner_.get(); }

 private:
  std::shared_ptr<window_top> owner_;
  T* typed_ = nullptr;
};

template <class T = window_top>
class weak_wnd {
 public:
  weak_wnd() = default;
  template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
  weak_wnd(const wnd<U>& w) : owner_(w.owner()), typed_(w.typed()) {}

  // The wnd while the object exists (it may be detached: check alive()), else an empty one.
  wnd<T> lock() const {
    std::shared_ptr<window_top> owner = owner_.lock();
    return owner ? wnd<T>(std::move(owner), typed_) : wnd<T>();
  }
  bool expired() const { return owner_.expired(); }

 private:
  std::weak_ptr<window_top> owner_;
  T* typed_ = nullptr;
};

// wnd values compare by the object they share (so they can key maps such as m_notifications).
template <class A, class B>
bool operator==(const wnd<A>& a, const wnd<B>& b) {
  return a.object() == b.object();
}
template <class A, class B>
bool operator!=(const wnd<A>& a, const wnd<B>& b) {
  return a.object() != b.object();
}
template <class A, class B>
bool operator<(const wnd<A>& a, const wnd<B>& b) {
  return std::less<const window_top*>()(a.object(), b.object());
}

}  // namespace orvo
