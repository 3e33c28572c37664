#include "orvo/controls/list.hpp"

#include "orvo/controls/control_kind.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "orvo/controls/item_text.hpp"
#include "orvo/base/exception.hpp"

namespace orvo {
namespace ctrl {

namespace {

// LVCF_FMT (1) is left out, so the control does not take the alignment from a record sent with
// this mask.
constexpr UINT column_mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM | LVCF_IMAGE | LVCF_ORDER;  // 0x3E
// LVIF_PARAM (4) is left out, so an item's lParam is neither read nor changed by these records.
constexpr UINT item_mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_INDENT;                  // 0x1B
// This mask and state_image_bits do not overlap, so changing the selection leaves the check mark
// alone and the other way round.
constexpr UINT state_bits = 0x0FFF;        // focus, selection, cut, highlight, overlay index
constexpr UINT state_image_bits = 0xF000;  // LVIS_STATEIMAGEMASK: index 1 unchecked, 2 checked
constexpr UINT selected_and_focused = LVIS_SELECTED | LVIS_FOCUSED;
// The bound of the probing loop in get_column_count, which throws when it is reached.
constexpr int counted_columns = 1000;
// column_order doubles its array up to this size (more than column_count can count).
constexpr int largest_order_array = 1024;

LRESULT send(list* control, UINT message, WPARAM wparam, LPARAM lparam) {
  return send_control_message(control, message, wparam, lparam);
}

// fmt 0: left-aligned. iOrder is sent too, so a column inserted with order 0 goes to the
// first display position.
LVCOLUMNA column_record(const types::list_column& c, detail::sent_text& text) {
  LVCOLUMNA record{};
  record.mask = column_mask;
  record.fmt = 0;
  record.cx = c.width;
  // The record only borrows the buffer, so the sent_text must live until the message has returned.
  // Callers keep it as a named local for that reason.
  record.pszText = text.data();
  record.cchTextMax = text.length();
  record.iSubItem = c.sub_item;
  record.iImage = c.image;
  record.iOrder = c.order;
  return record;
}

// With stateMask 0 the state is meant to change nothing; Wine's list view applies it on
// LVM_INSERTITEMA all the same (an item inserted with LVIS_SELECTED comes out selected).
LVITEMA item_record(int index, const types::list_item& i, detail::sent_text& text) {
  LVITEMA record{};
  record.mask = item_mask;
  record.iItem = index;
  // Subitem 0 is the item itself; the texts in the further columns are not reached through this
  // record.
  record.iSubItem = 0;
  record.state = static_cast<UINT>(i.state);
  record.stateMask = 0;
  record.pszText = text.data();
  record.cchTextMax = text.length();
  record.iImage = i.image;
  record.iIndent = i.indent;
  return record;
}

std::string read_cell_text(list* control, int row, int column) {
  LVITEMA record{};
  return detail::read_item_text([&](char* buffer, int size) -> const char* {
    record = LVITEMA{};
    record.iSubItem = column;
    record.pszText = buffer;
    record.cchTextMax = size;
    buffer[0] = '\0';
    send(control, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&record));
    return record.pszText;
  });
}

void write_cell_text(list* control, int row, int column, const std::string& text) {
  detail::sent_text sent(text);
  LVITEMA record{};
  record.iSubItem = column;
  record.pszText = sent.data();
  send(control, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&record));
}

// A whole decimal number, as sort_by_column compares it.
bool whole_number(const std::string& text, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && end != nullptr && *end == '\0';
}

struct sort_keys {
  std::vector<std::string> texts;  // by the row's index before the sort
  bool ascending = true;
};

// LVM_SORTITEMS hands the rows' lParam values, which hold their indices before the sort.
int CALLBACK compare_rows(LPARAM a, LPARAM b, LPARAM keys_address) {
  const sort_keys& keys = *reinterpret_cast<const sort_keys*>(keys_address);
  const std::string& x = keys.texts[static_cast<std::size_t>(a)];
  const std::string& y = keys.texts[static_cast<std::size_t>(b)];
  long long nx = 0, ny = 0;
  int order = 0;
  if (whole_number(x, nx) && whole_number(y, ny))
    order = nx < ny ? -1 : (nx > ny ? 1 : 0);
  else
    order = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, x.c_str(), -1, y.c_str(), -1) - CSTR_EQUAL;
  if (order == 0) order = a < b ? -1 : (a > b ? 1 : 0);  // equal texts keep their order
  return keys.ascending ? order : -order;
}

// Only the bits in mask change. LVM_SETITEMSTATE takes the index from wParam and looks at just the
// two state fields, so the rest of the record stays zero.
void change_item_state(list* control, int index, UINT state, UINT mask) {
  LVITEMA record{};
  record.state = state;
  record.stateMask = mask;
  send(control, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&record));
}

}  // namespace

struct list::impl {
  explicit impl(list* o) : owner(o) {}

  types::color get_background_color() const {
    return types::color::from_control(static_cast<std::uint32_t>(send(owner, LVM_GETBKCOLOR, 0, 0)));
  }
  void set_background_color(const types::color& c) {
    send(owner, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(c.to_control()));
  }
  types::color get_text_color() const {
    return types::color::from_control(static_cast<std::uint32_t>(send(owner, LVM_GETTEXTCOLOR, 0, 0)));
  }
  void set_text_color(const types::color& c) {
    send(owner, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(c.to_control()));
  }
  types::color get_text_background_color() const {
    return types::color::from_control(
        static_cast<std::uint32_t>(send(owner, LVM_GETTEXTBKCOLOR, 0, 0)));
  }
  void set_text_background_color(const types::color& c) {
    send(owner, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(c.to_control()));
  }

  types::temporary_image_list get_image_list(types::list_image::type kind) const {
    return types::temporary_image_list(
        reinterpret_cast<HIMAGELIST>(send(owner, LVM_GETIMAGELIST, static_cast<WPARAM>(kind), 0)));
  }
  // Unless the list view has LVS_SHAREIMAGELISTS, it destroys its image lists when it is destroyed
  // itself, so that style decides who owns the handle passed here.
  void set_image_list(types::list_image::type kind, const types::temporary_image_list& images) {
    send(owner, LVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(images.handle()));
  }

  int get_item_count() const { return static_cast<int>(send(owner, LVM_GETITEMCOUNT, 0, 0)); }
  // In an ordinary list view this only reserves room for the items, and item_count reads as
  // before. In one with LVS_OWNERDATA it sets the number of items.
  void set_item_count(const int& count) {
    send(owner, LVM_SETITEMCOUNT, static_cast<WPARAM>(count), 0);
  }

  types::list_item get_item(int index) const {
    LVITEMA record{};
    bool answered = false;
    std::string text = detail::read_item_text([&](char* buffer, int size) -> const char* {
      // Filled afresh for each pass, because the control may have replaced pszText in the one
      // before. After the last pass the record still holds the image and indent that belong to the
      // text returned.
      record = LVITEMA{};
      record.mask = item_mask;
      record.iItem = index;
      record.pszText = buffer;
      record.cchTextMax = size;
      answered = send(owner, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record)) != 0;
      return answered ? record.pszText : nullptr;
    });
    types::list_item result;
    // A refused index gives a default list_item, not an exception.
    if (!answered) return result;
    result.state = static_cast<int>(record.state & record.stateMask);
    result.image = record.iImage;
    result.indent = record.iIndent;
    result.text = std::move(text);
    return result;
  }
  void set_item(int index, const types::list_item& value) {
    detail::sent_text text(value.text);
    LVITEMA record = item_record(index, value, text);
    send(owner, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&record));
  }

  types::point get_item_position(int index) const {
    // Zeroed first, so a refused index reads as the point 0, 0.
    POINT at{};
    send(owner, LVM_GETITEMPOSITION, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&at));
    types::point result;
    result.x = at.x;
    result.y = at.y;
    return result;
  }
  void set_item_position(int index, const types::point& p) {
    POINT at{p.x, p.y};
    // This message takes a pointer to a POINT with full 32-bit coordinates, where
    // LVM_SETITEMPOSITION packs both into 16 bits each.
    send(owner, LVM_SETITEMPOSITION32, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&at));
  }

  int get_column_width(int index) const {
    return static_cast<int>(send(owner, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(index), 0));
  }
  void set_column_width(int index, const int& width) {
    // The width travels in the low word, as MAKELPARAM(width, 0) would pack it: LVSCW_AUTOSIZE,
    // which is -1, goes out as 0xFFFF.
    send(owner, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), static_cast<LPARAM>(width & 0xFFFF));
  }

  int get_top_index() const { return static_cast<int>(send(owner, LVM_GETTOPINDEX, 0, 0)); }
  int get_selected_count() const {
    return static_cast<int>(send(owner, LVM_GETSELECTEDCOUNT, 0, 0));
  }

  // The first column index that LVM_GETCOLUMNA refuses.
  int get_column_count() const {
    // Asking for LVCF_FMT alone needs no text buffer. With three columns, indexes 0 to 2 are
    // answered and 3 is refused, so 3 is returned after four messages.
    for (int index = 0; index < counted_columns; ++index) {
      LVCOLUMNA probe{};
      probe.mask = LVCF_FMT;
      if (!send(owner, LVM_GETCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&probe)))
        return index;
    }
    // Reached only when all 1000 probes were answered.
    throw exception("could not get count ???");
  }

  // The control fills at most as many elements as it is given and refuses an array smaller
  // than its column count, so the array doubles until it is not filled up; the unfilled
  // tail keeps its -1 marks.
  std::vector<int> get_column_order() const {
    std::vector<int> order;
    int n = 16;
    for (;;) {
      // Every element is reset to -1, which cannot be a column index, so what the control did not
      // fill can be told apart. With 3 columns, elements 3 to 15 keep the mark and the first pass
      // suffices; exactly 16 columns leave no mark, so a pass with 32 follows.
      order.assign(static_cast<std::size_t>(n), -1);
      const bool answered =
          send(owner, LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(n),
               reinterpret_cast<LPARAM>(order.data())) != 0;
      // Doubled before the test, so 1024 elements are still tried: after the pass with 512, n is
      // 1024 and the loop goes on; after the next it is 2048 and the loop ends.
      n *= 2;
      if ((answered && order.back() == -1) || n > largest_order_array) break;
    }
    // Cuts at the first mark. If the control refused every size, the whole array is marks and the
    // result is empty.
    order.erase(std::find(order.begin(), order.end(), -1), order.end());
    return order;
  }
  // Each element is a column index, placed at its display position: {2, 0, 1} shows column 2
  // first.
  void set_column_order(const std::vector<int>& order) {
    send(owner, LVM_SETCOLUMNORDERARRAY, static_cast<WPARAM>(order.size()),
         reinterpret_cast<LPARAM>(order.data()));
  }

  wnd<window_top> get_header() const {
    return window_from_handle(reinterpret_cast<HWND>(send(owner, LVM_GETHEADER, 0, 0)));
  }

  // The mask leaves out the state image bits, so the check mark does not show up here;
  // get_item_checked reads it.
  types::list_item_state::type get_item_state(int index) const {
    return static_cast<types::list_item_state::type>(
        send(owner, LVM_GETITEMSTATE, static_cast<WPARAM>(index), state_bits));
  }
  void set_item_state(int index, const types::list_item_state::type& state) {
    change_item_state(owner, index, static_cast<UINT>(state), state_bits);
  }

  int get_selection() const {
    // The search starts before the first item, so of several selected items the lowest index is
    // returned, and -1 when none is selected.
    return static_cast<int>(send(owner, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  }
  // Index -1 reaches every item, so with nothing selected the clear applies to all of them.
  void set_selection(const int& index) {
    if (index < 0) {
      change_item_state(owner, get_selection(), 0, selected_and_focused);
      return;
    }
    // This adds to the selection: in a list view that allows several selected items, the others
    // stay selected.
    change_item_state(owner, index, selected_and_focused, selected_and_focused);
    // FALSE asks for the item to be entirely visible, so a partly shown one is scrolled into view
    // too.
    send(owner, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
  }

  types::list_style::type get_extended_style() const {
    return static_cast<types::list_style::type>(send(owner, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  }
  void set_extended_style(const types::list_style::type& style) {
    // The full mask makes this a replacement: extended styles missing from the value are switched
    // off. To add one, combine it with the value read from get_extended_style.
    send(owner, LVM_SETEXTENDEDLISTVIEWSTYLE, 0xFFFFFFFF, static_cast<LPARAM>(style));
  }

  bool get_item_checked(int index) const {
    // The state image index sits in bits 12 to 15: unchecked reads 0x1000, checked 0x2000, and an
    // item without a check box 0. Only index 2 and above pass the comparison.
    return send(owner, LVM_GETITEMSTATE, static_cast<WPARAM>(index), state_image_bits) > 0x1FFF;
  }
  void set_item_checked(int index, const bool& checked) {
    // Gives 0x2000 for checked and 0x1000 for unchecked. Index 0 is not used, since it would take
    // the check box image away instead of clearing it.
    change_item_state(owner, index, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), state_image_bits);
  }

  types::list_view::type get_view() const {
    // The low two style bits hold the view: LVS_ICON 0, LVS_REPORT 1, LVS_SMALLICON 2, LVS_LIST 3.
    return static_cast<types::list_view::type>(owner->style.get() & 0x3);
  }
  void set_view(const types::list_view::type& view) {
    const std::uint64_t style = owner->style.get();
    // Swaps the two view bits and keeps the others: 0x50000001 with view 3 becomes 0x50000003. The
    // complement is taken in 64 bits so that the upper half of the style is not cleared.
    owner->style = (style & ~std::uint64_t{0x3}) | (static_cast<std::uint64_t>(view) & 0x3);
  }

  types::list_column get_column(int index) const {
    LVCOLUMNA record{};
    bool answered = false;
    std::string text = detail::read_item_text([&](char* buffer, int size) -> const char* {
      // Reset on each pass for the same reason as in get_item; the width, order and other fields
      // come from the last pass.
      record = LVCOLUMNA{};
      record.mask = column_mask;
      record.pszText = buffer;
      record.cchTextMax = size;
      answered = send(owner, LVM_GETCOLUMNA, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&record)) != 0;
      return answered ? record.pszText : nullptr;
    });
    types::list_column result;
    if (!answered) return result;
    result.width = record.cx;
    result.sub_item = record.iSubItem;
    result.image = record.iImage;
    result.order = record.iOrder;
    result.text = std::move(text);
    return result;
  }
  // Width, image, subitem and order are all in the mask, so this writes more than the text and can
  // move the column. To change one field, read the column first, alter that field and write the
  // whole value back.
  void set_column(int index, const types::list_column& value) {
    detail::sent_text text(value.text);
    LVCOLUMNA record = column_record(value, text);
    send(owner, LVM_SETCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&record));
  }

  std::intptr_t get_item_data(int index) const {
    LVITEMA record{};
    record.mask = LVIF_PARAM;
    record.iItem = index;
    if (!send(owner, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record))) return 0;
    return static_cast<std::intptr_t>(record.lParam);
  }
  void set_item_data(int index, const std::intptr_t& data) {
    LVITEMA record{};
    record.mask = LVIF_PARAM;
    record.iItem = index;
    record.lParam = static_cast<LPARAM>(data);
    send(owner, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&record));
  }

  std::string get_cell_text(types::list_cell cell) const {
    return read_cell_text(owner, cell.row, cell.column);
  }
  void set_cell_text(types::list_cell cell, const std::string& text) {
    write_cell_text(owner, cell.row, cell.column, text);
  }

  list* owner;
};

list::list() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* i = impl_ptr.get();
  bind_property(background_color, i, &impl::get_background_color, &impl::set_background_color);
  bind_property(text_color, i, &impl::get_text_color, &impl::set_text_color);
  bind_property(text_background_color, i, &impl::get_text_background_color,
                &impl::set_text_background_color);
  bind_property(image_list, i, &impl::get_image_list, &impl::set_image_list);
  bind_property(item_count, i, &impl::get_item_count, &impl::set_item_count);
  bind_property(item, i, &impl::get_item, &impl::set_item);
  bind_property(item_position, i, &impl::get_item_position, &impl::set_item_position);
  bind_property(column_width, i, &impl::get_column_width, &impl::set_column_width);
  bind_getter(top_index, i, &impl::get_top_index);
  bind_getter(selected_count, i, &impl::get_selected_count);
  bind_getter(column_count, i, &impl::get_column_count);
  bind_property(column_order, i, &impl::get_column_order, &impl::set_column_order);
  bind_getter(header, i, &impl::get_header);
  bind_property(item_state, i, &impl::get_item_state, &impl::set_item_state);
  bind_property(selection, i, &impl::get_selection, &impl::set_selection);
  bind_property(extended_style, i, &impl::get_extended_style, &impl::set_extended_style);
  bind_property(item_checked, i, &impl::get_item_checked, &impl::set_item_checked);
  bind_property(view, i, &impl::get_view, &impl::set_view);
  bind_property(column, i, &impl::get_column, &impl::set_column);
  bind_property(item_data, i, &impl::get_item_data, &impl::set_item_data);
  bind_property(cell_text, i, &impl::get_cell_text, &impl::set_cell_text);
}

list::~list() = default;

int list::add_row(const std::vector<std::string>& texts, std::intptr_t data) {
  const std::string first = texts.empty() ? std::string() : texts.front();
  detail::sent_text sent(first);
  LVITEMA record{};
  record.mask = LVIF_TEXT | LVIF_PARAM;
  record.iItem = item_count;
  record.pszText = sent.data();
  record.cchTextMax = sent.length();
  record.lParam = static_cast<LPARAM>(data);
  const int row = static_cast<int>(send(this, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&record)));
  if (row < 0) return -1;
  for (std::size_t column = 1; column < texts.size(); ++column)
    write_cell_text(this, row, static_cast<int>(column), texts[column]);
  return row;
}

void list::remove(int row) { send(this, LVM_DELETEITEM, static_cast<WPARAM>(row), 0); }
void list::clear() { send(this, LVM_DELETEALLITEMS, 0, 0); }

// The rows' own lParam values are put aside while the sort numbers them, and given back to
// the rows they belong to afterwards.
void list::sort_by_column(int column, bool ascending) {
  const int rows = item_count;
  if (rows < 2) return;
  sort_keys keys;
  keys.ascending = ascending;
  std::vector<std::intptr_t> data(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    keys.texts.push_back(read_cell_text(this, row, column));
    data[static_cast<std::size_t>(row)] = item_data.get(row);
    item_data.set(row, row);
  }
  send(this, LVM_SORTITEMS, reinterpret_cast<WPARAM>(&keys), reinterpret_cast<LPARAM>(&compare_rows));
  for (int row = 0; row < rows; ++row) {
    const std::intptr_t before = item_data.get(row);
    if (before >= 0 && before < rows) item_data.set(row, data[static_cast<std::size_t>(before)]);
  }
}

int list::find_data(std::intptr_t data) const {
  LVFINDINFOA find{};
  find.flags = LVFI_PARAM;
  find.lParam = static_cast<LPARAM>(data);
  return static_cast<int>(send(const_cast<list*>(this), LVM_FINDITEMA, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(&find)));
}

}  // namespace ctrl

namespace types {

// After the last column.
void list_column::add_to(ctrl::list& list) const {
  // The count is the first free index: with columns 0 to 2 it is 3. Reading it probes the control
  // column by column, and an exception from get_column_count leaves this function before anything
  // is inserted.
  const int index = list.column_count;
  detail::sent_text sent(text);
  LVCOLUMNA record = ctrl::column_record(*this, sent);
  ctrl::send_control_message(&list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index),
                             reinterpret_cast<LPARAM>(&record));
}

// At the top.
void list_item::add_to(ctrl::list& list) const {
  detail::sent_text sent(text);
  // Index 0 pushes the existing items down by one, so adding A and then B lists B first, and item
  // indexes held from before no longer fit. A list view with a sorting style places the item by
  // its text instead.
  LVITEMA record = ctrl::item_record(0, *this, sent);
  ctrl::send_control_message(&list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&record));
}

}  // namespace types
}  // namespace orvo

namespace orvo {
namespace ctrl {

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void list::link_class() {}

namespace {

// The list's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<list>();
  b.notifications<he::list::ev::item_changing>(k, {-100});     // LVN_ITEMCHANGING
  b.notifications<he::list::ev::item_changed>(k, {-101});      // LVN_ITEMCHANGED
  b.notifications<he::list::ev::column_click>(k, {-108});      // LVN_COLUMNCLICK
  b.notifications<he::list::ev::drag>(k, {-109, -111});        // LVN_BEGINDRAG, LVN_BEGINRDRAG
  b.notifications<he::list::ev::state_changed>(k, {-115});     // LVN_ODSTATECHANGED
  b.notifications<he::list::ev::hot_track>(k, {-121});         // LVN_HOTTRACK
  b.notifications<he::list::ev::focus>(k, {nm_setfocus, nm_killfocus});
  b.notifications<he::list::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  b.bind<list, &he::list::on_item_changing>(k);
  b.bind<list, &he::list::on_item_changed>(k);
  b.bind<list, &he::list::on_column_click>(k);
  b.bind<list, &he::list::on_drag>(k);
  b.bind<list, &he::list::on_state_changed>(k);
  b.bind<list, &he::list::on_hot_track>(k);
  b.bind<list, &he::list::on_click>(k);
  b.bind<list, &he::list::on_focus>(k);
}

const orvo::detail::control_registration registration({"syslistview32", nullptr, &orvo::detail::make_control<list>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::list::link_class() { ctrl::list::link_class(); }
}  // namespace orvo
