#include "orvo/controls/rebar.hpp"

#include "orvo/controls/control_kind.hpp"

#include "orvo/controls/item_text.hpp"

namespace orvo {
namespace ctrl {

namespace {

constexpr UINT band_mask = RBBIM_TEXT | RBBIM_IMAGE | RBBIM_COLORS | RBBIM_SIZE | RBBIM_CHILDSIZE | RBBIM_ID;

LRESULT send(const rebar* control, UINT message, WPARAM wparam, LPARAM lparam) {
  return send_control_message(const_cast<rebar*>(control), message, wparam, lparam);
}

types::color to_color(COLORREF c) { return types::color::from_control(static_cast<std::uint32_t>(c)); }
COLORREF to_colorref(const types::color& c) { return static_cast<COLORREF>(c.to_control()); }

types::rebar_band read_band(const rebar* control, int index) {
  REBARBANDINFOA info{};
  bool answered = false;
  std::string text = detail::read_item_text([&](char* buffer, int size) -> const char* {
    info = REBARBANDINFOA{};
    info.cbSize = sizeof info;
    info.fMask = band_mask;
    info.lpText = buffer;
    info.cch = static_cast<UINT>(size);
    answered = send(control, RB_GETBANDINFOA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info)) != 0;
    return answered ? info.lpText : nullptr;
  });
  types::rebar_band result;
  if (!answered) return result;
  result.text = std::move(text);
  result.image = info.iImage;
  result.foreground = to_color(info.clrFore);
  result.background = to_color(info.clrBack);
  result.width = static_cast<int>(info.cx);
  result.min_child_size.width = static_cast<int>(info.cxMinChild);
  result.min_child_size.height = static_cast<int>(info.cyMinChild);
  result.id = info.wID;
  return result;
}

void write_band(rebar* control, int index, const types::rebar_band& band) {
  detail::sent_text text(band.text);
  REBARBANDINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = band_mask;
  info.lpText = text.data();
  info.iImage = band.image;
  info.clrFore = to_colorref(band.foreground);
  info.clrBack = to_colorref(band.background);
  info.cx = static_cast<UINT>(band.width);
  info.cxMinChild = static_cast<UINT>(band.min_child_size.width);
  info.cyMinChild = static_cast<UINT>(band.min_child_size.height);
  info.wID = band.id;
  send(control, RB_SETBANDINFOA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
}

}  // namespace

struct rebar::impl {
  explicit impl(rebar* o) : owner(o) {}

  int get_band_count() const { return static_cast<int>(send(owner, RB_GETBANDCOUNT, 0, 0)); }
  int get_row_count() const { return static_cast<int>(send(owner, RB_GETROWCOUNT, 0, 0)); }

  types::color get_background_color() const {
    return types::color::from_control(static_cast<std::uint32_t>(send(owner, RB_GETBKCOLOR, 0, 0)));
  }
  void set_background_color(const types::color& c) { send(owner, RB_SETBKCOLOR, 0, static_cast<LPARAM>(c.to_control())); }
  types::color get_text_color() const {
    return types::color::from_control(static_cast<std::uint32_t>(send(owner, RB_GETTEXTCOLOR, 0, 0)));
  }
  void set_text_color(const types::color& c) { send(owner, RB_SETTEXTCOLOR, 0, static_cast<LPARAM>(c.to_control())); }

  types::rectangle get_band_rect(int index) const {
    RECT r{};
    types::rectangle result;
    if (!send(owner, RB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r))) return result;
    result.x = r.left;
    result.y = r.top;
    result.width = r.right - r.left;
    result.height = r.bottom - r.top;
    return result;
  }

  int get_bar_height() const { return static_cast<int>(send(owner, RB_GETBARHEIGHT, 0, 0)); }

  types::rebar_band get_band_info() const { return read_band(owner, 0); }
  void set_band_info(const types::rebar_band& band) { write_band(owner, 0, band); }
  types::rebar_band get_band(int index) const { return read_band(owner, index); }
  void set_band(int index, const types::rebar_band& band) { write_band(owner, index, band); }

  types::temporary_image_list get_image_list() const {
    REBARINFO info{};
    info.cbSize = sizeof info;
    info.fMask = RBIM_IMAGELIST;
    send(owner, RB_GETBARINFO, 0, reinterpret_cast<LPARAM>(&info));
    return types::temporary_image_list(info.himl);
  }
  void set_image_list(const types::temporary_image_list& images) {
    REBARINFO info{};
    info.cbSize = sizeof info;
    info.fMask = RBIM_IMAGELIST;
    info.himl = images.handle();
    send(owner, RB_SETBARINFO, 0, reinterpret_cast<LPARAM>(&info));
  }

  void set_owner_window(const wnd<window_top>& w) {
    send(owner, RB_SETPARENT, reinterpret_cast<WPARAM>(w.alive() ? w.handle() : nullptr), 0);
  }

  bool get_band_visible(int index) const {
    REBARBANDINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = RBBIM_STYLE;
    if (!send(owner, RB_GETBANDINFOA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info))) return false;
    return (info.fStyle & RBBS_HIDDEN) == 0;
  }
  void set_band_visible(int index, const bool& visible) {
    send(owner, RB_SHOWBAND, static_cast<WPARAM>(index), visible ? TRUE : FALSE);
  }

  types::rebar_color_scheme get_color_scheme() const {
    COLORSCHEME scheme{};
    scheme.dwSize = sizeof scheme;
    send(owner, RB_GETCOLORSCHEME, 0, reinterpret_cast<LPARAM>(&scheme));
    types::rebar_color_scheme result;
    result.button_highlight = to_color(scheme.clrBtnHighlight);
    result.button_shadow = to_color(scheme.clrBtnShadow);
    return result;
  }
  void set_color_scheme(const types::rebar_color_scheme& value) {
    COLORSCHEME scheme{};
    scheme.dwSize = sizeof scheme;
    scheme.clrBtnHighlight = to_colorref(value.button_highlight);
    scheme.clrBtnShadow = to_colorref(value.button_shadow);
    send(owner, RB_SETCOLORSCHEME, 0, reinterpret_cast<LPARAM>(&scheme));
  }

  rebar* owner;
};

rebar::rebar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_getter(band_count, p, &impl::get_band_count);
  bind_getter(row_count, p, &impl::get_row_count);
  bind_property(background_color, p, &impl::get_background_color, &impl::set_background_color);
  bind_property(text_color, p, &impl::get_text_color, &impl::set_text_color);
  bind_getter(band_rect, p, &impl::get_band_rect);
  bind_getter(bar_height, p, &impl::get_bar_height);
  bind_property(band_info, p, &impl::get_band_info, &impl::set_band_info);
  bind_property(image_list, p, &impl::get_image_list, &impl::set_image_list);
  bind_setter(owner_window, p, &impl::set_owner_window);
  bind_property(band_visible, p, &impl::get_band_visible, &impl::set_band_visible);
  bind_property(color_scheme, p, &impl::get_color_scheme, &impl::set_color_scheme);
  bind_property(band, p, &impl::get_band, &impl::set_band);
}

rebar::~rebar() = default;

int rebar::add_band(const wnd<window_top>& child, const std::string& text, int width) {
  detail::sent_text sent(text);
  REBARBANDINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = RBBIM_STYLE | RBBIM_TEXT | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE;
  info.fStyle = RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS;
  info.lpText = sent.data();
  if (child.alive()) {
    info.hwndChild = child.handle();
    RECT r{};
    GetWindowRect(child.handle(), &r);
    info.cxMinChild = 0;
    info.cyMinChild = static_cast<UINT>(r.bottom - r.top);
    info.cx = static_cast<UINT>(width > 0 ? width : r.right - r.left);
  }
  const int index = band_count;
  if (!send(this, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&info))) return -1;
  return index;
}

void rebar::remove_band(int index) { send(this, RB_DELETEBAND, static_cast<WPARAM>(index), 0); }

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void rebar::link_class() {}

namespace {

// The rebar's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<rebar>();
}

const orvo::detail::control_registration registration({"rebarwindow32", nullptr, &orvo::detail::make_control<rebar>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::rebar::link_class() { ctrl::rebar::link_class(); }
}  // namespace orvo
