#include "orvo/controls/tooltip.hpp"

#include "orvo/controls/control_kind.hpp"

#include <vector>

#include "orvo/base/exception.hpp"

namespace orvo {
namespace ctrl {

namespace {

LRESULT send(const tooltip* control, UINT message, WPARAM wparam, LPARAM lparam) {
  return send_control_message(const_cast<tooltip*>(control), message, wparam, lparam);
}

TTTOOLINFOA tool_record(const types::tooltip_area& area) {
  TTTOOLINFOA record{};
  record.cbSize = sizeof record;
  record.hwnd = area.window;
  record.uId = area.tool_id;
  return record;
}

types::rectangle to_rectangle(const RECT& r) {
  types::rectangle result;
  result.x = r.left;
  result.y = r.top;
  result.width = r.right - r.left;
  result.height = r.bottom - r.top;
  return result;
}

RECT to_rect(const types::rectangle& r) { return RECT{r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

struct tooltip::impl {
  explicit impl(tooltip* o) : owner(o) {}

  void set_active(const bool& on) { send(owner, TTM_ACTIVATE, on ? TRUE : FALSE, 0); }

  types::size get_bubble_size(types::tooltip_area area) const {
    TTTOOLINFOA record = tool_record(area);
    const LRESULT packed = send(owner, TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&record));
    types::size result;
    result.width = LOWORD(packed);
    result.height = HIWORD(packed);
    return result;
  }

  int get_delay(DWORD which) const { return static_cast<int>(send(owner, TTM_GETDELAYTIME, which, 0)); }
  void set_delay(DWORD which, int ms) { send(owner, TTM_SETDELAYTIME, which, MAKELPARAM(ms, 0)); }
  int get_initial_delay() const { return get_delay(TTDT_INITIAL); }
  void set_initial_delay(const int& ms) { set_delay(TTDT_INITIAL, ms); }
  int get_autopop_delay() const { return get_delay(TTDT_AUTOPOP); }
  void set_autopop_delay(const int& ms) { set_delay(TTDT_AUTOPOP, ms); }
  int get_reshow_delay() const { return get_delay(TTDT_RESHOW); }
  void set_reshow_delay(const int& ms) { set_delay(TTDT_RESHOW, ms); }

  // The margins around the text: x left, y top, width right, height bottom.
  types::rectangle get_margin() const {
    RECT r{};
    send(owner, TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&r));
    types::rectangle result;
    result.x = r.left;
    result.y = r.top;
    result.width = r.right;
    result.height = r.bottom;
    return result;
  }
  void set_margin(const types::rectangle& m) {
    RECT r{m.x, m.y, m.width, m.height};
    send(owner, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&r));
  }

  int get_max_tip_width() const { return static_cast<int>(send(owner, TTM_GETMAXTIPWIDTH, 0, 0)); }
  void set_max_tip_width(const int& width) { send(owner, TTM_SETMAXTIPWIDTH, 0, width); }

  types::color get_background_color() const {
    return types::color::from_control(static_cast<std::uint32_t>(send(owner, TTM_GETTIPBKCOLOR, 0, 0)));
  }
  void set_background_color(const types::color& c) {
    send(owner, TTM_SETTIPBKCOLOR, static_cast<WPARAM>(c.to_control()), 0);
  }
  types::color get_text_color() const {
    return types::color::from_control(static_cast<std::uint32_t>(send(owner, TTM_GETTIPTEXTCOLOR, 0, 0)));
  }
  void set_text_color(const types::color& c) {
    send(owner, TTM_SETTIPTEXTCOLOR, static_cast<WPARAM>(c.to_control()), 0);
  }

  int get_tool_count() const { return static_cast<int>(send(owner, TTM_GETTOOLCOUNT, 0, 0)); }

  // TTM_GETTEXTA takes the buffer's size in wParam; the buffer grows until the text fits.
  std::string get_tool_text(types::tooltip_area area) const {
    for (std::size_t size = 256;; size *= 2) {
      std::vector<char> buffer(size, '\0');
      TTTOOLINFOA record = tool_record(area);
      record.lpszText = buffer.data();
      send(owner, TTM_GETTEXTA, size, reinterpret_cast<LPARAM>(&record));
      if (record.lpszText == nullptr || record.lpszText == LPSTR_TEXTCALLBACKA) return std::string();
      const std::string text(record.lpszText);
      if (text.size() + 1 < size || size >= 65536) return text;
    }
  }
  void set_tool_text(types::tooltip_area area, const std::string& text) {
    std::string copy = text;
    TTTOOLINFOA record = tool_record(area);
    record.lpszText = &copy[0];
    send(owner, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&record));
  }

  types::rectangle get_tool_rect(types::tooltip_area area) const {
    TTTOOLINFOA record = tool_record(area);
    if (!send(owner, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&record))) return {};
    return to_rectangle(record.rect);
  }
  void set_tool_rect(types::tooltip_area area, const types::rectangle& place) {
    TTTOOLINFOA record = tool_record(area);
    record.rect = to_rect(place);
    send(owner, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&record));
  }

  tooltip* owner;
};

tooltip::tooltip() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_setter(active, p, &impl::set_active);
  bind_getter(bubble_size, p, &impl::get_bubble_size);
  bind_property(initial_delay, p, &impl::get_initial_delay, &impl::set_initial_delay);
  bind_property(autopop_delay, p, &impl::get_autopop_delay, &impl::set_autopop_delay);
  bind_property(reshow_delay, p, &impl::get_reshow_delay, &impl::set_reshow_delay);
  bind_property(margin, p, &impl::get_margin, &impl::set_margin);
  bind_property(max_tip_width, p, &impl::get_max_tip_width, &impl::set_max_tip_width);
  bind_property(background_color, p, &impl::get_background_color, &impl::set_background_color);
  bind_property(text_color, p, &impl::get_text_color, &impl::set_text_color);
  bind_getter(tool_count, p, &impl::get_tool_count);
  bind_property(tool_text, p, &impl::get_tool_text, &impl::set_tool_text);
  bind_property(tool_rect, p, &impl::get_tool_rect, &impl::set_tool_rect);
}

tooltip::~tooltip() = default;

wnd<tooltip> tooltip::create(const wnd<window_top>& owner) {
  if (!owner.alive()) throw exception(error_text::invalid_window);
  const HWND window = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                      owner.handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
  if (window == nullptr) throw exception(error_text::could_not_create_window);
  return wnd_cast<tooltip>(window_from_handle(window));
}

types::tooltip_area tooltip::area_of(const wnd<window_top>& control) {
  if (!control.alive()) throw exception(error_text::invalid_window);
  types::tooltip_area area;
  area.window = GetParent(control.handle());
  area.tool_id = reinterpret_cast<UINT_PTR>(control.handle());
  return area;
}

void tooltip::add_tool(const wnd<window_top>& control, const std::string& text) {
  std::string copy = text;
  TTTOOLINFOA record = tool_record(area_of(control));
  record.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  record.lpszText = &copy[0];
  send(this, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&record));
}

void tooltip::add_area(const types::tooltip_area& area, const types::rectangle& place, const std::string& text) {
  std::string copy = text;
  TTTOOLINFOA record = tool_record(area);
  record.uFlags = TTF_SUBCLASS;
  record.rect = to_rect(place);
  record.lpszText = &copy[0];
  send(this, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&record));
}

void tooltip::remove_tool(const types::tooltip_area& area) {
  TTTOOLINFOA record = tool_record(area);
  send(this, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&record));
}

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void tooltip::link_class() {}

namespace {

// The tooltip's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<tooltip>();
}

const orvo::detail::control_registration registration({"tooltips_class32", nullptr, &orvo::detail::make_control<tooltip>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::tooltip::link_class() { ctrl::tooltip::link_class(); }
}  // namespace orvo
