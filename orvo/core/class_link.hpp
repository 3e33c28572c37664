// link_class<T>(): makes the program link the source file of a control class that it names.
// Each control class, and each control's event interface, declares `static void link_class()`
// and defines it, empty, in the class's own source file beside the class's entry in the
// control factory and its event tables (controls/control_kind.hpp). A program may name a
// control class only in ways that need nothing from that file (a dynamic_cast, whose type
// information the compiler emits in the program's own object, an event type): the library's
// templates that take the class (wnd_cast, add_handler) call it, and the call links the file.
// Other classes have none, and nothing is called.
#pragma once

#include <type_traits>

namespace orvo {
namespace detail {

template <class T, class = void>
struct has_class_link : std::false_type {};
template <class T>
struct has_class_link<T, std::void_t<decltype(&T::link_class)>> : std::true_type {};

template <class T>
inline void link_class() {
  if constexpr (has_class_link<T>::value) T::link_class();
}

}  // namespace detail
}  // namespace orvo
