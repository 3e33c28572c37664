#include "orvo/controls/list_box.hpp"

#include "orvo/controls/control_kind.hpp"

#include <algorithm>
#include <vector>

namespace orvo {
namespace ctrl {

struct list_box::impl {
  explicit impl(list_box* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  int get_count() const { return static_cast<int>(send(LB_GETCOUNT, 0, 0)); }
  void set_count(const int& count) { send(LB_SETCOUNT, static_cast<WPARAM>(count), 0); }

  int get_selection() const { return static_cast<int>(send(LB_GETCURSEL, 0, 0)); }
  void set_selection(const int& index) { send(LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

  int get_top_index() const { return static_cast<int>(send(LB_GETTOPINDEX, 0, 0)); }
  void set_top_index(const int& index) { send(LB_SETTOPINDEX, static_cast<WPARAM>(index), 0); }

  int get_horizontal_extent() const {
    return static_cast<int>(send(LB_GETHORIZONTALEXTENT, 0, 0));
  }
  void set_horizontal_extent(const int& width) {
    send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width), 0);
  }

  // LB_GETSEL answers LB_ERR (-1) for an unknown index.
  bool get_selected(int index) const { return send(LB_GETSEL, static_cast<WPARAM>(index), 0) > 0; }
  // LB_SETSEL takes its arguments the other way round from LB_GETSEL: the flag in wParam, the
  // index in lParam. Index -1 applies the flag to all items.
  void set_selected(int index, const bool& value) { send(LB_SETSEL, value ? 1 : 0, index); }

  // A single-selection list box answers LB_ERR here, so -1 is read.
  int get_selected_count() const { return static_cast<int>(send(LB_GETSELCOUNT, 0, 0)); }

  int get_caret_index() const { return static_cast<int>(send(LB_GETCARETINDEX, 0, 0)); }
  void set_caret_index(const int& index) {
    // The 1 lets the control stop scrolling once the item is partly visible; 0 would scroll until
    // it shows fully.
    send(LB_SETCARETINDEX, static_cast<WPARAM>(index), 1);
  }

  std::string get_item_text(int index) const {
    const LRESULT length = send(LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return std::string();  // LB_ERR: no such item
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    if (copied < 0) return std::string();
    return std::string(buffer.data(), std::min(static_cast<std::size_t>(copied), buffer.size() - 1));
  }

  std::intptr_t get_item_data(int index) const {
    const LRESULT data = send(LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    return data == LB_ERR ? 0 : static_cast<std::intptr_t>(data);
  }
  void set_item_data(int index, const std::intptr_t& data) {
    send(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
  }

  list_box* owner;
};

list_box::list_box() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_property(count, p, &impl::get_count, &impl::set_count);
  bind_property(selection, p, &impl::get_selection, &impl::set_selection);
  bind_property(top_index, p, &impl::get_top_index, &impl::set_top_index);
  bind_property(horizontal_extent, p, &impl::get_horizontal_extent,
                &impl::set_horizontal_extent);
  bind_property(selected, p, &impl::get_selected, &impl::set_selected);
  bind_getter(selected_count, p, &impl::get_selected_count);
  bind_property(caret_index, p, &impl::get_caret_index, &impl::set_caret_index);
  bind_getter(item_text, p, &impl::get_item_text);
  bind_property(item_data, p, &impl::get_item_data, &impl::set_item_data);
}

list_box::~list_box() = default;

namespace {
int index_or_error(LRESULT answer) { return answer < 0 ? -1 : static_cast<int>(answer); }
}  // namespace

int list_box::add(const std::string& text) {
  return index_or_error(send_control_message(this, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
int list_box::insert(int index, const std::string& text) {
  return index_or_error(send_control_message(this, LB_INSERTSTRING, static_cast<WPARAM>(index),
                                             reinterpret_cast<LPARAM>(text.c_str())));
}
void list_box::remove(int index) { send_control_message(this, LB_DELETESTRING, static_cast<WPARAM>(index), 0); }
void list_box::clear() { send_control_message(this, LB_RESETCONTENT, 0, 0); }
int list_box::find(const std::string& text) const {
  return index_or_error(send_control_message(const_cast<list_box*>(this), LB_FINDSTRINGEXACT,
                                             static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str())));
}

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void list_box::link_class() {}

namespace {

// The list_box's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<list_box>();
  b.notifications<he::list_box::ev::sel_change>(k, {LBN_SELCHANGE});
  b.notifications<he::list_box::ev::sel_cancel>(k, {LBN_SELCANCEL});
  b.notifications<he::list_box::ev::focus>(k, {LBN_SETFOCUS, LBN_KILLFOCUS});
  b.bind<list_box, &he::list_box::on_sel_change>(k);
  b.bind<list_box, &he::list_box::on_sel_cancel>(k);
  b.bind<list_box, &he::list_box::on_focus>(k);
}

const orvo::detail::control_registration registration({"listbox", nullptr, &orvo::detail::make_control<list_box>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::list_box::link_class() { ctrl::list_box::link_class(); }
}  // namespace orvo
