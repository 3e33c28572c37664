// Properties: members made of a getter and/or a setter function object, bound when the
// owning object is constructed to member functions of its `impl`. Reading calls the getter,
// assigning calls the setter. Calling a side that was never bound throws
// std::bad_function_call.
//
//   read_only<T>            p.get(), T v = p
//   write_only<T>           p.set(v), p = v
//   read_write<T>           both
//   indexed<K, T>           p.get(k), p.set(k, v), T v = p[k], p[k] = v
//   indexed_read_only<K,T>  p.get(k), T v = p[k]
//   indexed_write_only<K,T> p.set(k, v), p[k] = v
//
// Binding, in a constructor (impl is the class's implementation object):
//   bind_property(text, impl, &impl::get_text, &impl::set_text);
//   bind_getter(id, impl, &impl::get_id);
//   bind_setter(redraw, impl, &impl::set_redraw);
// The function objects hold the plain impl pointer: the owner keeps the impl alive.
#pragma once

#include <functional>
#include <utility>

namespace orvo {

template <class T>
struct read_only {
  std::function<T()> getter;

  read_only() = default;
  read_only(const read_only&) = delete;
  read_only& operator=(const read_only&) = delete;

  T get() const { return getter(); }
  operator T() const { return getter(); }
};

template <class T>
struct write_only {
  std::function<void(const T&)> setter;

  write_only() = default;
  write_only(const write_only&) = delete;

  void set(const T& value) const { setter(value); }
  const write_only& operator=(const T& value) const {
    setter(value);
    return *this;
  }
  // Assigning one property to another copies the value, never the function objects.
  write_only& operator=(const write_only&) = delete;
};

template <class T>
struct read_write {
  std::function<T()> getter;
  std::function<void(const T&)> setter;

  read_write() = default;
  read_write(const read_write&) = delete;

  T get() const { return getter(); }
  void set(const T& value) const { setter(value); }
  operator T() const { return getter(); }
  const read_write& operator=(const T& value) const {
    setter(value);
    return *this;
  }
  const read_write& operator=(const read_write& other) const {
    setter(other.getter());
    return *this;
  }
};

namespace detail {

// What p[k] yields for an indexed property: reads and writes the one key.
template <class Property, class K, class T>
class indexed_element {
 public:
  indexed_element(const Property& property, K key) : property_(property), key_(std::move(key)) {}
  operator T() const { return property_.get(key_); }
  const indexed_element& operator=(const T& value) const {
    property_.set(key_, value);
    return *this;
  }
  const indexed_element& operator=(const indexed_element& other) const {
    property_.set(key_, static_cast<T>(other));
    return *this;
  }

 private:
  const Property& property_;
  K key_;
};

}  // namespace detail

template <class K, class T>
struct indexed {
  std::function<T(K)> getter;
  std::function<void(K, const T&)> setter;

  indexed() = default;
  indexed(const indexed&) = delete;
  indexed& operator=(const indexed&) = delete;

  T get(K key) const { return getter(key); }
  void set(K key, const T& value) const { setter(key, value); }
  detail::indexed_element<indexed, K, T> operator[](K key) const { return {*this, key}; }
};

template <class K, class T>
struct indexed_read_only {
  std::function<T(K)> getter;

  indexed_read_only() = default;
  indexed_read_only(const indexed_read_only&) = delete;
  indexed_read_only& operator=(const indexed_read_only&) = delete;

  T get(K key) const { return getter(key); }
  T operator[](K key) const { return getter(key); }
};

template <class K, class T>
struct indexed_write_only {
  std::function<void(K, const T&)> setter;

  indexed_write_only() = default;
  indexed_write_only(const indexed_write_only&) = delete;
  indexed_write_only& operator=(const indexed_write_only&) = delete;

  void set(K key, const T& value) const { setter(key, value); }
  // There is no getter: p[k] is only a place to assign to.
  struct element {
    const indexed_write_only& property;
    K key;
    const element& operator=(const T& value) const {
      property.set(key, value);
      return *this;
    }
  };
  element operator[](K key) const { return element{*this, key}; }
};

// ---- binding to impl member functions (const or not) ----

template <class T, class Impl, class Getter>
void bind_getter(read_only<T>& p, Impl* impl, Getter getter) {
  p.getter = [impl, getter]() -> T { return (impl->*getter)(); };
}
template <class T, class Impl, class Getter>
void bind_getter(read_write<T>& p, Impl* impl, Getter getter) {
  p.getter = [impl, getter]() -> T { return (impl->*getter)(); };
}
template <class T, class Impl, class Setter>
void bind_setter(write_only<T>& p, Impl* impl, Setter setter) {
  p.setter = [impl, setter](const T& value) { (impl->*setter)(value); };
}
template <class T, class Impl, class Setter>
void bind_setter(read_write<T>& p, Impl* impl, Setter setter) {
  p.setter = [impl, setter](const T& value) { (impl->*setter)(value); };
}
template <class T, class Impl, class Getter, class Setter>
void bind_property(read_write<T>& p, Impl* impl, Getter getter, Setter setter) {
  bind_getter(p, impl, getter);
  bind_setter(p, impl, setter);
}

template <class K, class T, class Impl, class Getter>
void bind_getter(indexed<K, T>& p, Impl* impl, Getter getter) {
  p.getter = [impl, getter](K key) -> T { return (impl->*getter)(key); };
}
template <class K, class T, class Impl, class Getter>
void bind_getter(indexed_read_only<K, T>& p, Impl* impl, Getter getter) {
  p.getter = [impl, getter](K key) -> T { return (impl->*getter)(key); };
}
template <class K, class T, class Impl, class Setter>
void bind_setter(indexed<K, T>& p, Impl* impl, Setter setter) {
  p.setter = [impl, setter](K key, const T& value) { (impl->*setter)(key, value); };
}
template <class K, class T, class Impl, class Setter>
void bind_setter(indexed_write_only<K, T>& p, Impl* impl, Setter setter) {
  p.setter = [impl, setter](K key, const T& value) { (impl->*setter)(key, value); };
}
template <class K, class T, class Impl, class Getter, class Setter>
void bind_property(indexed<K, T>& p, Impl* impl, Getter getter, Setter setter) {
  bind_getter(p, impl, getter);
  bind_setter(p, impl, setter);
}

}  // namespace orvo
