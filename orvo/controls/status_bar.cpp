#include "orvo/controls/status_bar.hpp"

#include "orvo/controls/control_kind.hpp"

#include <algorithm>
#include <vector>


namespace orvo {
namespace ctrl {

namespace {

constexpr int most_parts = 256;
}  // namespace

struct status_bar::impl {
  explicit impl(status_bar* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  int get_part_count() const { return static_cast<int>(send(SB_GETPARTS, 0, 0)); }

  int border(int which) const {
    int borders[3] = {0, 0, 0};
    send(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    return borders[which];
  }
  int get_horizontal_border() const { return border(0); }
  int get_vertical_border() const { return border(1); }

  types::temporary_icon get_part_icon(int part) const {
    return types::temporary_icon(reinterpret_cast<HICON>(send(SB_GETICON, static_cast<WPARAM>(part), 0)));
  }
  void set_part_icon(int part, const types::temporary_icon& icon) {
    send(SB_SETICON, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(icon.handle()));
  }

  types::rectangle get_part_rect(int part) const {
    RECT r{};
    types::rectangle result;
    if (!send(SB_GETRECT, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(&r))) return result;
    result.x = r.left;
    result.y = r.top;
    result.width = r.right - r.left;
    result.height = r.bottom - r.top;
    return result;
  }

  // SB_GETTEXTLENGTHA answers the length in its low word (the drawing flags in the high one).
  // Wine's bar checks the index against its parts before it looks at the simple mode, so the
  // simple text is not found under its own index; in simple mode every part index within the
  // parts gives it there, and part 0 is always one.
  std::string get_part_text(int part) const {
    if (part == status_bar::simple_part && send(SB_ISSIMPLE, 0, 0) != 0 &&
        LOWORD(send(SB_GETTEXTLENGTHA, static_cast<WPARAM>(part), 0)) == 0)
      part = 0;
    const auto length = static_cast<std::size_t>(LOWORD(send(SB_GETTEXTLENGTHA, static_cast<WPARAM>(part), 0)));
    std::vector<char> buffer(length + 1, '\0');
    send(SB_GETTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data());
  }
  // The low byte of wParam is the part, the high byte the drawing type (0: sunken border).
  void set_part_text(int part, const std::string& text) {
    send(SB_SETTEXTA, static_cast<WPARAM>(part & 0xFF), reinterpret_cast<LPARAM>(text.c_str()));
  }

  // The control does not say how long a tip is: the buffer grows until the text fits.
  std::string get_part_tip_text(int part) const {
    for (std::size_t size = 256;; size *= 2) {
      std::vector<char> buffer(size, '\0');
      send(SB_GETTIPTEXTA, MAKEWPARAM(part, size), reinterpret_cast<LPARAM>(buffer.data()));
      const std::string text(buffer.data());
      if (text.size() + 1 < size || size >= 65536) return text;
    }
  }
  void set_part_tip_text(int part, const std::string& text) {
    send(SB_SETTIPTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.c_str()));
  }

  bool get_simple() const { return send(SB_ISSIMPLE, 0, 0) != 0; }
  void set_simple(const bool& simple) { send(SB_SIMPLE, simple ? TRUE : FALSE, 0); }

  void set_background_color(const types::color& c) {
    send(SB_SETBKCOLOR, 0, static_cast<LPARAM>(c.to_control()));
  }
  void set_min_height(const int& height) { send(SB_SETMINHEIGHT, static_cast<WPARAM>(height), 0); }

  std::vector<int> get_parts() const {
    std::vector<int> edges(most_parts, 0);
    const int n = static_cast<int>(send(SB_GETPARTS, most_parts, reinterpret_cast<LPARAM>(edges.data())));
    edges.resize(static_cast<std::size_t>(std::max(0, std::min(n, most_parts))));
    return edges;
  }
  // SB_SETPARTS refuses 0 parts: an empty list gives one part across the bar.
  void set_parts(const std::vector<int>& edges) {
    std::vector<int> sent = edges.empty() ? std::vector<int>{-1} : edges;
    if (sent.size() > most_parts) sent.resize(most_parts);
    send(SB_SETPARTS, sent.size(), reinterpret_cast<LPARAM>(sent.data()));
  }

  // Not owned: a copy of impl_ptr that outlives the control would hold a dangling owner.
  status_bar* owner;
};

status_bar::status_bar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_getter(part_count, p, &impl::get_part_count);
  bind_getter(horizontal_border, p, &impl::get_horizontal_border);
  bind_getter(vertical_border, p, &impl::get_vertical_border);
  bind_property(part_icon, p, &impl::get_part_icon, &impl::set_part_icon);
  bind_getter(part_rect, p, &impl::get_part_rect);
  bind_property(part_text, p, &impl::get_part_text, &impl::set_part_text);
  bind_property(part_tip_text, p, &impl::get_part_tip_text, &impl::set_part_tip_text);
  bind_property(simple, p, &impl::get_simple, &impl::set_simple);
  bind_setter(background_color, p, &impl::set_background_color);
  bind_setter(min_height, p, &impl::set_min_height);
  bind_property(parts, p, &impl::get_parts, &impl::set_parts);
}

status_bar::~status_bar() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void status_bar::link_class() {}

namespace {

// The status_bar's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<status_bar>();
  b.notifications<he::status_bar::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  b.bind<status_bar, &he::status_bar::on_click>(k);
}

const orvo::detail::control_registration registration({"msctls_statusbar32", nullptr, &orvo::detail::make_control<status_bar>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::status_bar::link_class() { ctrl::status_bar::link_class(); }
}  // namespace orvo
