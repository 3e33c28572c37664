#include "orvo/controls/tree.hpp"

#include "orvo/controls/control_kind.hpp"

#include "orvo/controls/item_text.hpp"

namespace orvo {
namespace ctrl {

namespace {

using types::tree_item_handle;

constexpr UINT item_mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;

LRESULT send(const tree* control, UINT message, WPARAM wparam, LPARAM lparam) {
  return send_control_message(const_cast<tree*>(control), message, wparam, lparam);
}

HTREEITEM item_of(tree_item_handle item) { return static_cast<HTREEITEM>(item); }

tree_item_handle next_item(const tree* control, UINT relation, tree_item_handle item) {
  return reinterpret_cast<tree_item_handle>(
      send(control, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item_of(item))));
}

// A tree view answers -1 (not CLR_NONE) for "the system colour", and takes -1 for it.
types::color tree_color(LRESULT answer) {
  if (static_cast<std::uint32_t>(answer) == 0xFFFFFFFFu) return types::color::none;
  return types::color::from_control(static_cast<std::uint32_t>(answer));
}
LPARAM tree_color_value(const types::color& c) {
  if (c.to_control() == types::color::none.to_control()) return static_cast<LPARAM>(-1);
  return static_cast<LPARAM>(c.to_control());
}

void set_state(tree* control, tree_item_handle item, UINT state, UINT mask) {
  TVITEMA record{};
  record.mask = TVIF_STATE;
  record.hItem = item_of(item);
  record.state = state;
  record.stateMask = mask;
  send(control, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&record));
}

UINT get_state(const tree* control, tree_item_handle item, UINT mask) {
  return static_cast<UINT>(send(control, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item_of(item)), mask));
}

}  // namespace

struct tree::impl {
  explicit impl(tree* o) : owner(o) {}

  int get_count() const { return static_cast<int>(send(owner, TVM_GETCOUNT, 0, 0)); }
  int get_indent() const { return static_cast<int>(send(owner, TVM_GETINDENT, 0, 0)); }
  void set_indent(const int& indent) { send(owner, TVM_SETINDENT, static_cast<WPARAM>(indent), 0); }

  types::temporary_image_list get_image_list() const {
    return types::temporary_image_list(reinterpret_cast<HIMAGELIST>(send(owner, TVM_GETIMAGELIST, TVSIL_NORMAL, 0)));
  }
  void set_image_list(const types::temporary_image_list& images) {
    send(owner, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images.handle()));
  }

  types::tree_item get_item(tree_item_handle item) const {
    TVITEMA record{};
    bool answered = false;
    std::string text = detail::read_item_text([&](char* buffer, int size) -> const char* {
      record = TVITEMA{};
      record.mask = item_mask;
      record.hItem = item_of(item);
      record.pszText = buffer;
      record.cchTextMax = size;
      answered = send(owner, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record)) != 0;
      return answered ? record.pszText : nullptr;
    });
    types::tree_item result;
    if (!answered) return result;
    result.text = std::move(text);
    result.image = record.iImage;
    result.selected_image = record.iSelectedImage;
    result.has_children = record.cChildren != 0;
    return result;
  }
  void set_item(tree_item_handle item, const types::tree_item& value) {
    detail::sent_text text(value.text);
    TVITEMA record{};
    record.mask = item_mask;
    record.hItem = item_of(item);
    record.pszText = text.data();
    record.iImage = value.image;
    record.iSelectedImage = value.selected_image;
    record.cChildren = value.has_children ? 1 : 0;
    send(owner, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&record));
  }

  types::tree_state get_item_state(tree_item_handle item) const {
    const UINT state = get_state(owner, item, 0xFF);
    types::tree_state result;
    result.selected = (state & TVIS_SELECTED) != 0;
    result.cut = (state & TVIS_CUT) != 0;
    result.drop_highlighted = (state & TVIS_DROPHILITED) != 0;
    result.bold = (state & TVIS_BOLD) != 0;
    result.expanded = (state & TVIS_EXPANDED) != 0;
    return result;
  }
  void set_item_state(tree_item_handle item, const types::tree_state& value) {
    UINT state = 0;
    if (value.selected) state |= TVIS_SELECTED;
    if (value.cut) state |= TVIS_CUT;
    if (value.drop_highlighted) state |= TVIS_DROPHILITED;
    if (value.bold) state |= TVIS_BOLD;
    if (value.expanded) state |= TVIS_EXPANDED;
    set_state(owner, item, state, TVIS_SELECTED | TVIS_CUT | TVIS_DROPHILITED | TVIS_BOLD | TVIS_EXPANDED);
  }

  int get_visible_count() const { return static_cast<int>(send(owner, TVM_GETVISIBLECOUNT, 0, 0)); }

  bool get_expanded(tree_item_handle item) const { return (get_state(owner, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }
  void set_expanded(tree_item_handle item, const bool& expanded) {
    send(owner, TVM_EXPAND, expanded ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item_of(item)));
  }

  types::tree_check_state::type get_check_state(tree_item_handle item) const {
    return static_cast<types::tree_check_state::type>((get_state(owner, item, TVIS_STATEIMAGEMASK) >> 12) & 0xF);
  }
  void set_check_state(tree_item_handle item, const types::tree_check_state::type& check) {
    set_state(owner, item, INDEXTOSTATEIMAGEMASK(static_cast<UINT>(check)), TVIS_STATEIMAGEMASK);
  }

  types::color get_background_color() const { return tree_color(send(owner, TVM_GETBKCOLOR, 0, 0)); }
  void set_background_color(const types::color& c) { send(owner, TVM_SETBKCOLOR, 0, tree_color_value(c)); }
  types::color get_text_color() const { return tree_color(send(owner, TVM_GETTEXTCOLOR, 0, 0)); }
  void set_text_color(const types::color& c) { send(owner, TVM_SETTEXTCOLOR, 0, tree_color_value(c)); }
  types::color get_line_color() const { return tree_color(send(owner, TVM_GETLINECOLOR, 0, 0)); }
  void set_line_color(const types::color& c) { send(owner, TVM_SETLINECOLOR, 0, tree_color_value(c)); }
  types::color get_insert_mark_color() const { return tree_color(send(owner, TVM_GETINSERTMARKCOLOR, 0, 0)); }
  void set_insert_mark_color(const types::color& c) {
    send(owner, TVM_SETINSERTMARKCOLOR, 0, tree_color_value(c));
  }

  int get_item_height() const { return static_cast<int>(send(owner, TVM_GETITEMHEIGHT, 0, 0)); }
  void set_item_height(const int& height) { send(owner, TVM_SETITEMHEIGHT, static_cast<WPARAM>(height), 0); }
  int get_scroll_time() const { return static_cast<int>(send(owner, TVM_GETSCROLLTIME, 0, 0)); }
  void set_scroll_time(const int& time) { send(owner, TVM_SETSCROLLTIME, static_cast<WPARAM>(time), 0); }

  tree_item_handle get_root() const { return next_item(owner, TVGN_ROOT, nullptr); }
  tree_item_handle get_selection() const { return next_item(owner, TVGN_CARET, nullptr); }
  void set_selection(const tree_item_handle& item) { select(TVGN_CARET, item); }
  tree_item_handle get_first_visible() const { return next_item(owner, TVGN_FIRSTVISIBLE, nullptr); }
  void set_first_visible(const tree_item_handle& item) { select(TVGN_FIRSTVISIBLE, item); }
  tree_item_handle get_drop_highlight() const { return next_item(owner, TVGN_DROPHILITE, nullptr); }
  void set_drop_highlight(const tree_item_handle& item) { select(TVGN_DROPHILITE, item); }
  void select(UINT how, tree_item_handle item) {
    send(owner, TVM_SELECTITEM, how, reinterpret_cast<LPARAM>(item_of(item)));
  }

  std::intptr_t get_item_data(tree_item_handle item) const {
    if (item == nullptr) return 0;
    TVITEMA record{};
    record.mask = TVIF_PARAM;
    record.hItem = item_of(item);
    if (!send(owner, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record))) return 0;
    return static_cast<std::intptr_t>(record.lParam);
  }
  void set_item_data(tree_item_handle item, const std::intptr_t& data) {
    if (item == nullptr) return;
    TVITEMA record{};
    record.mask = TVIF_PARAM;
    record.hItem = item_of(item);
    record.lParam = static_cast<LPARAM>(data);
    send(owner, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&record));
  }

  tree* owner;
};

tree::tree() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_getter(count, p, &impl::get_count);
  bind_property(indent, p, &impl::get_indent, &impl::set_indent);
  bind_property(image_list, p, &impl::get_image_list, &impl::set_image_list);
  bind_property(item, p, &impl::get_item, &impl::set_item);
  bind_property(item_state, p, &impl::get_item_state, &impl::set_item_state);
  bind_getter(visible_count, p, &impl::get_visible_count);
  bind_property(expanded, p, &impl::get_expanded, &impl::set_expanded);
  bind_property(check_state, p, &impl::get_check_state, &impl::set_check_state);
  bind_property(background_color, p, &impl::get_background_color, &impl::set_background_color);
  bind_property(text_color, p, &impl::get_text_color, &impl::set_text_color);
  bind_property(line_color, p, &impl::get_line_color, &impl::set_line_color);
  bind_property(insert_mark_color, p, &impl::get_insert_mark_color, &impl::set_insert_mark_color);
  bind_property(item_height, p, &impl::get_item_height, &impl::set_item_height);
  bind_property(scroll_time, p, &impl::get_scroll_time, &impl::set_scroll_time);
  bind_getter(root, p, &impl::get_root);
  bind_property(selection, p, &impl::get_selection, &impl::set_selection);
  bind_property(first_visible, p, &impl::get_first_visible, &impl::set_first_visible);
  bind_property(drop_highlight, p, &impl::get_drop_highlight, &impl::set_drop_highlight);
  bind_property(item_data, p, &impl::get_item_data, &impl::set_item_data);
}

tree::~tree() = default;

tree_item_handle tree::insert(tree_item_handle parent, const std::string& text, std::intptr_t data) {
  detail::sent_text sent(text);
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent == nullptr ? TVI_ROOT : item_of(parent);
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  insert.item.pszText = sent.data();
  insert.item.lParam = static_cast<LPARAM>(data);
  return reinterpret_cast<tree_item_handle>(send(this, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void tree::remove(tree_item_handle item) {
  if (item != nullptr) send(this, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item_of(item)));
}
void tree::clear() { send(this, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)); }

tree_item_handle tree::parent_of(tree_item_handle item) const { return next_item(this, TVGN_PARENT, item); }
tree_item_handle tree::first_child(tree_item_handle item) const { return next_item(this, TVGN_CHILD, item); }
tree_item_handle tree::next_sibling(tree_item_handle item) const { return next_item(this, TVGN_NEXT, item); }

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void tree::link_class() {}

namespace {

// The tree's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<tree>();
  b.notifications<he::tree::ev::single_expand>(k, {-415});   // TVN_SINGLEEXPAND
  b.notifications<he::tree::ev::sel_changing>(k, {-401});    // TVN_SELCHANGINGA
  b.notifications<he::tree::ev::sel_changed>(k, {-402});     // TVN_SELCHANGEDA
  b.notifications<he::tree::ev::item_expanding>(k, {-405});  // TVN_ITEMEXPANDINGA
  b.notifications<he::tree::ev::item_expanded>(k, {-406});   // TVN_ITEMEXPANDEDA
  b.notifications<he::tree::ev::focus>(k, {nm_setfocus, nm_killfocus});
  b.notifications<he::tree::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  b.bind<tree, &he::tree::on_single_expand>(k);
  b.bind<tree, &he::tree::on_sel_changing>(k);
  b.bind<tree, &he::tree::on_sel_changed>(k);
  b.bind<tree, &he::tree::on_item_expanding>(k);
  b.bind<tree, &he::tree::on_item_expanded>(k);
  b.bind<tree, &he::tree::on_click>(k);
  b.bind<tree, &he::tree::on_focus>(k);
}

const orvo::detail::control_registration registration({"systreeview32", nullptr, &orvo::detail::make_control<tree>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::tree::link_class() { ctrl::tree::link_class(); }
}  // namespace orvo
