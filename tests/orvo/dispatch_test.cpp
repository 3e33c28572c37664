// Events made from real messages, their handler lists, reflection to the parent, menu
// commands and posted application events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>

#include "form_fixture.hpp"
#include "orvo/core/window_proc.hpp"
#include "orvo/core/registered_messages.hpp"
#include "real_input.hpp"

using namespace orvo;
using orvo_test::form_fixture;
using orvo_test::small_form;
using W = handle_events::window_top;

namespace {

// A form that counts on_move calls and sees its pre-event handlers.
struct watching_form : small_form {
  void on_move(const W::ev::move&) override { record.push_back("on_move"); }
  // Sees an event before the handler lists do. The low word of wparam is the command id, so
  // MAKEWPARAM(4243, 1) is recorded as 4243 whatever its high word says.
  void pre_event(ev::base& e) override {
    if (e.msg == menu_message) menu_commands.push_back(static_cast<int>(e.wparam & 0xFFFF));
  }
  std::vector<int> menu_commands;
};

// Counted by the handlers before and after registration.
std::vector<std::string>* order_log = nullptr;

// Both handlers write through order_log, which starts null. It must point at a live vector before
// a form of this type gets its first move event.
struct early_handler_form : small_form {
  early_handler_form() {
    // Added while the object is made, before registration: ahead of the default handler.
    add_handler<W::ev::move>(lists[W::ev::move::list_position],
                             [](const W::ev::move&) { order_log->push_back("constructor handler"); });
  }
  void on_move(const W::ev::move&) override { order_log->push_back("default handler"); }
};

// Keeps the entries that contain `part`, in their old order, so a test can ignore other events the
// form happened to record.
std::vector<std::string> only_containing(const std::vector<std::string>& all, const std::string& part) {
  std::vector<std::string> result;
  for (const auto& r : all)
    if (r.find(part) != std::string::npos) result.push_back(r);
  return result;
}

}  // namespace

// Each test gets its own form. `form` is its window, object() the watching_form behind it, and
// control() finds a child by its dialog id.
class orvo_dispatch : public form_fixture<watching_form> {};

// Follows one click from the dialog procedure to the button's handler and then up to the form. The
// target is the button the event is about, and the sender is the form whose window received
// WM_COMMAND.
TEST_F(orvo_dispatch, bn_clicked_from_a_live_button) {
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  std::shared_ptr<const ctrl::button::ev::clicked> seen;
  add_handler<ctrl::button::ev::clicked>(ok, [&](const ctrl::button::ev::clicked& e) {
    EXPECT_EQ(e.target, ok);
    EXPECT_EQ(e.sender, form);
    EXPECT_FALSE(e.call_default);
  });
  object().record.clear();
  // 99 is a leftover value: reading 0 afterwards proves that the dialog procedure wrote the
  // result, not that it was 0 all along.
  SetWindowLongPtrA(form.handle(), DWLP_MSGRESULT, 99);
  // The dialog procedure itself (as the dialog manager calls it): handled, message result 0.
  const INT_PTR r = dlg_proc(form.handle(), WM_COMMAND, MAKEWPARAM(IDC_DEFAULT_BUTTON, BN_CLICKED),
                             reinterpret_cast<LPARAM>(ok.handle()));
  EXPECT_EQ(r, TRUE);
  EXPECT_EQ(GetWindowLongPtrA(form.handle(), DWLP_MSGRESULT), 0);
  // The form's general handler runs before the one for form events, each once.
  EXPECT_EQ(only_containing(object().record, "clicked"),
            (std::vector<std::string>{"on_event clicked", "on_form_event clicked"}));
}

// Handlers steer the dispatch through the event's `state`. The value 1 ends it at once: the second
// handler on the same list does not run, and the form hears nothing.
TEST_F(orvo_dispatch, state_1_on_the_button_list_stops_the_list_and_the_reflection) {
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  int later = 0;
  add_handler<ctrl::button::ev::clicked>(ok, [](const ctrl::button::ev::clicked& e) {
    // Handlers get a const event, so writing `state` takes a cast.
    const_cast<ctrl::button::ev::clicked&>(e).state = 1;
  });
  add_handler<ctrl::button::ev::clicked>(ok, [&later](const ctrl::button::ev::clicked&) { ++later; });
  object().record.clear();
  SendMessageA(ok.handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(only_containing(object().record, "clicked").empty());
}

// Differs from the test above only in the value: with 2 the rest of the button's list still runs,
// so `later` reaches 1, but the form gets no reflection. Only a state of 0 lets the click go on to
// the parent.
TEST_F(orvo_dispatch, a_nonzero_state_other_than_1_runs_the_list_but_suppresses_reflection) {
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  int later = 0;
  add_handler<ctrl::button::ev::clicked>(ok, [](const ctrl::button::ev::clicked& e) {
    const_cast<ctrl::button::ev::clicked&>(e).state = 2;
  });
  add_handler<ctrl::button::ev::clicked>(ok, [&later](const ctrl::button::ev::clicked&) { ++later; });
  object().record.clear();
  SendMessageA(ok.handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(only_containing(object().record, "clicked").empty());
}

// Real dialogs repeat ids (every IDC_STATIC, the same ids in several group boxes): a
// notification belongs to the control that sent it, not to the first child with its id.
TEST_F(orvo_dispatch, a_notification_reaches_the_control_that_sent_it_where_two_share_its_id) {
  const int shared_id = 4321;
  const auto make = [&](const char* class_name, int y) {
    return CreateWindowExA(0, class_name, "shared", WS_CHILD | WS_VISIBLE, 10, y, 80, 24, form.handle(),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(shared_id)), GetModuleHandleA(nullptr),
                           nullptr);
  };
  const HWND first_button = make("BUTTON", 10);
  const HWND second_button = make("BUTTON", 40);
  const HWND first_list = make("SysListView32", 70);
  const HWND second_list = make("SysListView32", 100);
  ASSERT_TRUE(first_button && second_button && first_list && second_list);
  ASSERT_EQ(GetDlgItem(form.handle(), shared_id), first_button);   // the lookup by id finds the first

  std::vector<std::string> seen;
  const auto watch_button = [&](HWND h, const std::string& name) {
    wnd<ctrl::button> b = wnd_cast<ctrl::button>(window_from_handle(h));
    add_handler<ctrl::button::ev::clicked>(b, [&seen, name, h](const ctrl::button::ev::clicked& e) {
      EXPECT_EQ(e.target.handle(), h);
      seen.push_back(name + " clicked");
    });
  };
  const auto watch_list = [&](HWND h, const std::string& name) {
    wnd<ctrl::list> l = wnd_cast<ctrl::list>(window_from_handle(h));
    add_handler<ctrl::list::ev::focus>(l, [&seen, name, h](const ctrl::list::ev::focus& e) {
      EXPECT_EQ(e.target.handle(), h);
      seen.push_back(name + " focus");
    });
  };
  watch_button(first_button, "first button");
  watch_button(second_button, "second button");
  watch_list(first_list, "first list");
  watch_list(second_list, "second list");

  // The controls send their own notifications: WM_COMMAND with their handle in lParam,
  // WM_NOTIFY with it in NMHDR::hwndFrom.
  SendMessageA(second_button, BM_CLICK, 0, 0);
  SendMessageA(first_button, BM_CLICK, 0, 0);
  SetFocus(second_list);   // NM_SETFOCUS from the second list
  SetFocus(first_list);    // NM_KILLFOCUS from the second, NM_SETFOCUS from the first
  orvo_test::pump_messages();
  // How many focus notifications a list sends depends on the X server's focus events as well
  // (under load the form may be activated again in between): the same notification repeated
  // is taken once, the order of the senders is what counts.
  std::vector<std::string> senders;
  for (const std::string& s : seen)
    if (senders.empty() || senders.back() != s) senders.push_back(s);
  EXPECT_EQ(senders, (std::vector<std::string>{"second button clicked", "first button clicked", "second list focus",
                                               "first list focus"}));

  // A command that names no window is a menu command (tested below), no button's
  // click; one whose lParam names a window of another id, or the form itself, finds its child
  // by id.
  seen.clear();
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(shared_id, BN_CLICKED), 0);
  EXPECT_TRUE(seen.empty());
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(shared_id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(form.handle(), IDC_DEFAULT_BUTTON)));
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(shared_id, BN_CLICKED), reinterpret_cast<LPARAM>(form.handle()));
  EXPECT_EQ(seen, (std::vector<std::string>{"first button clicked", "first button clicked"}));
}

// What a click handler may do while its click is routed. The list runs as it was when the
// click came: a handler removed meanwhile is still called in this run, and one added is called
// from the next click on. A click sent from inside a handler is routed whole, and the outer click
// goes on with its own event. A handler that destroys its button: the rest of the run is still
// called, the form sees no click, and the next message is routed as usual.
TEST_F(orvo_dispatch, a_click_handler_may_change_its_list_send_a_click_and_destroy_its_button) {
  enum class does { change_the_list, send_a_click, destroy_the_button };
  const struct {
    const char* name;
    does what;
    std::vector<std::string> first, second;  // the handlers' log of two clicks
    std::vector<std::string> form_sees;      // the form's catch-all list, both clicks
  } cases[] = {
      {"change the list", does::change_the_list, {"first 1", "second 1"}, {"second 1", "added"},
       {"on_event clicked", "on_form_event clicked", "on_event clicked", "on_form_event clicked"}},
      {"send a click", does::send_a_click, {"first 1", "first 2", "second 2", "second 1"}, {"second 1"},
       {"on_event clicked", "on_form_event clicked", "on_event clicked", "on_form_event clicked", "on_event clicked",
        "on_form_event clicked"}},
      {"destroy the button", does::destroy_the_button, {"first 1", "second 1"}, {}, {}},
  };
  int next_id = 5100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int id = next_id++;
    const HWND handle = CreateWindowExA(0, "BUTTON", "b", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, form.handle(),
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                        nullptr);
    ASSERT_NE(handle, nullptr);
    wnd<ctrl::button> button = wnd_cast<ctrl::button>(window_from_handle(handle));
    const auto click = [&] {
      SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(handle));
    };
    std::vector<std::string> log;
    int depth = 0;
    handler_ref first;
    first = add_handler<ctrl::button::ev::clicked>(button, [&](const ctrl::button::ev::clicked& e) {
      ++depth;
      log.push_back("first " + std::to_string(depth));
      if (c.what == does::change_the_list) {
        first.remove();
        add_handler<ctrl::button::ev::clicked>(button, [&](const ctrl::button::ev::clicked&) {
          log.push_back("added");
        });
      } else if (c.what == does::send_a_click && depth == 1) {
        click();
        // The outer click's own event, after the inner one's routing.
        EXPECT_EQ(e.target.handle(), handle);
        EXPECT_EQ(e.msg, static_cast<std::uint32_t>(WM_COMMAND));
        EXPECT_EQ(e.lparam, reinterpret_cast<LPARAM>(handle));
      } else if (c.what == does::destroy_the_button) {
        DestroyWindow(handle);
      }
      --depth;
    });
    add_handler<ctrl::button::ev::clicked>(button, [&](const ctrl::button::ev::clicked& e) {
      log.push_back("second " + std::to_string(depth + 1));
      EXPECT_EQ(e.lparam, reinterpret_cast<LPARAM>(handle));
    });
    object().record.clear();
    click();
    EXPECT_EQ(log, c.first);
    log.clear();
    if (c.what == does::send_a_click) first.remove();  // the second click is a plain one
    if (c.what == does::destroy_the_button) {
      EXPECT_FALSE(IsWindow(handle));
      EXPECT_FALSE(button.alive());
    }
    click();
    EXPECT_EQ(log, c.second);
    EXPECT_EQ(only_containing(object().record, "clicked"), c.form_sees);
    // The form still routes its messages.
    object().record.clear();
    SendMessageA(GetDlgItem(form.handle(), IDC_SECOND_BUTTON), BM_CLICK, 0, 0);
    EXPECT_EQ(only_containing(object().record, "clicked"),
              (std::vector<std::string>{"on_event clicked", "on_form_event clicked"}));
    if (IsWindow(handle)) DestroyWindow(handle);
  }
}

TEST_F(orvo_dispatch, a_menu_command_is_the_menu_event_of_the_window_with_its_command) {
  std::vector<std::pair<int, bool>> menu_events;
  add_handler<W::ev::menu>(form, [&](const W::ev::menu& e) { menu_events.emplace_back(e.command, e.accelerator); });
  object().record.clear();
  const LRESULT r = SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(4242, 0), 0);
  const LRESULT accelerator = SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(4243, 1), 0);
  EXPECT_EQ(menu_events, (std::vector<std::pair<int, bool>>{{4242, false}, {4243, true}}));
  // The pre-event handlers see it first, by its message id.
  EXPECT_EQ(object().menu_commands, (std::vector<int>{4242, 4243}));
  EXPECT_TRUE(object().record.empty());  // a bound event: no catch-all list saw it
  // Passed on to default dialog processing, which answers FALSE.
  EXPECT_EQ(r, FALSE);
  EXPECT_EQ(accelerator, FALSE);
}

// A menu or accelerator command names no window: it is the menu event even where a button
// has its id, and the button's own command (its handle in lParam) stays its click.
TEST_F(orvo_dispatch, a_menu_command_with_the_id_of_a_live_button_is_a_menu_event_not_its_click) {
  int clicks = 0;
  std::vector<std::pair<int, bool>> menu_events;
  add_handler<ctrl::button::ev::clicked>(control<ctrl::button>(IDC_SECOND_BUTTON),
                                         [&clicks](const ctrl::button::ev::clicked&) { ++clicks; });
  add_handler<W::ev::menu>(form, [&](const W::ev::menu& e) { menu_events.emplace_back(e.command, e.accelerator); });
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(IDC_SECOND_BUTTON, 0), 0);
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(IDC_SECOND_BUTTON, 1), 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(menu_events, (std::vector<std::pair<int, bool>>{{IDC_SECOND_BUTTON, false}, {IDC_SECOND_BUTTON, true}}));
  SendMessageA(GetDlgItem(form.handle(), IDC_SECOND_BUTTON), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(menu_events.size(), 2u);
}

TEST_F(orvo_dispatch, wm_notify_naming_no_child_is_plain_and_reaches_the_forms_catch_all_list_only) {
  NMHDR header{};
  header.hwndFrom = form.handle();
  header.idFrom = 5555;
  header.code = NM_CLICK;
  object().record.clear();
  std::vector<std::string> catch_all;
  add_handler<ev::base>(form, [&](const ev::base& e) {
    if (e.msg != WM_NOTIFY) return;  // the list sees every message of no event class
    catch_all.push_back(orvo_test::event_name(e));
    EXPECT_TRUE(e.target.empty());
    EXPECT_TRUE(e.call_default);
  });
  SendMessageA(form.handle(), WM_NOTIFY, 5555, reinterpret_cast<LPARAM>(&header));
  EXPECT_EQ(catch_all, (std::vector<std::string>{"base"}));
}

TEST_F(orvo_dispatch, wm_size_runs_the_size_list_of_the_form_and_is_not_reflected) {
  int sizes = 0;
  add_handler<W::ev::size>(form, [&sizes](const W::ev::size&) { ++sizes; });
  object().record.clear();
  // The message is sent by hand, with a width of 100 and a height of 50, and the form is not
  // really resized. Exactly one run of the list is expected for it.
  SendMessageA(form.handle(), WM_SIZE, 0, MAKELPARAM(100, 50));
  EXPECT_EQ(sizes, 1);
  EXPECT_TRUE(only_containing(object().record, "size").empty());
}

// Messages without table entry, sent and posted, each reach the catch-all list of their
// window once, and no other window's: WM_APP, WM_USER, WM_NULL, and WM_GETMINMAXINFO as the
// system sends it when the window is resized.
TEST_F(orvo_dispatch, a_message_without_table_entry_reaches_the_catch_all_list_of_its_window_once) {
  std::vector<UINT> on_form, on_edit;
  add_handler<ev::base>(form, [&](const ev::base& e) { on_form.push_back(e.msg); });
  add_handler<ev::base>(child_by_id(form, IDC_EDIT), [&](const ev::base& e) { on_edit.push_back(e.msg); });
  const auto count = [](const std::vector<UINT>& seen, UINT msg) {
    return std::count(seen.begin(), seen.end(), msg);
  };
  for (const UINT msg : {UINT(WM_APP + 3), UINT(WM_USER + 7), UINT(WM_NULL)}) {
    on_form.clear();
    SendMessageA(form.handle(), msg, 1, 2);
    EXPECT_EQ(count(on_form, msg), 1) << "sent " << msg;
    PostMessageA(form.handle(), msg, 1, 2);
    orvo_test::pump_messages();
    EXPECT_EQ(count(on_form, msg), 2) << "posted " << msg;
    EXPECT_EQ(count(on_edit, msg), 0) << msg;
  }
  // A resizable frame: the system asks for the size limits while resizing it.
  on_form.clear();
  SetWindowLongPtrA(form.handle(), GWL_STYLE, GetWindowLongPtrA(form.handle(), GWL_STYLE) | WS_THICKFRAME);
  SetWindowPos(form.handle(), nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  EXPECT_GE(count(on_form, WM_GETMINMAXINFO), 1);
  EXPECT_EQ(count(on_edit, WM_GETMINMAXINFO), 0);
}

class orvo_dispatch_order : public form_fixture<early_handler_form> {
 protected:
  // order_log is set before the base SetUp, because move events that arrive once the form exists
  // already write through it.
  void SetUp() override {
    order_log = &log;
    form_fixture<early_handler_form>::SetUp();
  }
  std::vector<std::string> log;
};

TEST_F(orvo_dispatch_order, constructor_handlers_then_the_default_handler_then_later_ones) {
  add_handler<W::ev::move>(form, [this](const W::ev::move&) { log.push_back("later handler"); });
  // Drops whatever was logged by moves while the form was being set up, so only the one sent next
  // is counted.
  log.clear();
  SendMessageA(form.handle(), WM_MOVE, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"constructor handler", "default handler", "later handler"}));
}

// add_handler appends, so the test inserts at the front of the list to run first. The state of 1
// then stops the constructor's handler too, not just the default one, and the log stays empty.
TEST_F(orvo_dispatch_order, state_1_on_the_first_handler_keeps_the_default_handler_from_running) {
  early_handler_form& f = *wnd_cast<early_handler_form>(form).typed();
  f.lists[W::ev::move::list_position]->insert(
      f.lists[W::ev::move::list_position]->begin(),
      std::make_shared<detail::event_func<W::ev::move>>([](const W::ev::move& e) {
        const_cast<W::ev::move&>(e).state = 1;
      }));
  log.clear();
  SendMessageA(form.handle(), WM_MOVE, 0, 0);
  EXPECT_TRUE(log.empty());
}

namespace {

HWND to_destroy_later = nullptr;
void CALLBACK destroy_later(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (to_destroy_later != nullptr && IsWindow(to_destroy_later)) DestroyWindow(to_destroy_later);
}

// An event that travels through the message queue; `value` shows that the object arrives with its
// contents intact.
struct ping : ev::new_event_base {
  int value = 0;
};
// ev::reflectable adds no members here; deriving from it is what lets dispatch pass the event on
// to the parent.
struct reflected_ping : ev::base, ev::reflectable {};

}  // namespace

// Follows the lifetime of a posted event. post_event enters its address in pending_posted_events
// and returns before any listener runs. Pumping the queue delivers the same object, with the form
// as sender, and removes the entry. The test's own pointer is then the last owner.
TEST_F(orvo_dispatch, a_posted_event_is_delivered_to_its_listeners_unchanged) {
  std::vector<int> values;
  window_top* receiver = nullptr;
  add_new_event_listener<ping>([&](const ping& p) {
    values.push_back(p.value);
    receiver = p.sender.object();
  });
  auto event = std::make_shared<ping>();
  event->value = 17;
  ASSERT_TRUE(post_event(form, event));
  EXPECT_EQ(pending_posted_events.count(event.get()), 1u);
  EXPECT_TRUE(values.empty());  // posted, not sent
  orvo_test::pump_messages();
  EXPECT_EQ(values, (std::vector<int>{17}));
  EXPECT_EQ(receiver, form.object());
  EXPECT_EQ(pending_posted_events.count(event.get()), 0u);
  EXPECT_EQ(event.use_count(), 1);  // delivered: `self` released
}

// The message number alone is not enough for delivery. Neither 0 nor the address of a real ping
// that never went through post_event reaches the listener, so a stray lparam is not treated as an
// event.
TEST_F(orvo_dispatch, new_event_message_with_an_unknown_lparam_is_a_plain_message) {
  int pings = 0;
  add_new_event_listener<ping>([&pings](const ping&) { ++pings; });
  SendMessageA(form.handle(), new_event_message, 0, 0);
  ping not_posted;
  SendMessageA(form.handle(), new_event_message, 0, reinterpret_cast<LPARAM>(&not_posted));
  EXPECT_EQ(pings, 0);
}

TEST_F(orvo_dispatch, a_reflectable_event_reaches_the_window_and_then_its_parent) {
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  std::vector<std::string> seen;
  add_handler<ev::base>(ok, [&](const ev::base& e) {
    if (dynamic_cast<const reflected_ping*>(&e)) seen.push_back("button");
  });
  add_handler<ev::base>(form, [&](const ev::base& e) {
    if (dynamic_cast<const reflected_ping*>(&e)) seen.push_back("form");
  });
  auto e = std::make_shared<reflected_ping>();
  // dispatch_event is called without a window message behind it, so the test has to name the
  // sender and target itself. The target's list runs first, then that of its parent, the form.
  e->sender = ok;
  e->target = ok;
  dispatch_event(e, event_registry::instance());
  EXPECT_EQ(seen, (std::vector<std::string>{"button", "form"}));
}

// A posted reflectable event: each listener of its class once (process-wide, then the
// window's own), then the window's catch-all list, then its parent's, nothing twice.
namespace {
struct reflected_note : ev::new_event_base, ev::reflectable {};
struct progress : ev::new_event_base {
  int done = 0;
};
}  // namespace

TEST_F(orvo_dispatch, a_posted_reflectable_event_reaches_each_listener_once_then_both_catch_all_lists) {
  const wnd<window_top> edit = child_by_id(form, IDC_EDIT);
  std::vector<std::string> seen;
  add_new_event_listener<reflected_note>([&seen](const reflected_note&) { seen.push_back("listener"); });
  add_handler<reflected_note>(edit, [&seen](const reflected_note&) { seen.push_back("edit's handler"); });
  add_handler<reflected_note>(form, [&seen](const reflected_note&) { seen.push_back("form's handler"); });
  add_handler<ev::base>(edit, [&seen](const ev::base& e) {
    if (dynamic_cast<const reflected_note*>(&e)) seen.push_back("edit's catch-all");
  });
  add_handler<ev::base>(form, [&seen](const ev::base& e) {
    if (dynamic_cast<const reflected_note*>(&e)) seen.push_back("form's catch-all");
  });
  ASSERT_TRUE(post_event(edit, std::make_shared<reflected_note>()));
  ASSERT_TRUE(orvo_test::pump_until([&seen] { return seen.size() >= 4; }));
  orvo_test::pump_messages();
  EXPECT_EQ(seen, (std::vector<std::string>{"listener", "edit's handler", "edit's catch-all", "form's catch-all"}));
}

// A window's own handlers of posted events: removed through their handler_ref, released with
// the window.
TEST_F(orvo_dispatch, a_windows_posted_event_handler_is_removed_by_its_ref_and_released_with_the_window) {
  std::vector<int> by_removed, by_kept;
  handler_ref removed = add_handler<progress>(form, [&by_removed](const progress& p) { by_removed.push_back(p.done); });
  auto token = std::make_shared<int>(0);
  add_handler<progress>(form, [&by_kept, token](const progress& p) { by_kept.push_back(p.done); });
  const auto post = [this](int done) {
    auto p = std::make_shared<progress>();
    p->done = done;
    return post_event(form, p);
  };
  ASSERT_TRUE(post(1));
  ASSERT_TRUE(orvo_test::pump_until([&by_kept] { return by_kept.size() == 1; }));
  EXPECT_TRUE(removed.attached());
  EXPECT_TRUE(removed.remove());
  EXPECT_FALSE(removed.attached());
  EXPECT_FALSE(removed.remove());  // once only
  ASSERT_TRUE(post(2));
  ASSERT_TRUE(orvo_test::pump_until([&by_kept] { return by_kept.size() == 2; }));
  EXPECT_EQ(by_removed, (std::vector<int>{1}));
  EXPECT_EQ(by_kept, (std::vector<int>{1, 2}));
  // The window's destruction releases the handler (and what it holds).
  const std::weak_ptr<int> held = token;
  token.reset();
  EXPECT_FALSE(held.expired());
  DestroyWindow(form.handle());
  orvo_test::pump_messages();
  EXPECT_TRUE(held.expired());
}

// The README's worker thread: it hands each result to the form with post_event, the form's
// handler runs on the form's thread, in order, and the loop waits for the last one.
TEST_F(orvo_dispatch, a_worker_thread_hands_its_results_to_the_form_in_order) {
  struct finished : ev::new_event_base {};
  const DWORD ui_thread = GetCurrentThreadId();
  std::vector<int> received;
  bool all_on_ui_thread = true;
  add_handler<progress>(form, [&](const progress& p) {
    received.push_back(p.done);
    all_on_ui_thread = all_on_ui_thread && GetCurrentThreadId() == ui_thread;
  });
  const weak_wnd<> target = form;
  std::thread worker([target] {
    for (int done = 1; done <= 100; ++done) {
      auto p = std::make_shared<progress>();
      p->done = done;
      const wnd<> w = target.lock();
      if (!w.alive() || !post_event(w, p)) return;
    }
    if (const wnd<> w = target.lock(); w.alive()) post_event(w, std::make_shared<finished>());
  });
  to_destroy_later = form.handle();
  const UINT_PTR deadline = SetTimer(nullptr, 0, 10000, &destroy_later);
  run_until(form, finished());
  KillTimer(nullptr, deadline);
  worker.join();
  ASSERT_TRUE(IsWindow(form.handle())) << "the last result did not arrive";
  std::vector<int> expected;
  for (int done = 1; done <= 100; ++done) expected.push_back(done);
  EXPECT_EQ(received, expected);
  EXPECT_TRUE(all_on_ui_thread);
}

// RegisterWindowMessageA returns the same id for the same text in every program of the session,
// and 0 on failure. Registering the names again must therefore give back the stored ids.
TEST(orvo_registered_messages, both_ids_are_registered_system_wide) {
  EXPECT_NE(menu_message, 0u);
  EXPECT_NE(new_event_message, 0u);
  EXPECT_EQ(RegisterWindowMessageA("orvo_menu"), menu_message);
  EXPECT_EQ(RegisterWindowMessageA("orvo_new_event"), new_event_message);
}
