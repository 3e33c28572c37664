// orvo::exception: the one exception class of the GUI library, with fixed English texts.
// The window and dialog procedures catch it (and everything else) and answer the message
// with 0; outside a window procedure it reaches the caller.
#pragma once

#include <stdexcept>
#include <string>

namespace orvo {

// Base named after the character type of its message; only the char instance exists.
template <class Char>
struct exception_base;

template <>
struct exception_base<char> : std::runtime_error {
  explicit exception_base(const std::string& text) : std::runtime_error(text) {}
};

struct exception : exception_base<char> {
  explicit exception(const std::string& text);
  ~exception() override;

  std::string message;
};

// The texts the window core throws. Controls and resources throw the same class with their own.
namespace error_text {
extern const char* const invalid_window_creation;  // window object made for a null handle
extern const char* const invalid_window;           // wnd empty, or its object detached
extern const char* const wnd_cast_failed;          // wnd_cast impossible or object not alive
extern const char* const child_not_found;          // child_by_id found no live child
extern const char* const invalid_window_handle;    // IsWindow rejects a non-null handle
extern const char* const could_not_create_window;  // every creator declined a handle
extern const char* const foreign_process_window;   // subclass of another process's window
extern const char* const menu_item_not_found;      // the window's menu holds no such command
extern const char* const accelerators_not_found;   // no module holds the accelerator table
}  // namespace error_text

}  // namespace orvo
