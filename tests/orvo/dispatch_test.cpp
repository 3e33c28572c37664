// Events made from real messages, their handler lists, reflection to the parent, menu
// commands and posted application events.
#include <gtest/gtest.h>

#include "form_fixture.hpp"
#include "orvo/core/window_proc.hpp"
#include "orvo/core/registered_messages.hpp"

using namespace orvo;
using orvo_test::form_fixture;
using orvo_test::small_form;
using W = handle_events::window_top;

namespace {

// A form that counts on_move calls and sees its pre-event handlers.
struct watching_form : small_form {
  void on_move(const W::ev::move&) override { record.push_back("on_move"); }
  void pre_event(ev::base& e) override {
    if (e.msg == menu_message) menu_commands.push_back(static_cast<int>(e.wparam & 0xFFFF));
  }
  std::vector<int> menu_commands;
};

// Counted by the handlers before and after registration.
std::vector<std::string>* order_log = nullptr;

struct early_handler_form : small_form {
  early_handler_form() {
    // Added while the object is made, before registration: ahead of the default handler.
    add_handler<W::ev::move>(lists[W::ev::move::list_position],
                             [](const W::ev::move&) { order_log->push_back("constructor handler"); });
  }
  void on_move(const W::ev::move&) override { order_log->push_back("default handler"); }
};

std::vector<std::string> only_containing(const std::vector<std::string>& all, const std::string& part) {
  std::vector<std::string> result;
  for (const auto& r : all)
    if (r.find(part) != std::string::npos) result.push_back(r);
  return result;
}

}  // namespace

class orvo_dispatch : public form_fixture<watching_form> {};

TEST_F(orvo_dispatch, bn_clicked_from_a_live_button) {
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  std::shared_ptr<const ctrl::button::ev::clicked> seen;
  add_handler<ctrl::button::ev::clicked>(ok, [&](const ctrl::button::ev::clicked& e) {
    EXPECT_EQ(e.target, ok);
    EXPECT_EQ(e.sender, form);
    EXPECT_FALSE(e.call_default);
  });
  object().record.clear();
  SetWindowLongPtrA(form.handle(), DWLP_MSGRESULT, 99);
  // The dialog procedure itself (as the dialog manager calls it): handled, message result 0.
  const INT_PTR r = dlg_proc(form.handle(), WM_COMMAND, MAKEWPARAM(IDC_DEFAULT_BUTTON, BN_CLICKED),
                             reinterpret_cast<LPARAM>(ok.handle()));
  EXPECT_EQ(r, TRUE);
  EXPECT_EQ(GetWindowLongPtrA(form.handle(), DWLP_MSGRESULT), 0);
  EXPECT_EQ(only_containing(object().record, "clicked"),
            (std::vector<std::string>{"on_event clicked", "on_form_event clicked"}));
}

TEST_F(orvo_dispatch, state_1_on_the_button_list_stops_the_list_and_the_reflection) {
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  int later = 0;
  add_handler<ctrl::button::ev::clicked>(ok, [](const ctrl::button::ev::clicked& e) {
    const_cast<ctrl::button::ev::clicked&>(e).state = 1;
  });
  add_handler<ctrl::button::ev::clicked>(ok, [&later](const ctrl::button::ev::clicked&) { ++later; });
  object().record.clear();
  SendMessageA(ok.handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(only_containing(object().record, "clicked").empty());
}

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
  EXPECT_EQ(seen, (std::vector<std::string>{"second button clicked", "first button clicked", "second list focus",
                                            "second list focus", "first list focus"}));

  // A command that names no window (a menu or an accelerator) still finds its child by id.
  seen.clear();
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(shared_id, BN_CLICKED), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"first button clicked"}));
  // As does one whose lParam names a window of another id, or the form itself.
  seen.clear();
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(shared_id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(form.handle(), IDC_DEFAULT_BUTTON)));
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(shared_id, BN_CLICKED), reinterpret_cast<LPARAM>(form.handle()));
  EXPECT_EQ(seen, (std::vector<std::string>{"first button clicked", "first button clicked"}));
}

TEST_F(orvo_dispatch, a_menu_command_reaches_only_the_pre_event_handlers) {
  object().record.clear();
  const LRESULT r = SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(4242, 0), 0);
  const LRESULT accelerator = SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(4243, 1), 0);
  EXPECT_EQ(object().menu_commands, (std::vector<int>{4242, 4243}));
  EXPECT_TRUE(object().record.empty());  // no catch-all list saw it
  // Passed on to default dialog processing, which answers FALSE.
  EXPECT_EQ(r, FALSE);
  EXPECT_EQ(accelerator, FALSE);
}

TEST_F(orvo_dispatch, a_menu_command_with_the_id_of_a_live_button_is_that_buttons_click) {
  int clicks = 0;
  add_handler<ctrl::button::ev::clicked>(control<ctrl::button>(IDC_SECOND_BUTTON),
                                         [&clicks](const ctrl::button::ev::clicked&) { ++clicks; });
  SendMessageA(form.handle(), WM_COMMAND, MAKEWPARAM(IDC_SECOND_BUTTON, 0), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(object().menu_commands.empty());
}

TEST_F(orvo_dispatch, wm_notify_naming_no_child_is_plain_and_not_reflected) {
  NMHDR header{};
  header.hwndFrom = form.handle();
  header.idFrom = 5555;
  header.code = NM_CLICK;
  object().record.clear();
  std::vector<std::string> catch_all;
  add_handler<ev::base>(form, [&](const ev::base& e) {
    catch_all.push_back(orvo_test::event_name(e));
    EXPECT_TRUE(e.target.empty());
    EXPECT_TRUE(e.call_default);
  });
  SendMessageA(form.handle(), WM_NOTIFY, 5555, reinterpret_cast<LPARAM>(&header));
  EXPECT_TRUE(catch_all.empty());
  EXPECT_TRUE(object().record.empty());
}

TEST_F(orvo_dispatch, wm_size_runs_the_size_list_of_the_form_and_is_not_reflected) {
  int sizes = 0;
  add_handler<W::ev::size>(form, [&sizes](const W::ev::size&) { ++sizes; });
  object().record.clear();
  SendMessageA(form.handle(), WM_SIZE, 0, MAKELPARAM(100, 50));
  EXPECT_EQ(sizes, 1);
  EXPECT_TRUE(only_containing(object().record, "size").empty());
}

TEST_F(orvo_dispatch, a_message_without_table_entry_reaches_the_catch_all_list_only_of_its_window) {
  std::vector<std::string> seen;
  add_handler<ev::base>(form, [&](const ev::base& e) {
    if (e.msg == WM_USER + 7) seen.push_back(orvo_test::event_name(e));
  });
  SendMessageA(form.handle(), WM_USER + 7, 0, 0);
  // A plain ev::base has no binding: no list runs for it.
  EXPECT_TRUE(seen.empty());
}

TEST_F(orvo_dispatch, wm_null_becomes_a_menu_event_that_reaches_no_list) {
  bool saw_menu = false;
  form->extra_handlers.push_back([&saw_menu](ev::base& e) {
    if (dynamic_cast<W::ev::menu*>(&e) != nullptr) saw_menu = true;
  });
  object().record.clear();
  SetWindowLongPtrA(form.handle(), DWLP_MSGRESULT, 99);
  EXPECT_EQ(dlg_proc(form.handle(), WM_NULL, 0, 0), TRUE);  // handled, result 0
  EXPECT_EQ(GetWindowLongPtrA(form.handle(), DWLP_MSGRESULT), 0);
  EXPECT_TRUE(saw_menu);
  EXPECT_TRUE(object().record.empty());
}

class orvo_dispatch_order : public form_fixture<early_handler_form> {
 protected:
  void SetUp() override {
    order_log = &log;
    form_fixture<early_handler_form>::SetUp();
  }
  std::vector<std::string> log;
};

TEST_F(orvo_dispatch_order, constructor_handlers_then_the_default_handler_then_later_ones) {
  add_handler<W::ev::move>(form, [this](const W::ev::move&) { log.push_back("later handler"); });
  log.clear();
  SendMessageA(form.handle(), WM_MOVE, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"constructor handler", "default handler", "later handler"}));
}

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

struct ping : ev::new_event_base {
  int value = 0;
};
struct reflected_ping : ev::base, ev::reflectable {};

}  // namespace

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
  e->sender = ok;
  e->target = ok;
  dispatch_event(e, event_registry::instance());
  EXPECT_EQ(seen, (std::vector<std::string>{"button", "form"}));
}

TEST(orvo_registered_messages, both_ids_are_registered_system_wide) {
  EXPECT_NE(menu_message, 0u);
  EXPECT_NE(new_event_message, 0u);
  EXPECT_EQ(RegisterWindowMessageA("orvo_menu"), menu_message);
  EXPECT_EQ(RegisterWindowMessageA("orvo_new_event"), new_event_message);
}
