// What is left when things end: forms whose creation fails, application events whose window
// dies before they arrive or whose listener throws, handlers that hold their own window, and
// the weak handle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "form_fixture.hpp"
#include "orvo/core/registered_messages.hpp"

using namespace orvo;
using orvo_test::pump_messages;

namespace {

// The LPARAM is the address of an int counter. Returning TRUE keeps EnumThreadWindows going to the
// next window, so the counter ends at the thread's total.
BOOL CALLBACK count_window(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// Top-level windows of this thread, and the windows the registry holds.
struct window_census {
  int thread_windows = 0;
  std::size_t registered = 0;
  // Messages are pumped before anything is counted, so that work still waiting in the queue, such
  // as posted events, does not distort the numbers. Two censuses compare only on the same thread.
  static window_census now() {
    pump_messages();
    window_census c;
    EnumThreadWindows(GetCurrentThreadId(), &count_window, reinterpret_cast<LPARAM>(&c.thread_windows));
    window_registry& r = window_registry::instance();
    // The map is read under the registry's own lock, which the guard holds until the function
    // returns.
    std::lock_guard<detail::critical_section> g(*r.lock);
    c.registered = r.windows.size();
    return c;
  }
};

// A generated form's constructor on a dialog that lacks one of its controls.
struct missing_control_form : orvo_test::small_form {
  // The lookup throws while this constructor is still running, so the destructor of
  // missing_control_form never runs and the cleanup is left to the creating function.
  missing_control_form() { wnd_cast<ctrl::list>(child_by_id(IDC_LIST)); }
};
struct failing_init_form : orvo_test::small_form {
  // A virtual call reaches this override only after the base constructors are done, so this
  // failure comes later than one thrown by a base.
  void on_init() override { throw std::runtime_error("on_init failed"); }
};
struct failing_plain_window : window_base {
  failing_plain_window() { throw std::runtime_error("constructor failed"); }
};

}  // namespace

TEST(orvo_lifetime, a_failing_form_creation_throws_to_the_caller_and_leaves_no_window) {
  struct failure_case {
    const char* name;
    std::function<void()> create;
    const char* what;
  };
  wnd_init modal;
  // The modal case differs from the first one only in this style, handed to new_ through wnd_init.
  modal.style = WS_POPUP;
  const failure_case cases[] = {
      {"constructor, modeless", [] { new_<missing_control_form>(); }, "child not found"},
      {"constructor, modal", [&] { new_<missing_control_form>(modal); }, "child not found"},
      {"on_init, modeless", [] { new_<failing_init_form>(); }, "on_init failed"},
      {"constructor, plain window",
       [] { new_window<failing_plain_window>("STATIC", wnd_init()); }, "constructor failed"},
  };
  for (const failure_case& c : cases) {
    SCOPED_TRACE(c.name);
    const window_census before = window_census::now();
    int thrown = 0;
    // Repeated so that a leak adds up: one window left behind per failure would make the later
    // census 100 higher than the earlier one.
    for (int i = 0; i < 100; ++i) {
      try {
        c.create();
      } catch (const std::exception& e) {
        // Only the expected text counts. A creation that succeeds, or fails with another message,
        // leaves thrown below 100.
        if (std::string(e.what()) == c.what) ++thrown;
      }
    }
    const window_census after = window_census::now();
    EXPECT_EQ(thrown, 100);
    EXPECT_EQ(after.thread_windows, before.thread_windows);
    EXPECT_EQ(after.registered, before.registered);
  }
}

namespace {

struct note : ev::new_event_base {};

}  // namespace

TEST(orvo_lifetime, posted_events_release_their_windows_when_the_window_dies_first_or_a_listener_throws) {
  // Posted, then the form destroyed before the message is retrieved.
  std::vector<std::weak_ptr<window_top>> forms;
  // Weak pointers watch the forms and events without keeping them alive. The loop's own strong
  // references end with each round, so whatever is still alive after the pumping is held
  // elsewhere.
  std::vector<std::weak_ptr<ev::base>> events;
  for (int i = 0; i < 100; ++i) {
    wnd<window_top> form = new_<orvo_test::small_form>();
    auto event = std::make_shared<note>();
    ASSERT_TRUE(post_event(form, event));
    forms.push_back(form.owner());
    events.push_back(event);
    DestroyWindow(form.handle());
  }
  pump_messages();
  int forms_alive = 0, events_alive = 0;
  for (const auto& f : forms) forms_alive += f.expired() ? 0 : 1;
  for (const auto& e : events) events_alive += e.expired() ? 0 : 1;
  EXPECT_EQ(forms_alive, 0);
  EXPECT_EQ(events_alive, 0);

  // Delivered to a listener that throws: the window procedure answers 0 and the event goes.
  struct thrown_note : ev::new_event_base {};
  int calls = 0;
  // The event type is local to this test, so no other test can post it to this listener, which
  // refers to the local calls.
  add_new_event_listener<thrown_note>([&calls](const thrown_note&) {
    ++calls;
    throw std::runtime_error("listener failed");
  });
  wnd<window_top> form = new_<orvo_test::small_form>();
  std::weak_ptr<ev::base> delivered;
  {
    // The inner block drops the test's own reference before the message is delivered; otherwise
    // delivered could not expire.
    auto event = std::make_shared<thrown_note>();
    delivered = event;
    ASSERT_TRUE(post_event(form, event));
  }
  pump_messages();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(delivered.expired());
  DestroyWindow(form.handle());
}

TEST(orvo_lifetime, a_handler_holding_its_own_window_does_not_keep_the_object_alive) {
  wnd<window_top> form = new_<orvo_test::small_form>();
  std::weak_ptr<window_top> button_object, form_object = form.owner();
  {
    wnd<ctrl::button> ok = wnd_cast<ctrl::button>(child_by_id(form, IDC_DEFAULT_BUTTON));
    button_object = ok.owner();
    // The handler holds the button's own wnd, and the form's.
    add_handler<ctrl::button::ev::clicked>(ok, [ok, form](const ctrl::button::ev::clicked&) {
      ok->text = std::string("clicked");
      form->text = std::string("clicked");
    });
    // SendMessageA returns only after the click is handled, so the handler's text can be checked
    // at once.
    SendMessageA(ok.handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(ok->text.get(), "clicked");
  }
  DestroyWindow(form.handle());
  // The test's own wnd also holds the form object, so it is emptied before the expiry checks. What
  // could remain then is the cycle from object to handler and back.
  form = wnd<window_top>();
  pump_messages();
  EXPECT_TRUE(button_object.expired());
  EXPECT_TRUE(form_object.expired());
}

TEST(orvo_lifetime, a_weak_handle_gives_the_window_while_it_exists_and_nothing_after) {
  wnd<window_top> form = new_<orvo_test::small_form>();
  // The wnd returned by the cast ends with this statement, so the lock below succeeds only because
  // the object is held elsewhere while its window exists.
  const weak_wnd<ctrl::button> weak = wnd_cast<ctrl::button>(child_by_id(form, IDC_DEFAULT_BUTTON));
  ASSERT_TRUE(weak.lock().alive());
  EXPECT_EQ(weak.lock()->text.get(), "OK");
  const weak_wnd<> weak_form = form;
  DestroyWindow(form.handle());
  EXPECT_FALSE(weak_form.lock().alive());  // still there (form holds it), but detached
  form = wnd<window_top>();
  pump_messages();
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(weak.lock().empty());
  EXPECT_TRUE(weak_form.lock().empty());
}
