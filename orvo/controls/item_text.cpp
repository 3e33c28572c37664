/*
 * Carries item texts to and from controls: sent_text owns a writable copy for set messages, and
 * read_item_text repeats a get message until the text stops growing.
 */
#include "orvo/controls/item_text.hpp"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace orvo {
namespace detail {

sent_text::sent_text(const std::string& text) : copy_(text), length_(static_cast<int>(text.size())) {
  // An empty copy needs no push, as &copy_[0] is then the string's own terminator.
  if (!copy_.empty() && copy_.back() != '\0') copy_.push_back('\0');
}

char* sent_text::data() { return &copy_[0]; }

int sent_text::length() const { return length_; }

std::string read_item_text(const text_getter& get) {
  std::string previous;
  std::vector<char> buffer(256, ' ');
  for (;;) {
    const char* answer = get(buffer.data(), static_cast<int>(buffer.size()));
    if (!answer) return std::string();
    if (answer != buffer.data()) {
      // The control's own storage; a callback item has no text to give here.
      if (answer == LPSTR_TEXTCALLBACKA) return std::string();
      return std::string(answer);
    }
    // With 300 characters the passes give 255, 300 and again 300. An empty text matches the
    // initial previous and returns before the buffer could shrink to nothing.
    std::string text(buffer.begin(), std::find(buffer.begin(), buffer.end(), '\0'));
    if (text == previous) return text;
    previous = text;
    buffer.assign(text.size() * 2, ' ');
  }
}

}  // namespace detail
}  // namespace orvo
