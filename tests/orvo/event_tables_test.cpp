// The message-to-event tables entry by entry: every message of the window kind and every
// notification code of every control kind, the event it becomes (in the registry and through
// make_event on the real controls of a dialog), and the bindings and default handlers of
// every event in the order of its interface's lists.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "event_lists.hpp"
#include "form_fixture.hpp"
#include "orvo/core/registered_messages.hpp"

using namespace orvo;
namespace he = handle_events;
using W = he::window_top;

namespace {

// One table entry: a message id or notification code and the event it becomes.
struct entry {
  std::int32_t key;
  std::type_index event;
};

template <class E>
entry to(std::int32_t key) {
  return entry{key, std::type_index(typeid(E))};
}

// The window kind's messages (message_events of window_top).
const std::vector<entry>& window_messages() {
  static const std::vector<entry> table = {
      to<W::ev::move>(3),                 // WM_MOVE
      to<W::ev::size>(5),                 // WM_SIZE
      to<W::ev::activate>(6),             // WM_ACTIVATE
      to<W::ev::activate>(28),            // WM_ACTIVATEAPP
      to<W::ev::activate>(34),            // WM_CHILDACTIVATE
      to<W::ev::enable>(10),              // WM_ENABLE
      to<W::ev::set_redraw>(11),          // WM_SETREDRAW
      to<W::ev::close>(16),               // WM_CLOSE
      to<W::ev::quit>(18),                // WM_QUIT
      to<W::ev::show>(24),                // WM_SHOWWINDOW
      to<W::ev::set_cursor>(32),          // WM_SETCURSOR
      to<W::ev::help>(83),                // WM_HELP
      to<W::ev::timer>(275),              // WM_TIMER
      to<W::ev::horiz_scroll>(276),       // WM_HSCROLL
      to<W::ev::vert_scroll>(277),        // WM_VSCROLL
      to<W::ev::enter_idle>(289),         // WM_ENTERIDLE
      to<W::ev::moving>(534),             // WM_MOVING
      to<W::ev::sizing>(532),             // WM_SIZING
      to<W::ev::paint>(15),               // WM_PAINT
      to<W::ev::paint>(136),              // WM_SYNCPAINT
      to<W::ev::paint>(791),              // WM_PRINT
      to<W::ev::paint>(792),              // WM_PRINTCLIENT
      to<W::ev::paint>(133),              // WM_NCPAINT
      to<W::ev::erase_bg>(20),            // WM_ERASEBKGND
      to<W::ev::key_press>(256),          // WM_KEYDOWN
      to<W::ev::key_press>(257),          // WM_KEYUP
      to<W::ev::key_press>(260),          // WM_SYSKEYDOWN
      to<W::ev::key_press>(261),          // WM_SYSKEYUP
      to<W::ev::char_>(258),              // WM_CHAR
      to<W::ev::char_>(259),              // WM_DEADCHAR
      to<W::ev::char_>(262),              // WM_SYSCHAR
      to<W::ev::char_>(263),              // WM_SYSDEADCHAR
      to<W::ev::mouse_move>(512),         // WM_MOUSEMOVE
      to<W::ev::mouse_move>(160),         // WM_NCMOUSEMOVE
      to<W::ev::mouse_click>(513),        // WM_LBUTTONDOWN
      to<W::ev::mouse_click>(514),        // WM_LBUTTONUP
      to<W::ev::mouse_click>(161),        // WM_NCLBUTTONDOWN
      to<W::ev::mouse_click>(162),        // WM_NCLBUTTONUP
      to<W::ev::mouse_click>(516),        // WM_RBUTTONDOWN
      to<W::ev::mouse_click>(517),        // WM_RBUTTONUP
      to<W::ev::mouse_click>(164),        // WM_NCRBUTTONDOWN
      to<W::ev::mouse_click>(165),        // WM_NCRBUTTONUP
      to<W::ev::mouse_click>(519),        // WM_MBUTTONDOWN
      to<W::ev::mouse_click>(520),        // WM_MBUTTONUP
      to<W::ev::mouse_click>(523),        // WM_XBUTTONDOWN
      to<W::ev::mouse_click>(524),        // WM_XBUTTONUP
      to<W::ev::mouse_click>(167),        // WM_NCMBUTTONDOWN
      to<W::ev::mouse_click>(168),        // WM_NCMBUTTONUP
      to<W::ev::mouse_click>(171),        // WM_NCXBUTTONDOWN
      to<W::ev::mouse_click>(172),        // WM_NCXBUTTONUP
      to<W::ev::mouse_double_click>(515), // WM_LBUTTONDBLCLK
      to<W::ev::mouse_double_click>(163), // WM_NCLBUTTONDBLCLK
      to<W::ev::mouse_double_click>(518), // WM_RBUTTONDBLCLK
      to<W::ev::mouse_double_click>(166), // WM_NCRBUTTONDBLCLK
      to<W::ev::mouse_double_click>(521), // WM_MBUTTONDBLCLK
      to<W::ev::mouse_double_click>(525), // WM_XBUTTONDBLCLK
      to<W::ev::mouse_double_click>(169), // WM_NCMBUTTONDBLCLK
      to<W::ev::mouse_double_click>(173), // WM_NCXBUTTONDBLCLK
      to<W::ev::set_focus>(7),            // WM_SETFOCUS
      to<W::ev::kill_focus>(8),           // WM_KILLFOCUS
      to<W::ev::menu>(static_cast<int>(menu_message)),  // a WM_COMMAND from no live child
  };
  return table;
}

// A control kind's notification codes, and the dialog control of that kind (test_dialogs.rc)
// through which make_event is tried with each code.
struct kind_notifications {
  const char* kind;
  std::type_index type;
  int control_id;
  bool by_notify;  // WM_NOTIFY codes; else WM_COMMAND codes
  std::vector<entry> codes;
};

const std::vector<kind_notifications>& control_notifications() {
  using namespace ctrl;
  static const std::vector<kind_notifications> table = {
      {"animate_ctrl", typeid(animate_ctrl), IDC_ANIMATE, false,
       {to<animate_ctrl::ev::start>(1), to<animate_ctrl::ev::stop>(2)}},
      {"button", typeid(button), IDC_BUTTON, false,
       {to<button::ev::clicked>(0), to<button::ev::focus>(6), to<button::ev::focus>(7)}},
      {"combo_box", typeid(combo_box), IDC_COMBO_BOX, false,
       {to<combo_box::ev::sel_change>(1), to<combo_box::ev::focus>(3), to<combo_box::ev::focus>(4),
        to<combo_box::ev::edit_change>(5), to<combo_box::ev::edit_update>(6), to<combo_box::ev::drop_down>(7),
        to<combo_box::ev::drop_down>(8)}},
      {"date_time", typeid(date_time), IDC_DATE_TIME, true,
       {to<date_time::ev::sel_change>(-759), to<date_time::ev::drop_down>(-754),
        to<date_time::ev::drop_down>(-753), to<date_time::ev::focus>(-7), to<date_time::ev::focus>(-8)}},
      {"edit", typeid(edit), IDC_EDIT, false,
       {to<edit::ev::focus>(256), to<edit::ev::focus>(512), to<edit::ev::change>(768), to<edit::ev::update>(1024),
        to<edit::ev::max_text>(1281)}},
      {"list", typeid(list), IDC_LIST, true,
       {to<list::ev::item_changing>(-100), to<list::ev::item_changed>(-101), to<list::ev::column_click>(-108),
        to<list::ev::drag>(-109), to<list::ev::drag>(-111), to<list::ev::state_changed>(-115),
        to<list::ev::hot_track>(-121), to<list::ev::focus>(-7), to<list::ev::focus>(-8), to<list::ev::click>(-2),
        to<list::ev::click>(-3), to<list::ev::click>(-5), to<list::ev::click>(-6)}},
      {"list_box", typeid(list_box), IDC_LIST_BOX, false,
       {to<list_box::ev::sel_change>(1), to<list_box::ev::sel_cancel>(3), to<list_box::ev::focus>(4),
        to<list_box::ev::focus>(5)}},
      {"list_header", typeid(list_header), IDC_HEADER, true,
       {to<list_header::ev::drag>(-310), to<list_header::ev::drag>(-311), to<list_header::ev::item_changing>(-300),
        to<list_header::ev::item_changed>(-301), to<list_header::ev::item_click>(-302),
        to<list_header::ev::item_click>(-303), to<list_header::ev::divider_dbl_click>(-305),
        to<list_header::ev::right_click>(-5)}},
      {"month_cal", typeid(month_cal), IDC_MONTH_CAL, true, {to<month_cal::ev::sel_change>(-749)}},
      {"spin_button", typeid(spin_button), IDC_SPIN, true, {to<spin_button::ev::sel_change>(-722)}},
      {"status_bar", typeid(status_bar), IDC_STATUS_BAR, true,
       {to<status_bar::ev::click>(-2), to<status_bar::ev::click>(-3), to<status_bar::ev::click>(-5),
        to<status_bar::ev::click>(-6)}},
      {"tab", typeid(tab), IDC_TAB, true,
       {to<tab::ev::click>(-2), to<tab::ev::click>(-3), to<tab::ev::click>(-5), to<tab::ev::click>(-6),
        to<tab::ev::focus_change>(-554), to<tab::ev::sel_change>(-551), to<tab::ev::sel_changing>(-552)}},
      {"tree", typeid(tree), IDC_TREE, true,
       {to<tree::ev::single_expand>(-415), to<tree::ev::sel_changing>(-401), to<tree::ev::sel_changed>(-402),
        to<tree::ev::item_expanding>(-405), to<tree::ev::item_expanded>(-406), to<tree::ev::focus>(-7),
        to<tree::ev::focus>(-8), to<tree::ev::click>(-2), to<tree::ev::click>(-3), to<tree::ev::click>(-5),
        to<tree::ev::click>(-6)}},
      // Registered with empty tables: they match, and raise the events of the kinds they
      // derive from.
      {"check_box", typeid(check_box), IDC_CHECK_BOX, false, {}},
      {"group_box", typeid(group_box), IDC_GROUP_BOX, false, {}},
      {"label", typeid(label), IDC_LABEL, false, {}},
      {"multi_edit", typeid(multi_edit), IDC_MULTI_EDIT, false, {}},
      {"progress_bar", typeid(progress_bar), IDC_PROGRESS, false, {}},
      {"radio_button", typeid(radio_button), IDC_RADIO_BUTTON, false, {}},
      {"rebar", typeid(rebar), IDC_REBAR, false, {}},
      {"scroll_bar", typeid(scroll_bar), IDC_SCROLL_BAR, false, {}},
      {"slider", typeid(slider), IDC_SLIDER, false, {}},
      {"toolbar", typeid(toolbar), IDC_TOOLBAR, false, {}},
      {"tooltip", typeid(tooltip), 0, false, {}},
  };
  return table;
}

const kind_entry* registered_kind(std::type_index kind) {
  for (const auto& k : event_registry::instance().kinds)
    if (std::type_index(k.first->kind()) == kind) return &k.second;
  return nullptr;
}

// What a kind's table holds: key -> type of the event its factory makes.
using made_events = std::map<std::int32_t, std::type_index>;

made_events made_by(const std::map<std::int32_t, const detail::create_event_base*>& table) {
  made_events result;
  for (const auto& e : table) {
    const std::shared_ptr<ev::base> made = e.second->create();
    result.emplace(e.first, std::type_index(typeid(*made)));
  }
  return result;
}

made_events expected(const std::vector<entry>& entries) {
  made_events result;
  for (const entry& e : entries) result.emplace(e.key, e.event);
  return result;
}

std::string describe(const made_events& events) {
  std::string text;
  for (const auto& e : events) text += std::to_string(e.first) + " -> " + e.second.name() + "\n";
  return text;
}

}  // namespace

TEST(orvo_event_tables, the_window_kind_holds_exactly_its_messages_and_no_notifications) {
  const kind_entry* k = registered_kind(typeid(window_top));
  ASSERT_NE(k, nullptr);
  const made_events want = expected(window_messages());
  ASSERT_EQ(want.size(), window_messages().size()) << "a message appears twice in the test table";
  EXPECT_EQ(made_by(k->message_events), want) << describe(made_by(k->message_events));
  EXPECT_TRUE(k->notification_events.empty());
}

TEST(orvo_event_tables, every_control_kind_holds_exactly_its_notification_codes_and_no_messages) {
  EXPECT_EQ(event_registry::instance().kinds.size(), control_notifications().size() + 1);
  for (const kind_notifications& kind : control_notifications()) {
    const kind_entry* k = registered_kind(kind.type);
    ASSERT_NE(k, nullptr) << kind.kind;
    const made_events want = expected(kind.codes);
    EXPECT_EQ(made_by(k->notification_events), want) << kind.kind << ":\n" << describe(made_by(k->notification_events));
    EXPECT_TRUE(k->message_events.empty()) << kind.kind;
  }
}

// The kinds are walked in type_info::before order of their classes, whatever the order of
// their registration.
TEST(orvo_event_tables, kinds_are_kept_in_type_info_before_order) {
  const auto& kinds = event_registry::instance().kinds;
  const std::type_info* previous = nullptr;
  for (const auto& k : kinds) {
    if (previous != nullptr) {
      EXPECT_TRUE(previous->before(k.first->kind())) << previous->name() << " " << k.first->kind().name();
    }
    previous = &k.first->kind();
  }
}

TEST(orvo_event_interfaces, hold_the_window_lists_then_their_events_in_position_order) {
  for (const orvo_test::interface_events& i : orvo_test::library_interfaces()) {
    const std::size_t own = i.first_position == 0 ? 0 : i.events.size();
    EXPECT_EQ(i.list_count, static_cast<std::size_t>(W::list_count) + own) << i.name;
    for (std::size_t n = 0; n < i.events.size(); ++n)
      EXPECT_EQ(i.events[n].position, i.first_position + static_cast<int>(n)) << i.name << "::" << i.events[n].name;
  }
  // window_top: 26 events, the menu event at 25, 26 the catch-all list.
  EXPECT_EQ(orvo_test::library_interface("window_top")->events.size(), 26u);
  EXPECT_EQ(W::menu_position, 25);
  EXPECT_EQ(W::ev::menu::list_position, 25);
  EXPECT_EQ(W::catch_all_position, 26);
}

// Every event's binding runs its list in the object of its kind's class, and every kind's
// default handlers are its interface's events in position order.
TEST(orvo_event_tables, bindings_and_default_handlers_follow_the_interfaces_lists) {
  event_registry& registry = event_registry::instance();
  std::size_t bound = 0;
  for (const orvo_test::interface_events& i : orvo_test::library_interfaces()) {
    const kind_entry* k = registered_kind(i.kind);
    if (i.name == "tab_form") {  // a tab, as a kind: it has no table of its own
      EXPECT_EQ(k, nullptr);
      continue;
    }
    ASSERT_NE(k, nullptr) << i.name;
    ASSERT_EQ(k->default_handlers.size(), i.events.size()) << i.name;
    for (std::size_t n = 0; n < i.events.size(); ++n) {
      const orvo_test::interface_event& e = i.events[n];
      EXPECT_EQ(k->default_handlers[n], e.adder) << i.name << "::" << e.name;
      auto binding = registry.handler_bindings.find(e.event);
      ASSERT_NE(binding, registry.handler_bindings.end()) << i.name << "::" << e.name;
      EXPECT_EQ(binding->second, e.binding) << i.name << "::" << e.name;
      ++bound;
    }
  }
  EXPECT_EQ(bound, 73u);
  EXPECT_EQ(registry.handler_bindings.size(), 73u);
}

// Through make_event with real windows: each message sent to the dialog, each notification
// code from the dialog's control of the kind (and the kinds with empty tables raise the
// events of the kinds they derive from).
class orvo_event_tables_make_event : public orvo_test::form_fixture<orvo_test::all_controls_form> {};

TEST_F(orvo_event_tables_make_event, every_message_and_code_makes_its_event) {
  event_registry& registry = event_registry::instance();
  for (const entry& m : window_messages()) {
    const std::shared_ptr<ev::base> e = make_event(registry, form, static_cast<UINT>(m.key), 0, 0);
    EXPECT_EQ(std::type_index(typeid(*e)), m.event) << "message " << m.key;
  }
  // WM_NULL has no entry; a WM_COMMAND from no child becomes the menu event.
  EXPECT_EQ(std::type_index(typeid(*make_event(registry, form, WM_NULL, 0, 0))), std::type_index(typeid(ev::base)));
  EXPECT_EQ(std::type_index(typeid(*make_event(registry, form, WM_COMMAND, MAKEWPARAM(4711, 0), 0))),
            std::type_index(typeid(W::ev::menu)));

  // What the kinds that declare no events of their own raise for the button and edit codes.
  const std::map<std::string, std::string> derived = {{"check_box", "button"}, {"group_box", "button"},
                                                      {"radio_button", "button"}, {"multi_edit", "edit"}};
  std::map<std::string, const kind_notifications*> by_name;
  for (const kind_notifications& kind : control_notifications()) by_name[kind.kind] = &kind;

  for (const kind_notifications& kind : control_notifications()) {
    if (kind.control_id == 0) continue;
    const HWND control = child(kind.control_id);
    ASSERT_NE(control, nullptr) << kind.kind;
    auto from = derived.find(kind.kind);
    const kind_notifications& codes = from != derived.end() ? *by_name[from->second] : kind;
    for (const entry& c : codes.codes) {
      std::shared_ptr<ev::base> e;
      if (codes.by_notify) {
        NMHDR header{};
        header.hwndFrom = control;
        header.idFrom = static_cast<UINT_PTR>(kind.control_id);
        header.code = static_cast<UINT>(c.key);
        e = make_event(registry, form, WM_NOTIFY, static_cast<WPARAM>(kind.control_id),
                       reinterpret_cast<LPARAM>(&header));
      } else {
        e = make_event(registry, form, WM_COMMAND, MAKEWPARAM(kind.control_id, c.key), reinterpret_cast<LPARAM>(control));
      }
      EXPECT_EQ(std::type_index(typeid(*e)), c.event) << kind.kind << " code " << c.key;
      EXPECT_EQ(e->target.handle(), control) << kind.kind;
    }
  }
}
