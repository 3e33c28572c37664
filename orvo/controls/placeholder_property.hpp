#pragma once
// Placeholder properties: the properties of the tree view, status bar, toolbar, rebar and
// tooltip exist with their types but have no effect. Every read gives a value-initialised
// value (0, false, an empty text, a zero size or rectangle, black, an empty resource, an empty
// wnd) and every write does nothing; no message is sent.
//
// A placeholder control's impl derives from placeholder_functions, so the property functions
// are still members of its impl, and its constructor binds each property with
// bind_placeholder(property, impl).

#include "orvo/core/property.hpp"

namespace orvo {
namespace detail {

struct placeholder_functions {
  template <class T>
  T read() const { return T(); }
  template <class K, class T>
  T read_at(K) const { return T(); }
  template <class T>
  void write(const T&) {}
  template <class K, class T>
  void write_at(K, const T&) {}
};

template <class T, class Impl>
void bind_placeholder(read_only<T>& p, Impl* impl) {
  bind_getter(p, impl, &Impl::template read<T>);
}
template <class T, class Impl>
void bind_placeholder(write_only<T>& p, Impl* impl) {
  bind_setter(p, impl, &Impl::template write<T>);
}
template <class T, class Impl>
void bind_placeholder(read_write<T>& p, Impl* impl) {
  bind_property(p, impl, &Impl::template read<T>, &Impl::template write<T>);
}
template <class K, class T, class Impl>
void bind_placeholder(indexed<K, T>& p, Impl* impl) {
  bind_property(p, impl, &Impl::template read_at<K, T>, &Impl::template write_at<K, T>);
}
template <class K, class T, class Impl>
void bind_placeholder(indexed_read_only<K, T>& p, Impl* impl) {
  bind_getter(p, impl, &Impl::template read_at<K, T>);
}
template <class K, class T, class Impl>
void bind_placeholder(indexed_write_only<K, T>& p, Impl* impl) {
  bind_setter(p, impl, &Impl::template write_at<K, T>);
}

}  // namespace detail
}  // namespace orvo
