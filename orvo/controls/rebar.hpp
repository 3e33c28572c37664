// ctrl::rebar: rebars (ReBarWindow32). Its properties are placeholders
// (controls/placeholder_property.hpp): reads give empty values, writes do nothing.
// Bases: control_base, handle_events::rebar.
#pragma once

#include "orvo/controls/control_base.hpp"
#include "orvo/types/rebar_band.hpp"
#include "orvo/types/resource.hpp"

namespace orvo {
namespace ctrl {

struct rebar : control_base, handle_events::rebar {
  using ev = handle_events::rebar::ev;
  struct impl;

  // ---- properties (placeholders), by band index where indexed ----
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

  std::shared_ptr<impl> impl_ptr;

  rebar();
  ~rebar() override;
};

}  // namespace ctrl
}  // namespace orvo
