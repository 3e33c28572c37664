/*
 * Drives a tab control through TCM_* messages; the tabs, the selection and the styles live in the
 * control, not here. Properties bound in the constructor call impl functions, while add, insert,
 * remove and clear use impl directly. A tab_item is translated to a TCITEMA by send_item and back
 * by get_item. The tables function maps the control's notification codes to events and binds their
 * handlers.
 */
#include "orvo/controls/tab.hpp"

#include "orvo/controls/control_kind.hpp"

#include "orvo/controls/item_text.hpp"

namespace orvo {
namespace ctrl {

namespace {

// Sizes travel as two 16-bit halves: width low, height high.
LPARAM pack_size(const types::size& size) {
  // Width 100 and height 20 give 0x00140064. The mask on the width keeps a negative or oversized
  // value from spilling into the height half.
  return static_cast<LPARAM>((static_cast<DWORD>(size.height) << 16) |
                             (static_cast<DWORD>(size.width) & 0xFFFF));
}

// TCITEMA fields exchanged for an item: text, image, lParam and state (always 0x1B).
constexpr UINT item_mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM | TCIF_STATE;
// Limits which state bits are exchanged. Both are named on a write, so a false flag clears its
// bit.
constexpr DWORD item_state_mask = TCIS_BUTTONPRESSED | TCIS_HIGHLIGHTED;

}  // namespace

struct tab::impl {
  explicit impl(tab* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  types::temporary_image_list get_image_list() const {
    return types::temporary_image_list(reinterpret_cast<HIMAGELIST>(send(TCM_GETIMAGELIST, 0, 0)));
  }
  // The control does not take ownership: destroying it leaves the image list alive.
  void set_image_list(const types::temporary_image_list& list) {
    send(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list.handle()));
  }

  int get_item_count() const { return static_cast<int>(send(TCM_GETITEMCOUNT, 0, 0)); }

  types::tab_item get_item(int index) const {
    TCITEMA item{};
    item.mask = item_mask;
    item.dwStateMask = item_state_mask;
    types::tab_item result;
    result.text = detail::read_item_text([&](char* buffer, int size) -> const char* {
      item.pszText = buffer;
      item.cchTextMax = size;
      if (!send(TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
        return nullptr;
      // The control may point pszText at its own text instead of filling the buffer, so the
      // pointer is read back after the call.
      return item.pszText;
    });
    // The lambda fills item by reference, so image and state are taken only after the text has
    // been read.
    result.image = item.iImage;
    result.pressed = (item.dwState & TCIS_BUTTONPRESSED) != 0;
    result.highlighted = (item.dwState & TCIS_HIGHLIGHTED) != 0;
    return result;
  }
  void set_item(int index, const types::tab_item& value) { send_item(TCM_SETITEMA, index, value); }
  // TCM_SETITEMA or TCM_INSERTITEMA with the item's fields; the control's answer.
  LRESULT send_item(UINT message, int index, const types::tab_item& value) const {
    // Must outlive the send below, because item.pszText points into it.
    detail::sent_text text(value.text);
    TCITEMA item{};
    item.mask = item_mask;
    item.pszText = text.data();
    item.cchTextMax = text.length();
    item.iImage = value.image;
    // TCIF_PARAM is in the mask, so writing an item also resets its lParam to 0.
    item.lParam = 0;
    item.dwStateMask = item_state_mask;
    // Pressed without highlighted sends only TCIS_BUTTONPRESSED; the state mask then makes the
    // control clear the highlight.
    item.dwState = (value.pressed ? TCIS_BUTTONPRESSED : 0) | (value.highlighted ? TCIS_HIGHLIGHTED : 0);
    return send(message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  }

  int get_selection() const { return static_cast<int>(send(TCM_GETCURSEL, 0, 0)); }
  // TCM_SETCURSEL sends no TCN_SELCHANGING or TCN_SELCHANGE, so on_sel_change does not run for
  // this write.
  void set_selection(const int& index) { send(TCM_SETCURSEL, static_cast<WPARAM>(index), 0); }

  void set_item_size(int index, const types::size& size) {
    send(TCM_SETITEMSIZE, static_cast<WPARAM>(index), pack_size(size));
  }
  void set_padding(const types::size& size) { send(TCM_SETPADDING, 0, pack_size(size)); }

  int get_row_count() const { return static_cast<int>(send(TCM_GETROWCOUNT, 0, 0)); }

  int get_focused_item() const { return static_cast<int>(send(TCM_GETCURFOCUS, 0, 0)); }
  // Without the TCS_BUTTONS style, moving the focus also selects the tab and, unlike
  // set_selection, sends the selection notifications.
  void set_focused_item(const int& index) { send(TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0); }

  void set_min_tab_width(const int& width) { send(TCM_SETMINTABWIDTH, 0, width); }

  types::tab_style::type get_extended_style() const {
    return static_cast<types::tab_style::type>(send(TCM_GETEXTENDEDSTYLE, 0, 0));
  }
  void set_extended_style(const types::tab_style::type& style) {
    // The full mask in wParam replaces the whole set: styles absent from the value are switched
    // off.
    send(TCM_SETEXTENDEDSTYLE, 0xFFFFFFFF, static_cast<LPARAM>(style));
  }

  tab* owner;
};

tab::tab() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_property(image_list, p, &impl::get_image_list, &impl::set_image_list);
  bind_getter(item_count, p, &impl::get_item_count);
  bind_property(item, p, &impl::get_item, &impl::set_item);
  bind_property(selection, p, &impl::get_selection, &impl::set_selection);
  bind_setter(item_size, p, &impl::set_item_size);
  bind_setter(padding, p, &impl::set_padding);
  bind_getter(row_count, p, &impl::get_row_count);
  bind_property(focused_item, p, &impl::get_focused_item, &impl::set_focused_item);
  bind_setter(min_tab_width, p, &impl::set_min_tab_width);
  bind_property(extended_style, p, &impl::get_extended_style, &impl::set_extended_style);
}

tab::~tab() = default;

int tab::add(const types::tab_item& tab) { return insert(impl_ptr->get_item_count(), tab); }
int tab::insert(int index, const types::tab_item& tab) {
  // An index outside the tabs means the end. With three tabs, -1 and 7 both become 3, while 3
  // itself is already valid and appends.
  if (index < 0 || index > impl_ptr->get_item_count()) index = impl_ptr->get_item_count();
  const int at = static_cast<int>(impl_ptr->send_item(TCM_INSERTITEMA, index, tab));
  // The state bits are the control's to keep on insertion; they are written once it is there.
  if (at >= 0) impl_ptr->set_item(at, tab);
  // This is -1 when the control refused the insertion; the second write is then skipped.
  return at;
}
// Later tabs move down by one, so indexes held by a caller go stale.
void tab::remove(int index) { impl_ptr->send(TCM_DELETEITEM, static_cast<WPARAM>(index), 0); }
void tab::clear() { impl_ptr->send(TCM_DELETEALLITEMS, 0, 0); }

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void tab::link_class() {}

namespace {

// The tab's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<tab>();
  // Four mouse notifications share one click event.
  b.notifications<he::tab::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  b.notifications<he::tab::ev::focus_change>(k, {-554});  // TCN_FOCUSCHANGE
  b.notifications<he::tab::ev::sel_change>(k, {-551});    // TCN_SELCHANGE
  // Arrives before the selection moves, whereas TCN_SELCHANGE arrives after it.
  b.notifications<he::tab::ev::sel_changing>(k, {-552});  // TCN_SELCHANGING
  b.bind<tab, &he::tab::on_click>(k);
  b.bind<tab, &he::tab::on_focus_change>(k);
  b.bind<tab, &he::tab::on_sel_change>(k);
  b.bind<tab, &he::tab::on_sel_changing>(k);
}

const orvo::detail::control_registration registration({"systabcontrol32", nullptr, &orvo::detail::make_control<tab>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::tab::link_class() { ctrl::tab::link_class(); }
}  // namespace orvo
