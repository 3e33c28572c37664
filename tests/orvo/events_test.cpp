// Event objects and their converters, filled from message parts, and the event tables.
#include <gtest/gtest.h>

#include "form_fixture.hpp"
#include "orvo/controls/event_tables.hpp"
#include "orvo/core/registered_messages.hpp"

using namespace orvo;
using W = handle_events::window_top;

namespace {

// Builds an event as if the message had arrived. The raw parts must be set before prepare, which
// fills the typed fields from them. A pointer passed in lparam stays owned by the test and must
// outlive the call.
template <class E>
E made(UINT msg, std::uint64_t wparam = 0, std::int64_t lparam = 0) {
  E e;
  e.msg = msg;
  e.wparam = wparam;
  e.lparam = lparam;
  e.prepare();
  return e;
}

}  // namespace

TEST(orvo_events, a_new_base_event_is_empty) {
  ev::base e;
  EXPECT_TRUE(e.sender.empty());
  EXPECT_TRUE(e.target.empty());
  EXPECT_EQ(e.state, 0);
  EXPECT_FALSE(e.call_default);
  EXPECT_EQ(e.result, 0);
  EXPECT_EQ(e.msg, 0u);
  ev::destroy d;
  // The message number is there from construction, without a call to prepare.
  EXPECT_EQ(d.msg, static_cast<std::uint32_t>(WM_DESTROY));
}

TEST(orvo_events, scroll_request_and_position_come_from_the_two_words_of_wparam) {
  // The low word, 5, is SB_THUMBTRACK and the high word, 50, is the position.
  auto e = made<W::ev::horiz_scroll>(WM_HSCROLL, MAKEWPARAM(5, 50));
  EXPECT_EQ(e.request, handle_events::scroll_pos::thumb_track);
  EXPECT_EQ(e.position, 50);
  e.commit();
  EXPECT_EQ(e.wparam, static_cast<std::uint64_t>(MAKEWPARAM(5, 50)));
  // Only the high word changes on commit; the request in the low word must survive.
  e.position = 7;
  e.commit();
  EXPECT_EQ(e.wparam, static_cast<std::uint64_t>(MAKEWPARAM(5, 7)));
}

// Five messages share one event type and are told apart by kind. Changing kind must leave msg
// alone, which the rows other than WM_PAINT prove, as normal differs from their own kind.
TEST(orvo_events, paint_kind_by_message_and_not_written_back) {
  const struct {
    UINT msg;
    W::ev::paint::type kind;
  } cases[] = {{WM_PAINT, W::ev::paint::normal},     {WM_PRINT, W::ev::paint::print},
               {WM_PRINTCLIENT, W::ev::paint::print_client}, {WM_SYNCPAINT, W::ev::paint::sync},
               {WM_NCPAINT, W::ev::paint::non_client}};
  for (const auto& c : cases) {
    auto e = made<W::ev::paint>(c.msg);
    EXPECT_EQ(e.kind, c.kind) << c.msg;
    // A base event starts with call_default false, so for paint it is turned on by the time
    // prepare returns.
    EXPECT_TRUE(e.call_default);
    e.kind = W::ev::paint::normal;
    e.commit();
    EXPECT_EQ(e.msg, c.msg);
  }
}

// For WM_ACTIVATE and WM_ACTIVATEAPP the active flag follows wparam, and the latter also sets app.
// WM_CHILDACTIVATE carries no state, so it counts as active even with wparam 0.
TEST(orvo_events, activate_flags) {
  const struct {
    UINT msg;
    WPARAM wparam;
    bool by_click, active, app;
  } cases[] = {{WM_ACTIVATE, WA_INACTIVE, false, false, false},    {WM_ACTIVATE, WA_ACTIVE, false, true, false},
               {WM_ACTIVATE, WA_CLICKACTIVE, true, true, false},   {WM_ACTIVATEAPP, 0, false, false, true},
               {WM_ACTIVATEAPP, 1, false, true, true},             {WM_CHILDACTIVATE, 0, false, true, false}};
  for (const auto& c : cases) {
    auto e = made<W::ev::activate>(c.msg, c.wparam);
    EXPECT_EQ(e.by_click, c.by_click) << c.msg << " " << c.wparam;
    EXPECT_EQ(e.active, c.active) << c.msg << " " << c.wparam;
    EXPECT_EQ(e.app, c.app) << c.msg << " " << c.wparam;
  }
}

// Buttons are numbered 0 for left, 1 for right and 2 for middle. The X buttons also give 2, so the
// number alone does not separate them from the middle one.
TEST(orvo_events, mouse_buttons) {
  const struct {
    UINT msg;
    int button;
    bool down, non_client;
  } cases[] = {{WM_XBUTTONUP, 2, false, false},   {WM_LBUTTONDOWN, 0, true, false}, {WM_NCRBUTTONUP, 1, false, true},
               {WM_NCMBUTTONDOWN, 2, true, true}, {WM_RBUTTONDOWN, 1, true, false}};
  for (const auto& c : cases) {
    auto e = made<W::ev::mouse_click>(c.msg);
    EXPECT_EQ(e.button, c.button) << c.msg;
    EXPECT_EQ(e.down, c.down) << c.msg;
    EXPECT_EQ(e.non_client, c.non_client) << c.msg;
  }
  auto d = made<W::ev::mouse_double_click>(WM_NCXBUTTONDBLCLK);
  EXPECT_EQ(d.button, 2);
  EXPECT_TRUE(d.non_client);
}

TEST(orvo_events, keys_and_characters) {
  auto k = made<W::ev::key_press>(WM_SYSKEYDOWN, 'A');
  EXPECT_TRUE(k.down);
  EXPECT_TRUE(k.system);
  EXPECT_EQ(k.key, 'A');
  auto up = made<W::ev::key_press>(WM_KEYUP, VK_RETURN);
  EXPECT_FALSE(up.down);
  EXPECT_FALSE(up.system);
  auto c = made<W::ev::char_>(WM_SYSDEADCHAR, 'x');
  // The four character messages share this event type; kind keeps them apart as a number.
  EXPECT_EQ(c.kind, 3);
  EXPECT_EQ(c.code, 'x');
}

TEST(orvo_events, prepare_twice_fills_once_and_commit_twice_writes_twice) {
  W::ev::erase_bg e;
  e.msg = WM_ERASEBKGND;
  e.wparam = 0x1234;
  e.prepare();
  e.prepare();
  // A second prepare that ran setup again would leave 4 converters here.
  EXPECT_EQ(e.converters.size(), 2u);  // setup's converters added once
  EXPECT_EQ(e.dc, reinterpret_cast<void*>(0x1234));
  EXPECT_FALSE(e.erased);
  e.erased = true;
  e.commit();
  EXPECT_EQ(e.result, 1);
  // Clearing the result shows that the second commit really writes again, unlike the second
  // prepare, which does nothing.
  e.result = 0;
  e.commit();
  EXPECT_EQ(e.result, 1);
}

// The flag and the result are opposites: a list view takes a nonzero answer to LVN_ITEMCHANGING as
// a refusal, so allow true gives 0 and allow false gives 1.
TEST(orvo_events, a_refused_change_reaches_the_result) {
  NMLISTVIEW n{};
  n.hdr.code = LVN_ITEMCHANGING;
  n.iItem = 3;
  n.iSubItem = 1;
  n.uOldState = 0;
  n.uNewState = LVIS_SELECTED;
  auto e = made<ctrl::list::ev::item_changing>(WM_NOTIFY, 0, reinterpret_cast<std::intptr_t>(&n));
  EXPECT_EQ(e.item, 3);
  EXPECT_EQ(e.sub_item, 1);
  EXPECT_EQ(e.new_state, static_cast<std::uint32_t>(LVIS_SELECTED));
  EXPECT_TRUE(e.allow);
  e.commit();
  EXPECT_EQ(e.result, 0);
  e.allow = false;
  e.commit();
  EXPECT_EQ(e.result, 1);
}

TEST(orvo_events, notification_flags_come_from_the_code) {
  NMHDR h{};
  h.code = static_cast<UINT>(HDN_ITEMDBLCLICKA);
  NMHEADERA header{};
  header.hdr = h;
  header.iItem = 2;
  // The notification header is the first member of the larger structure, so one pointer serves for
  // both the code and the item.
  auto click = made<ctrl::list_header::ev::item_click>(WM_NOTIFY, 0, reinterpret_cast<std::intptr_t>(&header));
  EXPECT_TRUE(click.double_click);
  EXPECT_EQ(click.item, 2);
  // WM_COMMAND carries the control id, here 1, in the low word and the code in the high word. Both
  // focus codes make the same event type, and got_focus is read from the code.
  auto focus = made<ctrl::edit::ev::focus>(WM_COMMAND, MAKEWPARAM(1, EN_SETFOCUS));
  EXPECT_TRUE(focus.got_focus);
  auto lost = made<ctrl::edit::ev::focus>(WM_COMMAND, MAKEWPARAM(1, EN_KILLFOCUS));
  EXPECT_FALSE(lost.got_focus);
  // Not a notification message: no flag.
  auto other = made<ctrl::combo_box::ev::drop_down>(WM_USER, MAKEWPARAM(1, CBN_DROPDOWN));
  EXPECT_FALSE(other.dropped);
  NMUPDOWN spin{};
  spin.hdr.code = UDN_DELTAPOS;
  spin.iPos = 10;
  spin.iDelta = -3;
  auto delta = made<ctrl::spin_button::ev::sel_change>(WM_NOTIFY, 0, reinterpret_cast<std::intptr_t>(&spin));
  EXPECT_EQ(delta.position, 10);
  // The new position is the current one plus the delta: 10 + (-3) = 7.
  EXPECT_EQ(delta.new_position, 7);
}

TEST(orvo_event_tables, hold_25_kinds_and_73_bindings_and_a_second_build_changes_nothing) {
  event_registry& r = event_registry::instance();
  EXPECT_EQ(r.kinds.size(), 25u);
  EXPECT_EQ(r.handler_bindings.size(), 73u);
  std::size_t defaults = 0, messages = 0, notifications = 0;
  for (const auto& k : r.kinds) {
    defaults += k.second.default_handlers.size();
    messages += k.second.message_events.size();
    notifications += k.second.notification_events.size();
  }
  EXPECT_EQ(defaults, 73u);
  build_event_tables();
  std::size_t defaults_after = 0, messages_after = 0, notifications_after = 0;
  for (const auto& k : r.kinds) {
    defaults_after += k.second.default_handlers.size();
    messages_after += k.second.message_events.size();
    notifications_after += k.second.notification_events.size();
  }
  EXPECT_EQ(defaults_after, defaults);
  EXPECT_EQ(messages_after, messages);
  EXPECT_EQ(notifications_after, notifications);
  EXPECT_EQ(r.handler_bindings.size(), 73u);
  // The menu event has its binding; its entry is keyed by menu_message, WM_NULL has none.
  EXPECT_EQ(r.handler_bindings.count(std::type_index(typeid(W::ev::menu))), 1u);
  for (const auto& k : r.kinds) {
    if (k.first->kind() != typeid(window_top)) continue;
    EXPECT_EQ(k.second.message_events.count(static_cast<std::int32_t>(menu_message)), 1u);
    EXPECT_EQ(k.second.message_events.count(0), 0u);
  }
}

// Gives each test a live form with real controls, so messages take the whole path from the window
// procedure to the handlers.
class orvo_event_tables_on_forms : public orvo_test::form_fixture<orvo_test::all_controls_form> {};

TEST_F(orvo_event_tables_on_forms, a_check_box_raises_button_events_into_its_button_lists) {
  wnd<ctrl::check_box> check = control<ctrl::check_box>(IDC_CHECK_BOX);
  std::vector<std::string> seen;
  // The handlers are added for button events although the window is a check box; its own kind
  // declares none.
  add_handler<ctrl::button::ev::clicked>(check, [&](const ctrl::button::ev::clicked&) { seen.push_back("clicked"); });
  add_handler<ctrl::button::ev::focus>(check, [&](const ctrl::button::ev::focus&) { seen.push_back("focus"); });
  // Sent to the form, because controls notify their parent. SendMessageA returns only after the
  // message is handled, so seen can be checked straight afterwards.
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(IDC_CHECK_BOX, BN_CLICKED), reinterpret_cast<LPARAM>(check.handle()));
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(IDC_CHECK_BOX, BN_SETFOCUS), reinterpret_cast<LPARAM>(check.handle()));
  EXPECT_EQ(seen, (std::vector<std::string>{"clicked", "focus"}));
}

TEST_F(orvo_event_tables_on_forms, a_list_notification_becomes_its_typed_event) {
  wnd<ctrl::list> list = control<ctrl::list>(IDC_LIST);
  // Starts at -1, which is no column index, so a handler that never ran cannot pass for column 0.
  int columns = -1;
  add_handler<ctrl::list::ev::column_click>(list, [&](const ctrl::list::ev::column_click& e) { columns = e.column; });
  NMLISTVIEW n{};
  n.hdr.hwndFrom = list.handle();
  n.hdr.idFrom = IDC_LIST;
  n.hdr.code = LVN_COLUMNCLICK;
  n.iSubItem = 2;
  SendMessageA(form.handle(), WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&n));
  EXPECT_EQ(columns, 2);
}

TEST_F(orvo_event_tables_on_forms, a_multi_line_edit_raises_edit_events) {
  wnd<ctrl::multi_edit> edit = control<ctrl::multi_edit>(IDC_MULTI_EDIT);
  int changes = 0;
  add_handler<ctrl::edit::ev::change>(edit, [&](const ctrl::edit::ev::change&) { ++changes; });
  // Goes to the control itself, which then sends EN_CHANGE to the form. WM_SETTEXT would not do
  // here, since a multi-line edit sends no EN_CHANGE for it.
  SendMessageA(edit.handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("typed"));
  EXPECT_EQ(changes, 1);
}

// Of no bound type, it reaches the control's catch-all list, then the form's.
TEST_F(orvo_event_tables_on_forms, a_notification_without_typed_event_is_still_reflected_to_the_parent) {
  wnd<ctrl::list> list = control<ctrl::list>(IDC_LIST);
  int on_list = 0;
  add_handler<ev::base>(list, [&on_list](const ev::base& e) {
    if (e.msg == WM_NOTIFY) ++on_list;
  });
  bool call_default = false;
  add_handler<ev::base>(form, [&](const ev::base& e) {
    if (e.msg == WM_NOTIFY && e.target == list) call_default = e.call_default;
  });
  object().record.clear();
  NMHDR h{};
  h.hwndFrom = list.handle();
  h.idFrom = IDC_LIST;
  h.code = NM_CUSTOMDRAW;
  SendMessageA(form.handle(), WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&h));
  EXPECT_EQ(on_list, 1);
  EXPECT_EQ(object().record, (std::vector<std::string>{"on_event base", "on_form_event base"}));
  EXPECT_TRUE(call_default);
}
