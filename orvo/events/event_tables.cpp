// The message-to-event tables: for every window kind, which event each window message and
// each WM_COMMAND / WM_NOTIFY notification code becomes, and the default handler of every
// event. Written as data, kind by kind; build_event_tables merges them into the registry.
#include <atomic>
#include <initializer_list>
#include <mutex>

#include "orvo/controls/all_controls.hpp"
#include "orvo/events/event_registry.hpp"
#include "orvo/events/registered_messages.hpp"

namespace orvo {

namespace {

using kinds_map = std::map<std::shared_ptr<detail::window_id::info_base>, kind_entry, detail::window_id::kind_order>;
using bindings_map = std::map<std::type_index, std::shared_ptr<detail::call_event_handler_base>>;

// Both maps are filled privately, without the lock, and reach the registry only through the merge
// in build_event_tables. The kind_entry references handed out stay valid while further kinds are
// added, because std::map does not move its elements.
struct table_builder {
  kinds_map kinds;
  bindings_map bindings;

  // Finds or adds the entry of C. Each call makes a new info<C>, but kind_order compares the class
  // and not the pointer, so a second call for the same C returns the first entry and drops the new
  // key. This lets the table and binding functions fill one entry in two passes.
  template <class C>
  kind_entry& kind() {
    std::shared_ptr<detail::window_id::info_base> id = std::make_shared<detail::window_id::info<C>>();
    return kinds[id];
  }

  // Each id gets its own creator of E. A later line with the same id in the same kind replaces the
  // earlier one.
  template <class E>
  static void messages(kind_entry& k, std::initializer_list<int> ids) {
    for (int id : ids) k.message_events[id] = std::make_shared<detail::create_event<E>>();
  }
  // The codes must be the signed numbers notification_code returns. A WM_NOTIFY code of
  // 0xFFFFFFFE, for example, is cast to -2 and so finds the key nm_click.
  template <class E>
  static void notifications(kind_entry& k, std::initializer_list<int> codes) {
    for (int code : codes) k.notification_events[code] = std::make_shared<detail::create_event<E>>();
  }

  // The binding of E (its list lives in the C object) and the default handler H::on_<event>.
  template <class C, class H, class E>
  void bind(kind_entry& k, void (H::*default_handler)(const E&)) {
    // The key is the exact type: dispatch_event looks up the typeid of the event object, so a
    // class derived from E needs a binding of its own. If E is bound twice, emplace keeps the
    // first.
    bindings.emplace(std::type_index(typeid(E)), std::make_shared<detail::call_event_handler<C, E>>());
    // Appended without a check for duplicates: binding the same handler twice would make it run
    // twice per event.
    k.default_handlers.push_back(std::make_shared<detail::add_default_event_handler<H, E>>(default_handler));
  }
};

// Only this kind fills message_events; the control kinds fill only notification_events.
// info<window_top> matches any live window object, so a WM_SIZE received by a control object also
// finds its event here, and the order of window_top among the control kinds cannot change the
// result.
void window_top_tables(table_builder& b) {
  using W = handle_events::window_top;
  kind_entry& k = b.kind<window_top>();
  b.messages<W::ev::move>(k, {WM_MOVE});
  b.messages<W::ev::size>(k, {WM_SIZE});
  // Messages that share one event can still be told apart, because make_event stores the number in
  // msg.
  b.messages<W::ev::activate>(k, {WM_ACTIVATE, WM_ACTIVATEAPP, WM_CHILDACTIVATE});
  b.messages<W::ev::enable>(k, {WM_ENABLE});
  b.messages<W::ev::set_redraw>(k, {WM_SETREDRAW});
  b.messages<W::ev::close>(k, {WM_CLOSE});
  b.messages<W::ev::quit>(k, {WM_QUIT});
  b.messages<W::ev::show>(k, {WM_SHOWWINDOW});
  b.messages<W::ev::set_cursor>(k, {WM_SETCURSOR});
  b.messages<W::ev::help>(k, {WM_HELP});
  b.messages<W::ev::timer>(k, {WM_TIMER});
  // A scroll message sent by a scroll bar control is still an event of the window that receives
  // it: make_event looks for a child only for WM_COMMAND and WM_NOTIFY.
  b.messages<W::ev::horiz_scroll>(k, {WM_HSCROLL});
  b.messages<W::ev::vert_scroll>(k, {WM_VSCROLL});
  b.messages<W::ev::enter_idle>(k, {WM_ENTERIDLE});
  // WM_MOVING arrives while the user drags and can still change the rectangle lParam points to;
  // WM_MOVE reports the move afterwards. Sizing and size differ in the same way.
  b.messages<W::ev::moving>(k, {WM_MOVING});
  b.messages<W::ev::sizing>(k, {WM_SIZING});
  // The to_paint_event transform turns msg into an enumeration value: WM_PRINT gives 1, WM_NCPAINT
  // gives 4 and WM_PAINT takes the default, 0. A message added here without a case there would
  // also read as 0.
  b.messages<W::ev::paint>(k, {WM_PAINT, WM_SYNCPAINT, WM_PRINT, WM_PRINTCLIENT, WM_NCPAINT});
  b.messages<W::ev::erase_bg>(k, {WM_ERASEBKGND});
  b.messages<W::ev::key_press>(k, {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP});
  b.messages<W::ev::char_>(k, {WM_CHAR, WM_DEADCHAR, WM_SYSCHAR, WM_SYSDEADCHAR});
  // The client message carries client coordinates in lParam, the WM_NC one screen coordinates, so
  // code that reads lparam must look at msg first. The same holds for the clicks below.
  b.messages<W::ev::mouse_move>(k, {WM_MOUSEMOVE, WM_NCMOUSEMOVE});
  b.messages<W::ev::mouse_click>(
      k, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
          WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_XBUTTONDOWN, WM_XBUTTONUP,
          WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, WM_NCXBUTTONDOWN, WM_NCXBUTTONUP});
  // Where the window class asks for double clicks, the second press arrives as a DBLCLK message in
  // place of a DOWN. Down, up, double click, up therefore raises mouse_click twice,
  // mouse_double_click once, then mouse_click again.
  b.messages<W::ev::mouse_double_click>(k, {WM_LBUTTONDBLCLK, WM_NCLBUTTONDBLCLK, WM_RBUTTONDBLCLK,
                                            WM_NCRBUTTONDBLCLK, WM_MBUTTONDBLCLK, WM_XBUTTONDBLCLK,
                                            WM_NCMBUTTONDBLCLK, WM_NCXBUTTONDBLCLK});
  b.messages<W::ev::set_focus>(k, {WM_SETFOCUS});
  b.messages<W::ev::kill_focus>(k, {WM_KILLFOCUS});
  // Keyed by menu_message as it stands when the tables are built: before the registered
  // messages are obtained, so 0 (WM_NULL).
  b.messages<W::ev::menu>(k, {static_cast<int>(menu_message)});
}

// Adds to the entry window_top_tables made. The order of these lines does not choose the lists:
// each handler goes to the list at its event's list_position.
void window_top_bindings(table_builder& b) {
  using W = handle_events::window_top;
  kind_entry& k = b.kind<window_top>();
  // C is given, while H and E are deduced from the member pointer, so a handler cannot be paired
  // with the wrong event type.
  b.bind<window_top>(k, &W::on_move);
  b.bind<window_top>(k, &W::on_size);
  b.bind<window_top>(k, &W::on_activate);
  b.bind<window_top>(k, &W::on_enable);
  b.bind<window_top>(k, &W::on_set_redraw);
  b.bind<window_top>(k, &W::on_close);
  b.bind<window_top>(k, &W::on_quit);
  b.bind<window_top>(k, &W::on_show);
  b.bind<window_top>(k, &W::on_set_cursor);
  b.bind<window_top>(k, &W::on_help);
  b.bind<window_top>(k, &W::on_timer);
  b.bind<window_top>(k, &W::on_horiz_scroll);
  b.bind<window_top>(k, &W::on_vert_scroll);
  b.bind<window_top>(k, &W::on_enter_idle);
  b.bind<window_top>(k, &W::on_sizing);
  b.bind<window_top>(k, &W::on_moving);
  b.bind<window_top>(k, &W::on_paint);
  b.bind<window_top>(k, &W::on_erase_bg);
  b.bind<window_top>(k, &W::on_key_press);
  b.bind<window_top>(k, &W::on_char_);
  b.bind<window_top>(k, &W::on_set_focus);
  b.bind<window_top>(k, &W::on_kill_focus);
  b.bind<window_top>(k, &W::on_mouse_move);
  b.bind<window_top>(k, &W::on_mouse_click);
  b.bind<window_top>(k, &W::on_mouse_double_click);
}

// The common WM_NOTIFY codes, as the signed numbers the tables are keyed by.
constexpr int nm_click = -2, nm_dblclk = -3, nm_rclick = -5, nm_rdblclk = -6, nm_setfocus = -7, nm_killfocus = -8;

// Notification codes of the control kinds (WM_COMMAND codes are 0..65535, WM_NOTIFY codes
// negative).
void control_tables(table_builder& b) {
  namespace he = handle_events;
  {
    // These codes come in the high word of WM_COMMAND. A wParam of 0x00010005 names child 5 with
    // code 1, which makes a start event.
    kind_entry& k = b.kind<ctrl::animate_ctrl>();
    b.notifications<he::animate_ctrl::ev::start>(k, {1});  // ACN_START
    b.notifications<he::animate_ctrl::ev::stop>(k, {2});   // ACN_STOP
  }
  {
    kind_entry& k = b.kind<ctrl::button>();
    // BN_CLICKED is 0, which is also what notification_code gives for a WM_NOTIFY without its
    // structure. That message has no target, so no kind matches it and it cannot turn into a
    // click.
    b.notifications<he::button::ev::clicked>(k, {BN_CLICKED});
    b.notifications<he::button::ev::focus>(k, {BN_SETFOCUS, BN_KILLFOCUS});
  }
  // Creates an entry with empty tables. make_event finds no code in it and goes on to the next
  // matching kind, so it hides nothing.
  b.kind<ctrl::check_box>();
  {
    // Codes need to be unique only within a kind. The number 1 is CBN_SELCHANGE here,
    // LBN_SELCHANGE for a list box and ACN_START for an animation; the match on the target's class
    // keeps them apart.
    kind_entry& k = b.kind<ctrl::combo_box>();
    b.notifications<he::combo_box::ev::sel_change>(k, {CBN_SELCHANGE});
    b.notifications<he::combo_box::ev::focus>(k, {CBN_SETFOCUS, CBN_KILLFOCUS});
    b.notifications<he::combo_box::ev::edit_change>(k, {CBN_EDITCHANGE});
    b.notifications<he::combo_box::ev::edit_update>(k, {CBN_EDITUPDATE});
    b.notifications<he::combo_box::ev::drop_down>(k, {CBN_DROPDOWN, CBN_CLOSEUP});
  }
  {
    kind_entry& k = b.kind<ctrl::date_time>();
    b.notifications<he::date_time::ev::sel_change>(k, {-759});          // DTN_DATETIMECHANGE
    b.notifications<he::date_time::ev::drop_down>(k, {-754, -753});     // DTN_DROPDOWN, DTN_CLOSEUP
    b.notifications<he::date_time::ev::focus>(k, {nm_setfocus, nm_killfocus});
  }
  {
    // The edit codes start at 0x100. A wParam of 0x03000007 gives 0x300, EN_CHANGE, from child 7.
    kind_entry& k = b.kind<ctrl::edit>();
    b.notifications<he::edit::ev::focus>(k, {EN_SETFOCUS, EN_KILLFOCUS});
    b.notifications<he::edit::ev::change>(k, {EN_CHANGE});
    b.notifications<he::edit::ev::update>(k, {EN_UPDATE});
    b.notifications<he::edit::ev::max_text>(k, {EN_MAXTEXT});
  }
  b.kind<ctrl::group_box>();
  b.kind<ctrl::label>();
  {
    kind_entry& k = b.kind<ctrl::list>();
    // LVN_ITEMCHANGING is sent before the change and a non-zero result refuses it. LVN_ITEMCHANGED
    // follows the change, too late to refuse, so the two need separate events.
    b.notifications<he::list::ev::item_changing>(k, {-100});     // LVN_ITEMCHANGING
    b.notifications<he::list::ev::item_changed>(k, {-101});      // LVN_ITEMCHANGED
    b.notifications<he::list::ev::column_click>(k, {-108});      // LVN_COLUMNCLICK
    b.notifications<he::list::ev::drag>(k, {-109, -111});        // LVN_BEGINDRAG, LVN_BEGINRDRAG
    b.notifications<he::list::ev::state_changed>(k, {-115});     // LVN_ODSTATECHANGED
    b.notifications<he::list::ev::hot_track>(k, {-121});         // LVN_HOTTRACK
    b.notifications<he::list::ev::focus>(k, {nm_setfocus, nm_killfocus});
    // One event covers single and double clicks of both buttons; the NMHDR code at lparam says
    // which one happened.
    b.notifications<he::list::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  }
  {
    kind_entry& k = b.kind<ctrl::list_box>();
    b.notifications<he::list_box::ev::sel_change>(k, {LBN_SELCHANGE});
    b.notifications<he::list_box::ev::sel_cancel>(k, {LBN_SELCANCEL});
    b.notifications<he::list_box::ev::focus>(k, {LBN_SETFOCUS, LBN_KILLFOCUS});
  }
  {
    kind_entry& k = b.kind<ctrl::list_header>();
    // The start and the end of a drag share one event, told apart by the NMHDR code.
    b.notifications<he::list_header::ev::drag>(k, {-310, -311});            // HDN_BEGINDRAG, HDN_ENDDRAG
    b.notifications<he::list_header::ev::item_changing>(k, {-300});         // HDN_ITEMCHANGINGA
    b.notifications<he::list_header::ev::item_changed>(k, {-301});          // HDN_ITEMCHANGEDA
    b.notifications<he::list_header::ev::item_click>(k, {-302, -303});      // HDN_ITEMCLICKA, HDN_ITEMDBLCLICKA
    b.notifications<he::list_header::ev::divider_dbl_click>(k, {-305});     // HDN_DIVIDERDBLCLICKA
    b.notifications<he::list_header::ev::right_click>(k, {nm_rclick});
  }
  {
    kind_entry& k = b.kind<ctrl::month_cal>();
    b.notifications<he::month_cal::ev::sel_change>(k, {-749});  // MCN_SELCHANGE
  }
  b.kind<ctrl::multi_edit>();
  b.kind<ctrl::progress_bar>();
  b.kind<ctrl::radio_button>();
  b.kind<ctrl::rebar>();
  b.kind<ctrl::scroll_bar>();
  b.kind<ctrl::slider>();
  {
    kind_entry& k = b.kind<ctrl::spin_button>();
    // Sent before the position changes, so a non-zero result can still stop the step.
    b.notifications<he::spin_button::ev::sel_change>(k, {-722});  // UDN_DELTAPOS
  }
  {
    kind_entry& k = b.kind<ctrl::status_bar>();
    b.notifications<he::status_bar::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  }
  {
    kind_entry& k = b.kind<ctrl::tab>();
    b.notifications<he::tab::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
    b.notifications<he::tab::ev::focus_change>(k, {-554});  // TCN_FOCUSCHANGE
    b.notifications<he::tab::ev::sel_change>(k, {-551});    // TCN_SELCHANGE
    // As with the list, the changing code can be refused by a non-zero result and the change code
    // cannot.
    b.notifications<he::tab::ev::sel_changing>(k, {-552});  // TCN_SELCHANGING
  }
  b.kind<ctrl::toolbar>();
  b.kind<ctrl::tooltip>();
  {
    kind_entry& k = b.kind<ctrl::tree>();
    b.notifications<he::tree::ev::single_expand>(k, {-415});   // TVN_SINGLEEXPAND
    b.notifications<he::tree::ev::sel_changing>(k, {-401});    // TVN_SELCHANGINGA
    b.notifications<he::tree::ev::sel_changed>(k, {-402});     // TVN_SELCHANGEDA
    b.notifications<he::tree::ev::item_expanding>(k, {-405});  // TVN_ITEMEXPANDINGA
    b.notifications<he::tree::ev::item_expanded>(k, {-406});   // TVN_ITEMEXPANDEDA
    b.notifications<he::tree::ev::focus>(k, {nm_setfocus, nm_killfocus});
    b.notifications<he::tree::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  }
}

// Bindings and default handlers of the control events, in the order of their positions.
void control_bindings(table_builder& b) {
  namespace he = handle_events;
  using namespace ctrl;
  {
    // The class given to bind is the one call_event_handler casts the window to. If the cast
    // fails, the event goes to that window's catch-all list instead.
    kind_entry& k = b.kind<animate_ctrl>();
    b.bind<animate_ctrl>(k, &he::animate_ctrl::on_start);
    b.bind<animate_ctrl>(k, &he::animate_ctrl::on_stop);
  }
  {
    kind_entry& k = b.kind<button>();
    b.bind<button>(k, &he::button::on_clicked);
    b.bind<button>(k, &he::button::on_focus);
  }
  {
    kind_entry& k = b.kind<combo_box>();
    b.bind<combo_box>(k, &he::combo_box::on_sel_change);
    b.bind<combo_box>(k, &he::combo_box::on_focus);
    b.bind<combo_box>(k, &he::combo_box::on_edit_change);
    b.bind<combo_box>(k, &he::combo_box::on_edit_update);
    b.bind<combo_box>(k, &he::combo_box::on_drop_down);
  }
  {
    kind_entry& k = b.kind<date_time>();
    b.bind<date_time>(k, &he::date_time::on_sel_change);
    b.bind<date_time>(k, &he::date_time::on_drop_down);
    b.bind<date_time>(k, &he::date_time::on_focus);
  }
  {
    kind_entry& k = b.kind<edit>();
    b.bind<edit>(k, &he::edit::on_focus);
    b.bind<edit>(k, &he::edit::on_change);
    b.bind<edit>(k, &he::edit::on_update);
    b.bind<edit>(k, &he::edit::on_max_text);
  }
  {
    kind_entry& k = b.kind<list>();
    b.bind<list>(k, &he::list::on_item_changing);
    b.bind<list>(k, &he::list::on_item_changed);
    b.bind<list>(k, &he::list::on_column_click);
    b.bind<list>(k, &he::list::on_drag);
    b.bind<list>(k, &he::list::on_state_changed);
    b.bind<list>(k, &he::list::on_hot_track);
    // Events named click or focus in several interfaces are separate types with separate typeid
    // keys, so this binding does not collide with those of the tab, tree or status bar.
    b.bind<list>(k, &he::list::on_click);
    b.bind<list>(k, &he::list::on_focus);
  }
  {
    kind_entry& k = b.kind<list_box>();
    b.bind<list_box>(k, &he::list_box::on_sel_change);
    b.bind<list_box>(k, &he::list_box::on_sel_cancel);
    b.bind<list_box>(k, &he::list_box::on_focus);
  }
  {
    kind_entry& k = b.kind<list_header>();
    b.bind<list_header>(k, &he::list_header::on_drag);
    b.bind<list_header>(k, &he::list_header::on_item_changing);
    b.bind<list_header>(k, &he::list_header::on_item_changed);
    b.bind<list_header>(k, &he::list_header::on_item_click);
    b.bind<list_header>(k, &he::list_header::on_divider_dbl_click);
    b.bind<list_header>(k, &he::list_header::on_right_click);
  }
  {
    kind_entry& k = b.kind<month_cal>();
    b.bind<month_cal>(k, &he::month_cal::on_sel_change);
  }
  {
    kind_entry& k = b.kind<spin_button>();
    b.bind<spin_button>(k, &he::spin_button::on_sel_change);
  }
  {
    kind_entry& k = b.kind<status_bar>();
    b.bind<status_bar>(k, &he::status_bar::on_click);
  }
  {
    kind_entry& k = b.kind<tab>();
    b.bind<tab>(k, &he::tab::on_click);
    b.bind<tab>(k, &he::tab::on_focus_change);
    b.bind<tab>(k, &he::tab::on_sel_change);
    b.bind<tab>(k, &he::tab::on_sel_changing);
  }
  {
    kind_entry& k = b.kind<tree>();
    b.bind<tree>(k, &he::tree::on_single_expand);
    b.bind<tree>(k, &he::tree::on_sel_changing);
    // Traced for TVN_SELCHANGEDA: code -402 finds the creator in the tree's entry, the typeid of
    // the new event finds this binding, and the binding runs the list at
    // sel_changed::list_position, to which on_sel_changed was appended by attach_default_handlers.
    b.bind<tree>(k, &he::tree::on_sel_changed);
    b.bind<tree>(k, &he::tree::on_item_expanding);
    b.bind<tree>(k, &he::tree::on_item_expanded);
    b.bind<tree>(k, &he::tree::on_click);
    b.bind<tree>(k, &he::tree::on_focus);
  }
}

std::atomic<bool> tables_built(false);

}  // namespace

void build_event_tables() {
  // The flag is set before the work starts, so a second caller returns at once without waiting for
  // the tables. Start-up must let the first call finish before messages are dispatched.
  if (tables_built.exchange(true)) return;
  table_builder b;
  window_top_tables(b);
  control_tables(b);
  window_top_bindings(b);
  control_bindings(b);

  event_registry& registry = event_registry::instance();
  // Held for the merge alone. make_event and dispatch_event read these tables without the lock, so
  // it does not make a later merge possible while messages are being dispatched.
  std::lock_guard<detail::critical_section> g(*registry.lock);
  for (auto& built : b.kinds) {
    // The keys and descriptors are shared pointers, so they live on in the registry after the
    // builder is destroyed.
    kind_entry& entry = registry.kinds[built.first];
    // An id already in the registry's entry is replaced here, while the bindings below keep the
    // one already present.
    for (auto& m : built.second.message_events) entry.message_events[m.first] = m.second;
    for (auto& n : built.second.notification_events) entry.notification_events[n.first] = n.second;
    // Handlers are appended, so a second merge would attach each default handler twice. The
    // tables_built check prevents that.
    for (auto& d : built.second.default_handlers) entry.default_handlers.push_back(d);
  }
  for (auto& binding : b.bindings) registry.handler_bindings.emplace(binding.first, binding.second);
}

}  // namespace orvo
