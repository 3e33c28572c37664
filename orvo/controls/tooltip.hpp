// ctrl::tooltip: tooltips (tooltips_class32). Its properties are placeholders
// (controls/placeholder_property.hpp): reads give empty values, writes do nothing.
// Bases: control_base, handle_events::tooltip.
#pragma once

#include <string>

#include "orvo/controls/control_base.hpp"
#include "orvo/types/tooltip_area.hpp"

namespace orvo {
namespace ctrl {

struct tooltip : control_base, handle_events::tooltip {
  using ev = handle_events::tooltip::ev;
  struct impl;

  // ---- properties (placeholders), by tool where indexed ----
  write_only<bool> active;
  indexed_read_only<types::tooltip_area, types::size> bubble_size;
  read_write<int> initial_delay;
  read_write<int> autopop_delay;
  read_write<int> reshow_delay;
  read_write<types::rectangle> margin;
  read_write<int> max_tip_width;
  read_write<types::color> background_color;
  read_write<types::color> text_color;
  read_only<int> tool_count;
  indexed<types::tooltip_area, std::string> tool_text;
  indexed<types::tooltip_area, types::rectangle> tool_rect;

  std::shared_ptr<impl> impl_ptr;

  tooltip();
  ~tooltip() override;
};

}  // namespace ctrl
}  // namespace orvo
