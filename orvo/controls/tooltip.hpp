// ctrl::tooltip: tooltips (tooltips_class32), each property one TTM_* message. A tool is a
// control (add_tool: the tip shows while the mouse rests on it) or a rectangle of a window
// (add_area); the per-tool properties name it by types::tooltip_area, the window and id it was
// added with (a control's area: its parent and the control's handle as id, see area_of).
// create() makes a tooltip window for a form or window.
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

  // ---- properties, by tool where indexed ----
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

  // ---- tools ----
  // A new tooltip window owned by `owner` (a top-level popup, as tooltips are).
  static wnd<tooltip> create(const wnd<window_top>& owner);
  // The tip `text` for a control: shown while the mouse rests on it.
  void add_tool(const wnd<window_top>& control, const std::string& text);
  // The tip `text` for a rectangle of `window`'s client area, named by `area`.
  void add_area(const types::tooltip_area& area, const types::rectangle& place, const std::string& text);
  void remove_tool(const types::tooltip_area& area);
  static types::tooltip_area area_of(const wnd<window_top>& control);

  std::shared_ptr<impl> impl_ptr;

  tooltip();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~tooltip() override;
};

}  // namespace ctrl
}  // namespace orvo
