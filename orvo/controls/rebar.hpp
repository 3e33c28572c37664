// ctrl::rebar: rebars (ReBarWindow32), each property one RB_* message. Bands hold child
// windows (a toolbar, a combo box): add_band puts one in; band_info is the first band.
// Bases: control_base, handle_events::rebar.
#pragma once

#include <string>

#include "orvo/controls/control_base.hpp"
#include "orvo/types/rebar_band.hpp"
#include "orvo/types/resource.hpp"

namespace orvo {
namespace ctrl {

struct rebar : control_base, handle_events::rebar {
  using ev = handle_events::rebar::ev;
  struct impl;

  // ---- properties, by band index where indexed ----
  read_only<int> band_count;
  read_only<int> row_count;
  read_write<types::color> background_color;
  read_write<types::color> text_color;
  indexed_read_only<int, types::rectangle> band_rect;
  read_only<int> bar_height;
  read_write<types::rebar_band> band_info;
  read_write<types::temporary_image_list> image_list;
  write_only<wnd<window_top>> owner_window;
  indexed<int, bool> band_visible;
  read_write<types::rebar_color_scheme> color_scheme;
  indexed<int, types::rebar_band> band;  // text, image, colours, width, child size, id

  // ---- bands ----
  // Appends a band holding `child` (reparented to the rebar), `text` before it; returns its
  // index, -1 when refused. The band is at least as high as the child is now.
  int add_band(const wnd<window_top>& child, const std::string& text = std::string(), int width = 0);
  void remove_band(int index);

  std::shared_ptr<impl> impl_ptr;

  rebar();
  // Links this file's class into the program (see controls/control_kind.hpp).
  static void link_class();
  ~rebar() override;
};

}  // namespace ctrl
}  // namespace orvo
