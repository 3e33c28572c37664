// Real-window fixture for the orvo tests: a dialog made with orvo::new_ from this test
// program's own dialog resources (test_dialogs.rc, compiled into every orvo test program),
// shown on the display the tests run on.
//
//   class my_test : public form_fixture<all_controls_form> {};
//   TEST_F(my_test, x) {
//     orvo::wnd<orvo::ctrl::list> list = control<orvo::ctrl::list>(IDC_LIST);
//     ...
//   }
//
// all_controls_form (dialog IDD_ALL_CONTROLS) holds one control of every class the library
// wraps; small_form (IDD_SMALL) two buttons and an edit box; keyboard_form (IDD_KEYBOARD) two
// edits, a drop-down combo and two buttons. Both record what reaches their
// catch-all handling, so tests can observe events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvo/controls/all_controls.hpp"
#include "orvo/core/form.hpp"
#include "orvo/core/message_loop.hpp"
#include "orvo/core/dispatch.hpp"
#include "test_resource.h"

namespace orvo_test {

// Dispatches every message queued for the calling thread (creation notices included).
void pump_messages();

// A form that records the events of its catch-all handling, in order, as text:
// "on_event <type>" and "on_form_event <type>" (<type> is the event's class name).
struct recording_form : orvo::form {
  void on_event(const orvo::ev::base& e) override;
  void on_form_event(const orvo::ev::base& e) override;
  void on_init() override;

  std::vector<std::string> record;
  // Filled by on_init: how many child controls had objects at that moment, and whether a
  // list view child was already a ctrl::list.
  int children_with_objects = 0;
  int children_total = 0;
  bool list_cast_in_on_init = false;
};

struct all_controls_form : recording_form {
  enum { dialog_id = IDD_ALL_CONTROLS };
};

struct small_form : recording_form {
  enum { dialog_id = IDD_SMALL };
};

// Two edits, a drop-down combo, a default button and a button with a mnemonic ("&Second").
struct keyboard_form : recording_form {
  enum { dialog_id = IDD_KEYBOARD };
};

// The class name of an event's dynamic type, without namespaces ("clicked", "base").
std::string event_name(const orvo::ev::base& e);

template <class Form>
class form_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form = orvo::new_<Form>(orvo::wnd_init());
    ASSERT_TRUE(form.alive());
    pump_messages();
  }
  void TearDown() override {
    if (form.alive()) DestroyWindow(form.handle());
    pump_messages();
  }

  Form& object() { return *orvo::wnd_cast<Form>(form).typed(); }

  template <class C>
  orvo::wnd<C> control(int id) {
    return orvo::wnd_cast<C>(orvo::child_by_id(form, id));
  }
  HWND child(int id) { return GetDlgItem(form.handle(), id); }

  orvo::wnd<orvo::window_top> form;
};

}  // namespace orvo_test
