// Properties: members made of a getter and/or a setter, bound when the owning object is
// constructed to member functions of its `impl`. Reading calls the getter, assigning calls
// the setter. Calling a side that was never bound throws std::bad_function_call.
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
// A side holds the plain impl pointer and the member function: the owner keeps the impl alive.
// A side may also be a plain function (p.getter = &function).
#pragma once

#include <cstring>
#include <functional>
#include <utility>

namespace orvo {
namespace detail {

// One side of a property: a member function of an object, or a plain function, called as
// R(A...). Not a std::function: a window object holds dozens of sides, and a std::function of
// an object and a member function allocates its copy, and brings a class of its own into the
// program for every property type (its manager, invoker and type information); this is two
// pointers, the member function's bytes and one small function per member function type.
template <class Signature>
class property_side;

template <class R, class... A>
class property_side<R(A...)> {
 public:
  property_side() = default;
  property_side(R (*function)(A...)) { *this = function; }
  property_side& operator=(R (*function)(A...)) {
    object_ = nullptr;
    call_ = nullptr;
    if (function != nullptr) {
      std::memcpy(member_, &function, sizeof function);
      call_ = &call_function;
    }
    return *this;
  }

  template <class Impl, class Member>
  void bind(Impl* object, Member member) {
    static_assert(sizeof(Member) <= sizeof(member_), "a member function pointer larger than expected");
    object_ = const_cast<void*>(static_cast<const void*>(object));
    std::memcpy(member_, &member, sizeof member);
    call_ = &call_member<Impl, Member>;
  }

  explicit operator bool() const { return call_ != nullptr; }

  R operator()(A... args) const {
    if (call_ == nullptr) throw std::bad_function_call();
    return call_(*this, std::forward<A>(args)...);
  }

 private:
  template <class Impl, class Member>
  static R call_member(const property_side& side, A... args) {
    Member member;
    std::memcpy(&member, side.member_, sizeof member);
    return (static_cast<Impl*>(side.object_)->*member)(std::forward<A>(args)...);
  }
  static R call_function(const property_side& side, A... args) {
    R (*function)(A...);
    std::memcpy(&function, side.member_, sizeof function);
    return function(std::forward<A>(args)...);
  }

  void* object_ = nullptr;
  // A member function pointer is two words in the Itanium ABI (MinGW's), up to four in the
  // Microsoft ABI (of a class whose inheritance is unknown); a larger one does not compile.
#if defined(_MSC_VER)
  alignas(void*) unsigned char member_[4 * sizeof(void*)] = {};
#else
  alignas(void*) unsigned char member_[2 * sizeof(void*)] = {};
#endif
  R (*call_)(const property_side&, A...) = nullptr;
};

}  // namespace detail

template <class T>
struct read_only {
  detail::property_side<T()> getter;

  read_only() = default;
  read_only(const read_only&) = delete;
  read_only& operator=(const read_only&) = delete;

  T get() const { return getter(); }
  operator T() const { return getter(); }
};

template <class T>
struct write_only {
  detail::property_side<void(const T&)> setter;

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
  detail::property_side<T()> getter;
  detail::property_side<void(const T&)> setter;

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
  detail::property_side<T(K)> getter;
  detail::property_side<void(K, const T&)> setter;

  indexed() = default;
  indexed(const indexed&) = delete;
  indexed& operator=(const indexed&) = delete;

  T get(K key) const { return getter(key); }
  void set(K key, const T& value) const { setter(key, value); }
  detail::indexed_element<indexed, K, T> operator[](K key) const { return {*this, key}; }
};

template <class K, class T>
struct indexed_read_only {
  detail::property_side<T(K)> getter;

  indexed_read_only() = default;
  indexed_read_only(const indexed_read_only&) = delete;
  indexed_read_only& operator=(const indexed_read_only&) = delete;

  T get(K key) const { return getter(key); }
  T operator[](K key) const { return getter(key); }
};

template <class K, class T>
struct indexed_write_only {
  detail::property_side<void(K, const T&)> setter;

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
  p.getter.bind(impl, getter);
}
template <class T, class Impl, class Getter>
void bind_getter(read_write<T>& p, Impl* impl, Getter getter) {
  p.getter.bind(impl, getter);
}
template <class T, class Impl, class Setter>
void bind_setter(write_only<T>& p, Impl* impl, Setter setter) {
  p.setter.bind(impl, setter);
}
template <class T, class Impl, class Setter>
void bind_setter(read_write<T>& p, Impl* impl, Setter setter) {
  p.setter.bind(impl, setter);
}
template <class T, class Impl, class Getter, class Setter>
void bind_property(read_write<T>& p, Impl* impl, Getter getter, Setter setter) {
  bind_getter(p, impl, getter);
  bind_setter(p, impl, setter);
}

template <class K, class T, class Impl, class Getter>
void bind_getter(indexed<K, T>& p, Impl* impl, Getter getter) {
  p.getter.bind(impl, getter);
}
template <class K, class T, class Impl, class Getter>
void bind_getter(indexed_read_only<K, T>& p, Impl* impl, Getter getter) {
  p.getter.bind(impl, getter);
}
template <class K, class T, class Impl, class Setter>
void bind_setter(indexed<K, T>& p, Impl* impl, Setter setter) {
  p.setter.bind(impl, setter);
}
template <class K, class T, class Impl, class Setter>
void bind_setter(indexed_write_only<K, T>& p, Impl* impl, Setter setter) {
  p.setter.bind(impl, setter);
}
template <class K, class T, class Impl, class Getter, class Setter>
void bind_property(indexed<K, T>& p, Impl* impl, Getter getter, Setter setter) {
  bind_getter(p, impl, getter);
  bind_setter(p, impl, setter);
}

}  // namespace orvo
