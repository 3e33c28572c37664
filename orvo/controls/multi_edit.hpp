// ctrl::multi_edit: multi-line edit boxes ("Edit" with ES_MULTILINE).
// Bases: edit, handle_events::multi_edit. Properties, in declaration order: line_count.
// Add each property as a member below (before impl_ptr), its implementation as a member
// function of multi_edit::impl in multi_edit.cpp, and bind it in the constructor there.
#pragma once

#include "orvo/controls/edit.hpp"

namespace orvo {
namespace ctrl {

struct multi_edit : edit, handle_events::multi_edit {
  using ev = edit::ev;
  struct impl;

  // ---- properties ----

  std::shared_ptr<impl> impl_ptr;

  multi_edit();
  ~multi_edit() override;
};

}  // namespace ctrl
}  // namespace orvo
