// Forms made with new_ from this program's dialog resources: creation, wrapping of the
// children, modality, the order in which a click is seen, and the generated-code
// notification table.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "form_fixture.hpp"
#include "orvo/core/window_proc.hpp"

using namespace orvo;
using orvo_test::all_controls_form;
using orvo_test::form_fixture;
using orvo_test::small_form;

namespace {

// The last two entries are auto variants of the check box and radio button; the loop over this
// table wants a live control object for them as for the rest.
const int all_control_ids[] = {
    IDC_BUTTON,   IDC_CHECK_BOX,  IDC_RADIO_BUTTON, IDC_GROUP_BOX,  IDC_EDIT,     IDC_MULTI_EDIT,
    IDC_LABEL,    IDC_LIST,       IDC_LIST_BOX,     IDC_COMBO_BOX,  IDC_HEADER,   IDC_TAB,
    IDC_TAB_FORM, IDC_TREE,       IDC_PROGRESS,     IDC_SLIDER,     IDC_SPIN,     IDC_SCROLL_BAR,
    IDC_DATE_TIME, IDC_MONTH_CAL, IDC_ANIMATE,      IDC_STATUS_BAR, IDC_TOOLBAR,  IDC_REBAR,
    IDC_AUTO_CHECK_BOX, IDC_AUTO_RADIO_BUTTON};

}  // namespace

// SetUp makes a fresh dialog before a test body runs and TearDown destroys it, so the tests share
// no window or recorded events.
class orvo_form_all_controls : public form_fixture<all_controls_form> {};

TEST_F(orvo_form_all_controls, new_makes_a_visible_registered_modeless_form) {
  EXPECT_TRUE(IsWindowVisible(form.handle()));
  EXPECT_TRUE(window_registry::instance().is_registered(form.handle()));
  // "#32770" is the system's own dialog class, which shows that the dialog manager made the
  // window.
  EXPECT_EQ(window_registry::class_name(form.handle()), "#32770");
  // Modeless: new_ returned while the dialog lives, and it has no owner.
  EXPECT_EQ(GetParent(form.handle()), nullptr);
  // The dynamic_cast checks the C++ object behind the window; the lines above would also pass for
  // a form object of another type.
  EXPECT_NE(dynamic_cast<all_controls_form*>(form.typed()), nullptr);
}

// The counters were filled by on_init while new_ ran, so the first half checks the state at that
// moment and the loop checks the children as they are now.
TEST_F(orvo_form_all_controls, every_child_has_an_object_inside_on_init) {
  all_controls_form& f = object();
  // Without this lower bound the next comparison would also pass for a dialog with no children, as
  // 0 equals 0.
  EXPECT_GT(f.children_total, 20);
  EXPECT_EQ(f.children_with_objects, f.children_total);
  // The flag starts as false and is set only after wnd_cast succeeded, so a missing list view
  // fails here just as a wrong class does.
  EXPECT_TRUE(f.list_cast_in_on_init);
  for (int id : all_control_ids) {
    // Adds the control id to a failure message, since the expectations in the loop read alike for
    // each id.
    SCOPED_TRACE(id);
    wnd<window_top> c = child_by_id(form, id);
    EXPECT_TRUE(c.alive());
    EXPECT_NE(dynamic_cast<ctrl::control_base*>(c.typed()), nullptr);
  }
}

// The check is in the cast: control() goes through wnd_cast, which throws orvo::exception when the
// child's object is not of the class asked for. The returned wnd is not needed.
TEST_F(orvo_form_all_controls, children_get_the_classes_of_the_control_factory) {
  EXPECT_NO_THROW(control<ctrl::button>(IDC_BUTTON));
  EXPECT_NO_THROW(control<ctrl::check_box>(IDC_CHECK_BOX));
  EXPECT_NO_THROW(control<ctrl::check_box>(IDC_AUTO_CHECK_BOX));
  EXPECT_NO_THROW(control<ctrl::radio_button>(IDC_RADIO_BUTTON));
  EXPECT_NO_THROW(control<ctrl::radio_button>(IDC_AUTO_RADIO_BUTTON));
  EXPECT_NO_THROW(control<ctrl::group_box>(IDC_GROUP_BOX));
  EXPECT_NO_THROW(control<ctrl::edit>(IDC_EDIT));
  EXPECT_NO_THROW(control<ctrl::multi_edit>(IDC_MULTI_EDIT));
  EXPECT_NO_THROW(control<ctrl::edit>(IDC_MULTI_EDIT));  // a multi_edit is an edit
  EXPECT_NO_THROW(control<ctrl::label>(IDC_LABEL));
  EXPECT_NO_THROW(control<ctrl::list_ctrl>(IDC_LIST));
  EXPECT_NO_THROW(control<ctrl::list_box>(IDC_LIST_BOX));
  EXPECT_NO_THROW(control<ctrl::combo_box>(IDC_COMBO_BOX));
  EXPECT_NO_THROW(control<ctrl::header_ctrl>(IDC_HEADER));
  EXPECT_NO_THROW(control<ctrl::tab>(IDC_TAB));
  EXPECT_NO_THROW(control<ctrl::tab_form>(IDC_TAB_FORM));
  // The converse of the line above: a plain tab must not pass as a tab_form, so the two ids have
  // to yield different classes.
  EXPECT_THROW(control<ctrl::tab_form>(IDC_TAB), orvo::exception);
  EXPECT_NO_THROW(control<ctrl::tree_ctrl>(IDC_TREE));
  EXPECT_NO_THROW(control<ctrl::progress_bar>(IDC_PROGRESS));
  EXPECT_NO_THROW(control<ctrl::slider>(IDC_SLIDER));
  EXPECT_NO_THROW(control<ctrl::spin_button>(IDC_SPIN));
  EXPECT_NO_THROW(control<ctrl::scroll_bar>(IDC_SCROLL_BAR));
  EXPECT_NO_THROW(control<ctrl::date_time>(IDC_DATE_TIME));
  EXPECT_NO_THROW(control<ctrl::month_cal>(IDC_MONTH_CAL));
  EXPECT_NO_THROW(control<ctrl::animate_ctrl>(IDC_ANIMATE));
  EXPECT_NO_THROW(control<ctrl::status_bar>(IDC_STATUS_BAR));
  EXPECT_NO_THROW(control<ctrl::toolbar>(IDC_TOOLBAR));
  EXPECT_NO_THROW(control<ctrl::rebar>(IDC_REBAR));
}

class orvo_form_small : public form_fixture<small_form> {};

// BM_CLICK: the button's clicked list, then the form's on_event, then on_form_event.
TEST_F(orvo_form_small, a_click_reaches_the_button_list_then_on_event_then_on_form_event) {
  // The reference points into the form object and is also captured by the handler below, so it
  // must not be used once the dialog is destroyed.
  small_form& f = object();
  wnd<ctrl::button> ok = control<ctrl::button>(IDC_DEFAULT_BUTTON);
  add_handler<ctrl::button::ev::clicked>(ok, [&f](const ctrl::button::ev::clicked& e) {
    f.record.push_back("clicked list");
    // A button reports its click to its parent as WM_COMMAND with BN_CLICKED, and the event
    // carries that message, not the BM_CLICK sent below.
    EXPECT_EQ(e.msg, static_cast<std::uint32_t>(WM_COMMAND));
  });
  // Drops what was recorded while the dialog was created and SetUp pumped its messages.
  f.record.clear();
  // SendMessageA returns only after the click has been handled, so the record can be read without
  // pumping.
  SendMessageA(ok.handle(), BM_CLICK, 0, 0);
  std::vector<std::string> clicks;
  // A simulated click also causes other messages that may be recorded. Keeping the entries that
  // contain "clicked" leaves the three under test, in their order of arrival.
  for (const std::string& r : f.record)
    if (r.find("clicked") != std::string::npos) clicks.push_back(r);
  const std::vector<std::string> expected = {"clicked list", "on_event clicked", "on_form_event clicked"};
  EXPECT_EQ(clicks, expected);
}

namespace {

struct popup_template_form : orvo_test::recording_form {
  enum { dialog_id = IDD_POPUP_TEMPLATE };
};

struct missing_form : orvo_test::recording_form {
  enum { dialog_id = IDD_MISSING };
};

// Dialogs named by a string: as the script spells it, upper-cased as the resource compiler
// stores it, and a name no module holds.
struct named_form : orvo_test::recording_form {
  static constexpr const char* dialog_id = "Named_Form";
};
struct upper_named_form : orvo_test::recording_form {
  static constexpr const char* dialog_id = "NAMED_FORM";
};
// Beyond ASCII (with UTF-8 as the test program's code page): as the script spells it, and in
// capitals.
struct cyrillic_named_form : orvo_test::recording_form {
  // The u8 prefix fixes the bytes as UTF-8 whatever the compiler's execution character set. From
  // C++20 on such a literal has type char8_t and would not convert to const char* by default.
  static constexpr const char* dialog_id = u8"Окно_формы";
};
struct upper_cyrillic_named_form : orvo_test::recording_form {
  static constexpr const char* dialog_id = u8"ОКНО_ФОРМЫ";
};
struct missing_named_form : orvo_test::recording_form {
  static constexpr const char* dialog_id = "NO_SUCH_FORM";
};

// A modal form destroys itself once it runs: DialogBoxParamA returns when it is gone.
struct modal_form : orvo_test::recording_form {
  enum { dialog_id = IDD_SMALL };
  // Replaces the recording on_init, so the child counters and the list flag of the base keep their
  // initial values in this form.
  void on_init() override {
    ++inits;
    // Posted, not sent: the message waits in the queue until the modal loop runs, whereas a sent
    // one would try to close the dialog while it is still being initialized.
    PostMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  // Static because the form object is gone when new_ returns. Tests reset it to 0 first, as the
  // count carries over between forms.
  static int inits;
};
int modal_form::inits = 0;

// Carries the title into the enumeration callback and the count back out, through its single
// LPARAM.
struct title_count {
  const char* title;
  int count;
};

// Called once for each top-level window of the desktop, including those of other processes; only a
// window of this process with exactly the wanted title is counted. Returning TRUE keeps the
// enumeration going after a match, so duplicates are counted too.
BOOL CALLBACK count_own_window(HWND window, LPARAM data) {
  auto* c = reinterpret_cast<title_count*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char text[256] = {};
  GetWindowTextA(window, text, sizeof(text));
  if (process == GetCurrentProcessId() && std::string(text) == c->title) ++c->count;
  return TRUE;
}

int own_windows_titled(const char* title) {
  title_count c{title, 0};
  // EnumWindows makes its calls before it returns, so passing the address of a local is sound.
  EnumWindows(&count_own_window, reinterpret_cast<LPARAM>(&c));
  return c.count;
}

// What generated code does: a tag per control, a handler taking the event by reference and
// the tag, and the notification table filled in the constructor.
struct generated_like_form : orvo::form {
  enum { dialog_id = IDD_SMALL };
  // Empty tag types: both handlers are named on_clicked and take the same event, so the tag alone
  // separates the overloads.
  struct ok_ {};
  struct second_ {};
  // Looks up the child controls straight away, so the dialog and its children's objects must exist
  // before the form object is constructed.
  generated_like_form() {
    ok = wnd_cast<ctrl::button>(child_by_id(IDC_DEFAULT_BUTTON));
    second = wnd_cast<ctrl::button>(child_by_id(IDC_SECOND_BUTTON));
    {
      // The table has two levels: first the control, then the event's type. A handler is thus
      // found only for its own control and its own event class.
      type_to_event_coll& notif = m_notifications[ok];
      // The typed member pointer selects the overload; &generated_like_form::on_clicked alone
      // would be ambiguous. The call is bound to this, so it is valid only as long as the form
      // object.
      orvo::form_func<generated_like_form, ctrl::button::ev::clicked, ok_>::func f = &generated_like_form::on_clicked;
      auto* func = new orvo::form_func<generated_like_form, ctrl::button::ev::clicked, ok_>(this, f);
      notif[typeid(ctrl::button::ev::clicked)] = form_func_ptr(func);
    }
    {
      type_to_event_coll& notif = m_notifications[second];
      // Same event and same method name as above; second_ makes this pointer take the other
      // overload.
      orvo::form_func<generated_like_form, ctrl::button::ev::clicked, second_>::func f =
          &generated_like_form::on_clicked;
      auto* func = new orvo::form_func<generated_like_form, ctrl::button::ev::clicked, second_>(this, f);
      notif[typeid(ctrl::button::ev::clicked)] = form_func_ptr(func);
    }
  }
  // Records the message number as well, to show that the event itself arrives by reference and not
  // just the tag.
  virtual void on_clicked(ctrl::button::ev::clicked& e, ok_) { calls.push_back("ok " + std::to_string(e.msg)); }
  virtual void on_clicked(ctrl::button::ev::clicked&, second_) { calls.push_back("second"); }

  wnd<ctrl::button> ok;
  wnd<ctrl::button> second;
  std::vector<std::string> calls;
};

}  // namespace

TEST(orvo_form_creation, a_popup_in_the_template_alone_does_not_make_the_form_modal) {
  // Nothing in this form ends a modal loop, so if the template's popup style did make it modal,
  // new_ would not return and the test would hang here.
  wnd<window_top> f = new_<popup_template_form>(wnd_init());
  ASSERT_TRUE(f.alive());
  EXPECT_TRUE(IsWindowVisible(f.handle()));
  DestroyWindow(f.handle());
}

TEST(orvo_form_creation, a_popup_in_the_wnd_init_runs_the_form_modally) {
  wnd_init init;
  init.style = WS_POPUP;
  modal_form::inits = 0;
  wnd<window_top> f = new_<modal_form>(init);
  // By the time a modal new_ returns, the dialog has already been destroyed, so there is no window
  // left to refer to.
  EXPECT_TRUE(f.empty());
  EXPECT_EQ(modal_form::inits, 1);
  // No such form of this process is left (other test programs may show one meanwhile).
  EXPECT_EQ(own_windows_titled("orvo small form"), 0);
}

TEST(orvo_form_creation, a_modal_form_leaves_its_owner_enabled_when_it_ends) {
  // Created without WS_VISIBLE, so it never shows; it only has to be a window that can be disabled
  // and enabled.
  HWND owner = CreateWindowExA(0, "STATIC", "orvo modal owner", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  wnd_init init;
  init.parent = owner;
  init.style = WS_POPUP;
  modal_form::inits = 0;
  EXPECT_TRUE(new_<modal_form>(init).empty());
  EXPECT_EQ(modal_form::inits, 1);
  // A modal dialog disables its owner while it runs; an owner left disabled would take no more
  // input.
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

TEST(orvo_form_creation, a_template_no_module_holds_gives_an_empty_wnd) {
  // The program's own module is the answer for a missing id as well as for a present one, so the
  // result does not tell whether the dialog exists.
  EXPECT_EQ(find_dialog_module(IDD_MISSING), GetModuleHandleA(nullptr));
  EXPECT_EQ(find_dialog_module(IDD_SMALL), GetModuleHandleA(nullptr));
  EXPECT_TRUE(new_<missing_form>(wnd_init()).empty());
  // A creation that fails must not leave its entry among the pending ones.
  EXPECT_TRUE(window_registry::instance().pending_creations.empty());
}

// Returns void because ASSERT_TRUE needs it; a failed assertion leaves only this helper, and the
// caller goes on with the next name.
template <class Form>
void expect_made_from_the_named_dialog() {
  wnd<window_top> f = new_<Form>(wnd_init());
  ASSERT_TRUE(f.alive());
  EXPECT_NE(dynamic_cast<Form*>(f.typed()), nullptr);
  // The title comes from the resource, so the differently spelled names are shown to reach dialogs
  // with the same caption and, below, the same two controls.
  EXPECT_EQ(f->text.get(), "orvo named form");
  EXPECT_NO_THROW(wnd_cast<ctrl::button>(child_by_id(f, IDC_DEFAULT_BUTTON)));
  EXPECT_NO_THROW(wnd_cast<ctrl::edit>(child_by_id(f, IDC_EDIT)));
  DestroyWindow(f.handle());
}

TEST(orvo_form_creation, a_form_is_made_from_a_dialog_named_by_a_string) {
  expect_made_from_the_named_dialog<named_form>();
  expect_made_from_the_named_dialog<upper_named_form>();
  expect_made_from_the_named_dialog<cyrillic_named_form>();
  expect_made_from_the_named_dialog<upper_cyrillic_named_form>();
  EXPECT_NE(FindResourceA(find_dialog_module("Named_Form"), "Named_Form", reinterpret_cast<LPCSTR>(RT_DIALOG)),
            nullptr);
  EXPECT_EQ(find_dialog_module("NO_SUCH_FORM"), GetModuleHandleA(nullptr));
  EXPECT_TRUE(new_<missing_named_form>(wnd_init()).empty());
  EXPECT_TRUE(window_registry::instance().pending_creations.empty());
}

TEST(orvo_form_creation, apply_init_moves_and_restyles_the_form) {
  wnd_init init;
  init.has_rect = true;
  // Four different numbers, so that swapped fields would show in the comparison.
  init.rect = types::rectangle{20, 30, 250, 120};
  wnd<window_top> f = new_<popup_template_form>(init);
  ASSERT_TRUE(f.alive());
  EXPECT_EQ(f->rect.get(), init.rect);
  DestroyWindow(f.handle());
}

TEST(orvo_form_creation, the_notification_table_of_generated_code_is_called_for_its_control) {
  wnd<window_top> f = new_<generated_like_form>(wnd_init());
  ASSERT_TRUE(f.alive());
  generated_like_form& g = *wnd_cast<generated_like_form>(f).typed();
  SendMessageA(g.ok.handle(), BM_CLICK, 0, 0);
  SendMessageA(g.second.handle(), BM_CLICK, 0, 0);
  // Events of the form itself and other events of the controls call nothing.
  SendMessageA(f.handle(), WM_SIZE, 0, 0);
  SendMessageA(f.handle(), WM_COMMAND, MAKEWPARAM(IDC_DEFAULT_BUTTON, BN_SETFOCUS), 0);
  // 273 is 0x0111, WM_COMMAND, the message that carried the click. Exactly two entries also prove
  // that the two messages sent after the clicks added none.
  EXPECT_EQ(g.calls, (std::vector<std::string>{"ok 273", "second"}));
  DestroyWindow(f.handle());
}

// Both wnd values outlive their windows on purpose. Destroying the dialog destroys its button too,
// and using the stale wnd must then throw instead of reaching a dead object.
TEST(orvo_form_creation, a_form_object_is_detached_with_its_children_when_destroyed) {
  wnd<window_top> f = new_<small_form>(wnd_init());
  wnd<window_top> ok = child_by_id(f, IDC_DEFAULT_BUTTON);
  DestroyWindow(f.handle());
  EXPECT_FALSE(f.alive());
  EXPECT_FALSE(ok.alive());
  EXPECT_THROW(ok->text.get(), orvo::exception);
}

namespace {

// A form without dialog template: made as a plain "STATIC" child window.
struct templateless_form : orvo_test::recording_form {
  enum { dialog_id = 0 };
};

}  // namespace

TEST(orvo_form_creation, a_form_without_template_is_a_plain_window_that_still_gets_its_events) {
  wnd<window_top> host = new_<small_form>(wnd_init());
  wnd_init init;
  // A child window cannot be created without a parent, so a small form serves as host.
  init.parent = host.handle();
  wnd<window_top> f = new_<templateless_form>(init);
  ASSERT_TRUE(f.alive());
  // The class name is compared in lower case, although the window is created as "STATIC".
  EXPECT_EQ(window_registry::class_name(f.handle()), "static");
  // With has_rect not set, this is the default rectangle of a form without template.
  EXPECT_EQ(f->rect.get(), (types::rectangle{0, 0, 100, 100}));
  // It has no dialog procedure slot, so it is subclassed with the window procedure.
  EXPECT_EQ(GetWindowLongPtrA(f.handle(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&wnd_proc));
  templateless_form& t = *wnd_cast<templateless_form>(f).typed();
  t.record.clear();
  int commands = 0;
  add_handler<handle_events::window_top::ev::menu>(f, [&commands](const handle_events::window_top::ev::menu&) { ++commands; });
  SendMessageA(f.handle(), WM_COMMAND, MAKEWPARAM(1, 0), 0);  // a command from no child: the menu list
  EXPECT_EQ(commands, 1);
  // The menu event went to its own handler list and did not reach on_event or on_form_event.
  EXPECT_TRUE(t.record.empty());
  SendMessageA(f.handle(), WM_USER + 5, 0, 0);  // no event class: the catch-all list
  // With no class of its own the message arrives as a plain ev::base, hence the name "base" in
  // both entries.
  EXPECT_EQ(t.record, (std::vector<std::string>{"on_event base", "on_form_event base"}));
  int sizes = 0;
  add_handler<handle_events::window_top::ev::size>(f, [&sizes](const handle_events::window_top::ev::size&) { ++sizes; });
  SendMessageA(f.handle(), WM_SIZE, 0, 0);
  EXPECT_EQ(sizes, 1);
  // Destroying the host takes the child form with it, which the next line confirms.
  DestroyWindow(host.handle());
  EXPECT_FALSE(f.alive());
}

TEST(orvo_form_creation, has_style_on_a_top_level_form_keeps_it_top_level_with_its_extended_style) {
  // The template's own styles, as a form without has_style gets them.
  wnd<window_top> plain = new_<small_form>();
  // The 64-bit value holds the window style in its low 32 bits and the extended style in its high
  // 32 bits.
  const std::uint64_t template_style = plain->style.get();
  DestroyWindow(plain.handle());

  wnd_init init;
  init.has_style = true;
  // The cast must come before the shift, as shifting a 32-bit value by 32 is undefined.
  // WS_EX_TOOLWINDOW, 0x80, becomes 0x8000000000 and so leaves the low half free for the window
  // style.
  init.style = (static_cast<std::uint64_t>(WS_EX_TOOLWINDOW) << 32) | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  wnd<window_top> f = new_<small_form>(init);
  const std::uint64_t style = f->style.get();
  const std::uint32_t window_style = static_cast<std::uint32_t>(style);
  const std::uint32_t extended = static_cast<std::uint32_t>(style >> 32);
  // WS_POPUP is expected although init does not ask for it: the template's bit survives. WS_CHILD
  // must stay clear, or the form would no longer be top-level.
  const struct {
    const char* bit;
    std::uint32_t value;
    bool set;
  } window_bits[] = {
      {"WS_CHILD", WS_CHILD, false},        {"DS_CONTROL", DS_CONTROL, false},
      {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX, false}, {"WS_POPUP (template)", WS_POPUP, true},
      {"WS_THICKFRAME (asked)", WS_THICKFRAME, true}, {"WS_CAPTION (asked)", WS_CAPTION, true},
  };
  for (const auto& b : window_bits) EXPECT_EQ((window_style & b.value) != 0, b.set) << b.bit;
  EXPECT_NE(extended & WS_EX_TOOLWINDOW, 0u) << "the extended style asked for";
  const std::uint32_t template_extended = static_cast<std::uint32_t>(template_style >> 32);
  // Masking first tests that the template's bits are all kept and lets further ones, such as the
  // tool window bit, be present.
  EXPECT_EQ(extended & template_extended, template_extended) << "the template's extended style";
  // GA_PARENT gives the desktop for a top-level window; GetParent would give the owner of a popup
  // instead.
  EXPECT_EQ(GetAncestor(f.handle(), GA_PARENT), GetDesktopWindow());
  DestroyWindow(f.handle());
}

namespace {

// Data in through the constructor, out through a reference and the modal result.
struct answer {
  std::string typed;
};
struct asking_form : orvo_test::recording_form {
  enum { dialog_id = IDD_SMALL };
  // In question(std::move(question)) the outer name is the member and the inner one the parameter.
  // out is kept as a reference, so the caller's answer must outlive the form.
  asking_form(std::string question, answer& out, INT_PTR ending) : question(std::move(question)), out(out), ending(ending) {}
  void on_init() override {
    child_by_id(IDC_EDIT)->text = question;
    // An ending of 0 means modeless use: nothing is posted and the form stays open. Otherwise the
    // posted message is handled once the modal loop runs, after on_init has returned.
    if (ending != 0) PostMessageA(handle, WM_APP + 1, 0, 0);
  }
  void pre_event(ev::base& e) override {  // every message, plain ones included
    if (e.msg != WM_APP + 1) return;
    // Must read the edit box before end_modal, while the control still exists. The added "!"
    // proves that the text passed through here: "modal?" comes out as "modal?!".
    out.typed = child_by_id(IDC_EDIT)->text.get() + "!";
    end_modal(ending);
  }
  std::string question;
  answer& out;
  INT_PTR ending;
};

}  // namespace

TEST(orvo_form_creation, constructor_arguments_reach_the_form_and_show_modal_returns_its_result) {
  answer a;
  // std::ref hands over the variable itself, so that the form writes into a and not into a copy.
  wnd<window_top> modeless = new_<asking_form>(wnd_init(), std::string("name?"), std::ref(a), INT_PTR(0));
  EXPECT_EQ(child_by_id(modeless, IDC_EDIT)->text.get(), "name?");
  DestroyWindow(modeless.handle());

  // No WS_POPUP is given here: show_modal runs the form modally by itself and returns the value
  // passed to end_modal.
  EXPECT_EQ(show_modal<asking_form>(wnd_init(), std::string("modal?"), std::ref(a), INT_PTR(42)), 42);
  EXPECT_EQ(a.typed, "modal?!");
  // new_<T>() stays as it was: no arguments, a modal form gives an empty wnd.
  wnd_init popup;
  popup.style = WS_POPUP;
  modal_form::inits = 0;
  EXPECT_TRUE(new_<modal_form>(popup).empty());
  EXPECT_EQ(modal_form::inits, 1);
  // The close box of a modal form: IDCANCEL.
  struct closing_modal : modal_form {};
  // The inherited on_init posts SC_CLOSE, and no end_modal call supplies a result of its own.
  EXPECT_EQ(show_modal<closing_modal>(), IDCANCEL);
}
