/*
 * Passes each exception's text both to std::runtime_error, for what(), and to the public message
 * string. The fixed texts rely on the header's extern declarations: a namespace-scope const
 * pointer would otherwise have internal linkage, and other source files could not link to it.
 */
#include "orvo/base/exception.hpp"

namespace orvo {

exception::exception(const std::string& text) : exception_base<char>(text), message(text) {}

exception::~exception() = default;

namespace error_text {
const char* const invalid_window_creation = "invalid window creation - it should be created with new_";
const char* const invalid_window = "invalid window";
const char* const wnd_cast_failed = "wnd_cast failed";
const char* const child_not_found = "child not found";
const char* const invalid_window_handle = "invalid window handle";
const char* const could_not_create_window = "could not create window for handle";
const char* const foreign_process_window = "cannot subclass a window created by another process";
const char* const menu_item_not_found = "menu item not found";
const char* const accelerators_not_found = "accelerator table not found";
}  // namespace error_text

}  // namespace orvo
