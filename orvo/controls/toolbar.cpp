#include "orvo/controls/toolbar.hpp"

#include "orvo/controls/control_kind.hpp"

#include <vector>

#include "orvo/controls/item_text.hpp"

namespace orvo {
namespace ctrl {

namespace {

LRESULT send(const toolbar* control, UINT message, WPARAM wparam, LPARAM lparam) {
  return send_control_message(const_cast<toolbar*>(control), message, wparam, lparam);
}

types::rectangle to_rectangle(const RECT& r) {
  types::rectangle result;
  result.x = r.left;
  result.y = r.top;
  result.width = r.right - r.left;
  result.height = r.bottom - r.top;
  return result;
}

types::size size_of(LRESULT packed) {
  types::size result;
  result.width = LOWORD(packed);
  result.height = HIWORD(packed);
  return result;
}

std::string button_text(const toolbar* control, int command) {
  const LRESULT length = send(control, TB_GETBUTTONTEXTA, static_cast<WPARAM>(command), 0);
  if (length <= 0) return std::string();
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  send(control, TB_GETBUTTONTEXTA, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(buffer.data()));
  return std::string(buffer.data());
}

// The toolbar must know the size of TBBUTTON before its first button.
void announce_button_size(toolbar* control) {
  send(control, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
}

}  // namespace

struct toolbar::impl {
  explicit impl(toolbar* o) : owner(o) {}

  types::temporary_image_list get_image_list() const {
    return types::temporary_image_list(reinterpret_cast<HIMAGELIST>(send(owner, TB_GETIMAGELIST, 0, 0)));
  }
  void set_image_list(const types::temporary_image_list& images) {
    send(owner, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images.handle()));
  }

  bool state_bit(int command, UINT bit) const {
    const LRESULT state = send(owner, TB_GETSTATE, static_cast<WPARAM>(command), 0);
    return state != -1 && (static_cast<UINT>(state) & bit) != 0;
  }
  bool get_checked(int command) const { return state_bit(command, TBSTATE_CHECKED); }
  void set_checked(int command, const bool& on) { send(owner, TB_CHECKBUTTON, static_cast<WPARAM>(command), on); }
  bool get_enabled(int command) const { return state_bit(command, TBSTATE_ENABLED); }
  void set_enabled(int command, const bool& on) { send(owner, TB_ENABLEBUTTON, static_cast<WPARAM>(command), on); }
  bool get_hidden(int command) const { return state_bit(command, TBSTATE_HIDDEN); }
  void set_hidden(int command, const bool& on) { send(owner, TB_HIDEBUTTON, static_cast<WPARAM>(command), on); }
  bool get_indeterminate(int command) const { return state_bit(command, TBSTATE_INDETERMINATE); }
  void set_indeterminate(int command, const bool& on) {
    send(owner, TB_INDETERMINATE, static_cast<WPARAM>(command), on);
  }
  bool get_pressed(int command) const { return state_bit(command, TBSTATE_PRESSED); }
  void set_pressed(int command, const bool& on) { send(owner, TB_PRESSBUTTON, static_cast<WPARAM>(command), on); }

  types::toolbar_button_state::type get_state(int command) const {
    const LRESULT state = send(owner, TB_GETSTATE, static_cast<WPARAM>(command), 0);
    return static_cast<types::toolbar_button_state::type>(state == -1 ? 0 : (state & 0xFF));
  }
  void set_state(int command, const types::toolbar_button_state::type& state) {
    send(owner, TB_SETSTATE, static_cast<WPARAM>(command), MAKELPARAM(state & 0xFF, 0));
  }

  int get_button_count() const { return static_cast<int>(send(owner, TB_BUTTONCOUNT, 0, 0)); }

  types::rectangle get_item_rect(int position) const {
    RECT r{};
    if (!send(owner, TB_GETITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&r))) return {};
    return to_rectangle(r);
  }

  // One size for all buttons: the index is not used.
  types::size get_button_size(int) const { return size_of(send(owner, TB_GETBUTTONSIZE, 0, 0)); }
  void set_button_size(int, const types::size& s) {
    send(owner, TB_SETBUTTONSIZE, 0, MAKELPARAM(s.width, s.height));
  }

  // The extent of the button's text in the toolbar's font.
  types::size get_button_text_size(int command) const {
    const std::string text = button_text(owner, command);
    types::size result;
    if (text.empty()) return result;
    const HWND window = wnd_of(owner).handle();
    HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    result.width = extent.cx;
    result.height = extent.cy;
    return result;
  }

  void set_owner_window(const wnd<window_top>& w) {
    send(owner, TB_SETPARENT, reinterpret_cast<WPARAM>(w.alive() ? w.handle() : nullptr), 0);
  }

  int get_rows() const { return static_cast<int>(send(owner, TB_GETROWS, 0, 0)); }
  void set_rows(const int& rows) {
    RECT r{};
    send(owner, TB_SETROWS, MAKEWPARAM(rows, TRUE), reinterpret_cast<LPARAM>(&r));
  }

  types::toolbar_style::type get_style() const {
    return static_cast<types::toolbar_style::type>(send(owner, TB_GETSTYLE, 0, 0) & 0xFF00);
  }
  // Only the TBSTYLE_ bits change; the window's other style bits are kept.
  void set_style(const types::toolbar_style::type& style) {
    const LRESULT current = send(owner, TB_GETSTYLE, 0, 0);
    send(owner, TB_SETSTYLE, 0, static_cast<LPARAM>((current & ~0xFF00) | (style & 0xFF00)));
  }

  types::rectangle get_button_rect(int command) const {
    RECT r{};
    if (!send(owner, TB_GETRECT, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(&r))) return {};
    return to_rectangle(r);
  }

  int get_text_rows() const { return static_cast<int>(send(owner, TB_GETTEXTROWS, 0, 0)); }
  int get_hot_item() const { return static_cast<int>(send(owner, TB_GETHOTITEM, 0, 0)); }
  void set_hot_item(const int& position) { send(owner, TB_SETHOTITEM, static_cast<WPARAM>(position), 0); }

  types::size get_max_size() const {
    SIZE s{};
    send(owner, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&s));
    types::size result;
    result.width = s.cx;
    result.height = s.cy;
    return result;
  }
  types::size get_padding() const { return size_of(send(owner, TB_GETPADDING, 0, 0)); }
  void set_padding(const types::size& s) { send(owner, TB_SETPADDING, 0, MAKELPARAM(s.width, s.height)); }

  void set_marked(int command, const bool& on) { send(owner, TB_MARKBUTTON, static_cast<WPARAM>(command), on); }

  types::toolbar_button get_button(int position) const {
    TBBUTTON b{};
    types::toolbar_button result;
    if (!send(owner, TB_GETBUTTON, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&b))) return result;
    result.image = b.iBitmap;
    result.command = b.idCommand;
    result.state = static_cast<types::toolbar_button_state::type>(b.fsState);
    result.style = b.fsStyle;
    result.text = button_text(owner, b.idCommand);
    return result;
  }
  void set_button(int position, const types::toolbar_button& value) {
    detail::sent_text text(value.text);
    TBBUTTONINFOA info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_IMAGE | TBIF_COMMAND | TBIF_STATE | TBIF_STYLE | TBIF_TEXT;
    info.iImage = value.image;
    info.idCommand = value.command;
    info.fsState = static_cast<BYTE>(value.state);
    info.fsStyle = static_cast<BYTE>(value.style);
    info.pszText = text.data();
    send(owner, TB_SETBUTTONINFOA, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&info));
  }

  toolbar* owner;
};

toolbar::toolbar() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_property(image_list, p, &impl::get_image_list, &impl::set_image_list);
  bind_property(button_checked, p, &impl::get_checked, &impl::set_checked);
  bind_property(button_enabled, p, &impl::get_enabled, &impl::set_enabled);
  bind_property(button_hidden, p, &impl::get_hidden, &impl::set_hidden);
  bind_property(button_indeterminate, p, &impl::get_indeterminate, &impl::set_indeterminate);
  bind_property(button_pressed, p, &impl::get_pressed, &impl::set_pressed);
  bind_property(button_state, p, &impl::get_state, &impl::set_state);
  bind_getter(button_count, p, &impl::get_button_count);
  bind_getter(item_rect, p, &impl::get_item_rect);
  bind_property(button_size, p, &impl::get_button_size, &impl::set_button_size);
  bind_getter(button_text_size, p, &impl::get_button_text_size);
  bind_setter(owner_window, p, &impl::set_owner_window);
  bind_property(rows, p, &impl::get_rows, &impl::set_rows);
  bind_property(toolbar_style, p, &impl::get_style, &impl::set_style);
  bind_getter(button_rect, p, &impl::get_button_rect);
  bind_getter(text_rows, p, &impl::get_text_rows);
  bind_property(hot_item, p, &impl::get_hot_item, &impl::set_hot_item);
  bind_getter(max_size, p, &impl::get_max_size);
  bind_property(padding, p, &impl::get_padding, &impl::set_padding);
  bind_setter(button_marked, p, &impl::set_marked);
  bind_property(button, p, &impl::get_button, &impl::set_button);
}

toolbar::~toolbar() = default;

int toolbar::add_button(const types::toolbar_button& b) {
  announce_button_size(this);
  detail::sent_text text(b.text);
  TBBUTTON record{};
  record.iBitmap = b.image;
  record.idCommand = b.command;
  record.fsState = static_cast<BYTE>(b.state == types::toolbar_button_state::none
                                         ? types::toolbar_button_state::enabled
                                         : b.state);
  record.fsStyle = static_cast<BYTE>(b.style);
  record.iString = b.text.empty() ? -1 : reinterpret_cast<INT_PTR>(text.data());
  const int position = button_count;
  if (!send(this, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&record))) return -1;
  auto_size();
  return position;
}

void toolbar::remove_button(int position) {
  send(this, TB_DELETEBUTTON, static_cast<WPARAM>(position), 0);
  auto_size();
}

int toolbar::add_standard_images() {
  announce_button_size(this);
  const int before = static_cast<int>(send(this, TB_GETIMAGELISTCOUNT, 0, 0));
  TBADDBITMAP standard{};
  standard.hInst = HINST_COMMCTRL;
  standard.nID = IDB_STD_SMALL_COLOR;
  const LRESULT offset = send(this, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&standard));
  return offset < 0 ? before : static_cast<int>(offset);
}

void toolbar::auto_size() { send(this, TB_AUTOSIZE, 0, 0); }

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void toolbar::link_class() {}

namespace {

// The toolbar's part of the event tables: the kind (its events are those of the classes it derives from).
void tables(orvo::detail::table_builder& b) {
  b.kind<toolbar>();
}

const orvo::detail::control_registration registration({"toolbarwindow32", nullptr, &orvo::detail::make_control<toolbar>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::toolbar::link_class() { ctrl::toolbar::link_class(); }
}  // namespace orvo
