// ctrl::edit: single-line edit boxes ("Edit"); base of multi_edit. The text itself is the
// window's text property.
// Bases: control_base, handle_events::edit.
#pragma once

#include "orvo/controls/control_base.hpp"

namespace orvo {
namespace ctrl {

struct edit : control_base, handle_events::edit {
  using ev = handle_events::edit::ev;
  struct impl;

  // Character positions of the selection, end exclusive. The property of the same name
  // hides the type inside the class: spell it `struct edit::selection` (or selection_type).
  struct selection {
    int start = 0;
    int end = 0;
  };
  using selection_type = struct selection;

  // ---- properties ----
  // The read_only property below hides the template of that name here: spell it qualified.
  orvo::read_only<int> first_visible_line;
  read_write<char> password_char;  // 0: none
  read_write<bool> read_only;      // read from the ES_READONLY style bit
  orvo::read_only<bool> can_undo;
  read_write<int> limit;           // the text limit, in characters
  read_write<selection_type> selection;

  std::shared_ptr<impl> impl_ptr;

  edit();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~edit() override;
};

}  // namespace ctrl
}  // namespace orvo
