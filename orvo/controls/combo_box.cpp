/*
 * Turns property access and list calls on a combo box into CB_ messages, and registers the class
 * with its notifications. The constructor binds each property to functions of the impl object,
 * which send through the owning control. No item, selection or text is cached here, so every read
 * asks the window and reflects changes made by the user. The list methods at class level send
 * directly, without going through impl.
 */
#include "orvo/controls/combo_box.hpp"

#include "orvo/controls/control_kind.hpp"

#include <algorithm>
#include <vector>

namespace orvo {
namespace ctrl {

struct combo_box::impl {
  explicit impl(combo_box* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  int get_count() const { return static_cast<int>(send(CB_GETCOUNT, 0, 0)); }

  int get_selection() const { return static_cast<int>(send(CB_GETCURSEL, 0, 0)); }
  // An index of -1 clears the selection. Windows sends no CBN_SELCHANGE for a selection set by
  // message, so writing this property does not by itself raise sel_change.
  void set_selection(const int& index) { send(CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

  int get_top_index() const { return static_cast<int>(send(CB_GETTOPINDEX, 0, 0)); }
  void set_top_index(const int& index) { send(CB_SETTOPINDEX, static_cast<WPARAM>(index), 0); }

  int get_horizontal_extent() const {
    return static_cast<int>(send(CB_GETHORIZONTALEXTENT, 0, 0));
  }
  void set_horizontal_extent(const int& width) {
    send(CB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width), 0);
  }

  // The struct keyword is required: the class also has a property named selection, which hides the
  // type of the same name.
  struct combo_box::selection get_edit_selection() const {
    DWORD start = 0, end = 0;
    send(CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    struct combo_box::selection result;
    result.start = static_cast<int>(start);
    result.end = static_cast<int>(end);
    return result;
  }
  void set_edit_selection(const struct combo_box::selection& value) {
    // The message takes both ends in one value, start in the low word and end in the high word: 2
    // to 5 becomes 0x00050002. The mask keeps a negative start out of the high word; start 0 with
    // end -1 gives 0xFFFF0000, which selects all the text.
    send(CB_SETEDITSEL, 0,
         static_cast<LPARAM>((static_cast<DWORD>(value.end) << 16) |
                             (static_cast<DWORD>(value.start) & 0xFFFF)));
  }

  std::string get_item_text(int index) const {
    const LRESULT length = send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return std::string();  // CB_ERR: no such item
    // The length excludes the terminating null that CB_GETLBTEXT also writes, so the buffer must
    // be larger: a text of 5 characters gets 15 bytes.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 10, '\0');
    const LRESULT copied =
        send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    if (copied < 0) return std::string();
    // Uses the copied count rather than the earlier length, capped so that the string is never
    // built from beyond the buffer.
    return std::string(buffer.data(), std::min(static_cast<std::size_t>(copied), buffer.size()));
  }

  bool get_dropped_down() const { return send(CB_GETDROPPEDSTATE, 0, 0) != 0; }
  void set_dropped_down(const bool& dropped) { send(CB_SHOWDROPDOWN, dropped ? 1 : 0, 0); }

  void set_text_limit(const int& limit) { send(CB_LIMITTEXT, static_cast<WPARAM>(limit), 0); }

  std::intptr_t get_item_data(int index) const {
    const LRESULT data = send(CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    // CB_ERR is -1, so a missing item and a stored value of -1 both read as 0.
    return data == CB_ERR ? 0 : static_cast<std::intptr_t>(data);
  }
  void set_item_data(int index, const std::intptr_t& data) {
    send(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
  }

  combo_box* owner;
};

combo_box::combo_box() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  // The bindings receive a plain pointer to the implementation, so impl_ptr must keep that object
  // alive as long as the properties are used.
  impl* p = impl_ptr.get();
  bind_getter(count, p, &impl::get_count);
  bind_property(selection, p, &impl::get_selection, &impl::set_selection);
  bind_property(top_index, p, &impl::get_top_index, &impl::set_top_index);
  bind_property(horizontal_extent, p, &impl::get_horizontal_extent,
                &impl::set_horizontal_extent);
  bind_property(edit_selection, p, &impl::get_edit_selection, &impl::set_edit_selection);
  bind_getter(item_text, p, &impl::get_item_text);
  bind_property(dropped_down, p, &impl::get_dropped_down, &impl::set_dropped_down);
  bind_setter(text_limit, p, &impl::set_text_limit);
  bind_property(item_data, p, &impl::get_item_data, &impl::set_item_data);
}

combo_box::~combo_box() = default;

namespace {
// Folds every failure into -1: CB_ERR (-1) and CB_ERRSPACE (-2) look the same to callers of add,
// insert and find.
int index_or_error(LRESULT answer) { return answer < 0 ? -1 : static_cast<int>(answer); }
}  // namespace

int combo_box::add(const std::string& text) {
  return index_or_error(send_control_message(this, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
int combo_box::insert(int index, const std::string& text) {
  // Index -1 appends at the end. Unlike CB_ADDSTRING, this message does not sort, even in a list
  // with the CBS_SORT style.
  return index_or_error(send_control_message(this, CB_INSERTSTRING, static_cast<WPARAM>(index),
                                             reinterpret_cast<LPARAM>(text.c_str())));
}
// Later items move down by one, so a loop that removes several should run from the highest index
// to the lowest.
void combo_box::remove(int index) { send_control_message(this, CB_DELETESTRING, static_cast<WPARAM>(index), 0); }
void combo_box::clear() { send_control_message(this, CB_RESETCONTENT, 0, 0); }
int combo_box::find(const std::string& text) const {
  // Starting at -1 searches the whole list from its first item. The match is on the full text but
  // ignores case. The cast only satisfies the send function's parameter; the search changes
  // nothing in the control.
  return index_or_error(send_control_message(const_cast<combo_box*>(this), CB_FINDSTRINGEXACT,
                                             static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str())));
}

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void combo_box::link_class() {}

namespace {

// The combo_box's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<combo_box>();
  b.notifications<he::combo_box::ev::sel_change>(k, {CBN_SELCHANGE});
  // Two codes share one event type here, gaining and losing the focus, as do opening and closing
  // the list below.
  b.notifications<he::combo_box::ev::focus>(k, {CBN_SETFOCUS, CBN_KILLFOCUS});
  b.notifications<he::combo_box::ev::edit_change>(k, {CBN_EDITCHANGE});
  b.notifications<he::combo_box::ev::edit_update>(k, {CBN_EDITUPDATE});
  b.notifications<he::combo_box::ev::drop_down>(k, {CBN_DROPDOWN, CBN_CLOSEUP});
  b.bind<combo_box, &he::combo_box::on_sel_change>(k);
  b.bind<combo_box, &he::combo_box::on_focus>(k);
  b.bind<combo_box, &he::combo_box::on_edit_change>(k);
  b.bind<combo_box, &he::combo_box::on_edit_update>(k);
  b.bind<combo_box, &he::combo_box::on_drop_down>(k);
}

const orvo::detail::control_registration registration({"combobox", nullptr, &orvo::detail::make_control<combo_box>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
// Lets code that names only the event class pull in this file, and so its registration, without
// referring to the control class.
void handle_events::combo_box::link_class() { ctrl::combo_box::link_class(); }
}  // namespace orvo
