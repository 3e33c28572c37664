#pragma once
// Texts of common-control items (list view columns and items, header items, tabs): how
// they are put into the pszText/cchTextMax pair of a set message and read back from a
// get message whose length the caller cannot know beforehand.

#include <functional>
#include <string>

namespace orvo {
namespace detail {

// A text ready for a set or insert message. The control reads, never writes, the text,
// but the structures declare pszText as a writable pointer, so this holds a private
// copy: NUL-terminated, with cchTextMax the length before the terminator was added.
class sent_text {
 public:
  explicit sent_text(const std::string& text);
  sent_text(const sent_text&) = delete;
  sent_text& operator=(const sent_text&) = delete;

  char* data();        // for pszText
  int length() const;  // for cchTextMax

 private:
  std::string copy_;
  int length_;
};

// Sends a get message with pszText = buffer and cchTextMax = size and returns the pszText
// the structure holds afterwards: the buffer itself, or a pointer the control put there
// (some controls answer with their own storage). nullptr when the message failed.
using text_getter = std::function<const char*(char* buffer, int size)>;

// Reads a text of any length: starts with 256 characters and doubles the buffer past the
// text read until two successive reads agree, since the controls cut a longer text
// silently. A failed get message gives the empty text.
std::string read_item_text(const text_getter& get);

}  // namespace detail
}  // namespace orvo
