// ctrl::multi_edit: multi-line edit boxes ("Edit" with ES_MULTILINE).
// Bases: edit, handle_events::multi_edit; it has the properties and events of an edit.
#pragma once

#include "orvo/controls/edit.hpp"

namespace orvo {
namespace ctrl {

struct multi_edit : edit, handle_events::multi_edit {
  using ev = edit::ev;
  struct impl;

  // ---- properties (after those of edit) ----
  orvo::read_only<int> line_count;  // qualified: edit's read_only property hides the template

  std::shared_ptr<impl> impl_ptr;

  multi_edit();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~multi_edit() override;
};

}  // namespace ctrl
}  // namespace orvo
