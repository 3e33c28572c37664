// The default terminate handler of a program on orvo, in place of libstdc++'s.
//
// libstdc++'s default handler (__gnu_cxx::__verbose_terminate_handler) prints the type of the
// uncaught exception demangled, and with it links the whole demangler (cp-demangle and the
// printf it formats with), about 60 KB of every program that links libstdc++ statically. This
// one prints the same two lines with the type's name as the compiler wrote it (what
// std::type_info::name() gives, e.g. "N4orvo9exceptionE"), and aborts as that one does, so an
// uncaught exception still ends the program with a message on stderr and a failure status.
//
// It takes the place of libstdc++'s by its name: the definition is linked (through
// terminate_handler_anchor, from the start-up) before the linker searches libstdc++, which then
// finds the name defined and leaves its own out. std::set_terminate is untouched: a program's
// own handler replaces this one as it would replace libstdc++'s, and std::set_terminate(nullptr)
// brings this one back.
#include <exception>

#if defined(__GLIBCXX__)
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
  static bool terminating = false;
  if (terminating) {
    std::fputs("terminate called recursively\n", stderr);
    std::abort();
  }
  terminating = true;
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) {
    std::fputs("terminate called without an active exception\n", stderr);
    std::abort();
  }
  std::fputs("terminate called after throwing an instance of '", stderr);
  const char* name = type->name();
  std::fputs(name[0] == '*' ? name + 1 : name, stderr);
  std::fputs("'\n", stderr);
  try {
    throw;
  } catch (const std::exception& e) {
    std::fputs("  what():  ", stderr);
    std::fputs(e.what(), stderr);
    std::fputs("\n", stderr);
  } catch (...) {
  }
  std::abort();
}

}  // namespace __gnu_cxx
#endif

namespace orvo {
namespace detail {

void terminate_handler_anchor() {}

}  // namespace detail
}  // namespace orvo
