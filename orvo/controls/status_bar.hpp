// ctrl::status_bar: status bars (msctls_statusbar32). The control raises its events; its
// properties are placeholders (controls/placeholder_property.hpp): reads give empty values,
// writes do nothing.
// Bases: control_base, handle_events::status_bar.
#pragma once

#include <string>
#include <vector>

#include "orvo/controls/control_base.hpp"
#include "orvo/types/resource.hpp"

namespace orvo {
namespace ctrl {

struct status_bar : control_base, handle_events::status_bar {
  using ev = handle_events::status_bar::ev;
  struct impl;

  // ---- properties (placeholders), by part index where indexed ----
  read_only<int> part_count;
  read_only<int> horizontal_border;
  read_only<int> vertical_border;
  indexed<int, types::temporary_icon> part_icon;
  indexed_read_only<int, types::rectangle> part_rect;
  indexed<int, std::string> part_text;
  indexed<int, std::string> part_tip_text;
  read_write<bool> simple;
  write_only<types::color> background_color;
  write_only<int> min_height;
  read_write<std::vector<int>> parts;  // the right edge of each part

  std::shared_ptr<impl> impl_ptr;

  status_bar();
  ~status_bar() override;
};

}  // namespace ctrl
}  // namespace orvo
