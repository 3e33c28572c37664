// The window object's properties on real windows, and the life of a wnd.
#include <gtest/gtest.h>

#include <string>

#include "form_fixture.hpp"

using namespace orvo;
using orvo_test::pump_messages;

namespace {

// A top-level window with caption and frame, made by the library (a generic window object).
class orvo_window : public ::testing::Test {
 protected:
  void SetUp() override {
    wnd_init init;
    init.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL;
    init.has_rect = true;
    // The four numbers are left, top, width and height, not right and bottom: the window spans 50
    // to 350 across and 60 to 260 down.
    init.rect = types::rectangle{50, 60, 300, 200};
    init.text = "orvo window";
    window = new_window<window_base>("STATIC", init);
    ASSERT_TRUE(window.alive());
  }
  void TearDown() override {
    // Goes through object() because a case may have destroyed the window already, and -> on a
    // detached wnd throws.
    if (IsWindow(window.object()->handle)) DestroyWindow(window.object()->handle);
    pump_messages();
  }
  wnd<window_top> window;
};

}  // namespace

TEST_F(orvo_window, text_empty_and_long) {
  EXPECT_EQ(window->text.get(), "orvo window");
  window->text = "";
  EXPECT_EQ(window->text.get(), "");
  // Long enough that a read cut off at a fixed buffer of, say, 256 characters would show up as a
  // difference.
  const std::string long_text(300, 'x');
  window->text = long_text;
  EXPECT_EQ(window->text.get(), long_text);
}

TEST_F(orvo_window, id_and_process_and_thread) {
  EXPECT_EQ(window->id.get().handle, window.handle());
  EXPECT_EQ(window->process_id.get(), GetCurrentProcessId());
  EXPECT_EQ(window->thread_id.get(), GetCurrentThreadId());
}

TEST_F(orvo_window, parent_of_a_top_level_window_is_empty) { EXPECT_TRUE(window->parent.get().empty()); }

TEST_F(orvo_window, shown_with_an_unknown_value_changes_nothing) {
  // 7 stands for a value the property does not know. The window starts visible and not minimized,
  // so a wrong reaction to it could be seen.
  window->shown = static_cast<types::shown::type>(7);
  EXPECT_TRUE(IsWindowVisible(window.handle()));
  EXPECT_FALSE(IsIconic(window.handle()));
  window->shown = types::shown::minimized;
  EXPECT_TRUE(IsIconic(window.handle()));
  window->shown = types::shown::normal;
  EXPECT_FALSE(IsIconic(window.handle()));
}

TEST_F(orvo_window, visible_and_enabled) {
  window->visible = false;
  EXPECT_FALSE(window->visible.get());
  window->visible = true;
  EXPECT_TRUE(window->visible.get());
  window->enabled = false;
  EXPECT_FALSE(IsWindowEnabled(window.handle()));
  window->enabled = true;
  EXPECT_TRUE(window->enabled.get());
}

TEST_F(orvo_window, rect_and_client_rect) {
  const types::rectangle r = window->rect;
  EXPECT_EQ(r, (types::rectangle{50, 60, 300, 200}));
  // The frame adds the difference between window and client size, whatever it is.
  const types::rectangle client = window->client_rect;
  // If the client area were 284 wide, frame_w would be 300 - 284 = 16, and asking for a client
  // width of 200 would give a window 216 wide. The 10, 10 in the assigned rectangle does not move
  // the window: it stays at 50, 60.
  const int frame_w = r.width - client.width, frame_h = r.height - client.height;
  window->client_rect = types::rectangle{10, 10, 200, 100};
  EXPECT_EQ(window->rect.get(), (types::rectangle{50, 60, 200 + frame_w, 100 + frame_h}));
  EXPECT_EQ(window->client_rect.get().width, 200);
  EXPECT_EQ(window->client_rect.get().height, 100);
}

TEST_F(orvo_window, rect_of_a_child_is_relative_to_the_parent_client_area) {
  // Made by a plain Win32 call, so window_from_handle has to supply the object. The child needs no
  // cleanup of its own, as it is destroyed with its parent.
  HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 7, 9, 30, 20, window.handle(), nullptr,
                               nullptr, nullptr);
  wnd<window_top> c = window_from_handle(child);
  EXPECT_EQ(c->rect.get(), (types::rectangle{7, 9, 30, 20}));
  EXPECT_EQ(c->parent.get(), window);
  EXPECT_EQ(window->first_child.get(), c);
}

TEST_F(orvo_window, style_round_trip_keeps_both_halves) {
  const std::uint64_t style = window->style;
  EXPECT_EQ(static_cast<std::uint32_t>(style), static_cast<std::uint32_t>(GetWindowLongPtrA(window.handle(), GWL_STYLE)));
  EXPECT_EQ(static_cast<std::uint32_t>(style >> 32),
            static_cast<std::uint32_t>(GetWindowLongPtrA(window.handle(), GWL_EXSTYLE)));
  window->style = style;
  EXPECT_EQ(window->style.get(), style);
  // The low 32 bits hold the style and the high 32 bits the extended style. The flag is widened
  // before the shift, because shifting a 32-bit value by 32 is undefined.
  window->style = style | (std::uint64_t(WS_EX_TOOLWINDOW) << 32);
  EXPECT_TRUE(GetWindowLongPtrA(window.handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
}

TEST_F(orvo_window, scroll_info_with_an_unknown_bar_reads_the_horizontal_one) {
  // The fields used here are min, max, page and pos in that order. Windows holds pos to at most
  // max - (page - 1), here 91 and 46, so 40 and 7 read back unchanged. The two bars get different
  // numbers so that a mix-up shows.
  window->scroll_info[types::scroll_bar_type::horizontal] = types::scroll_info{0, 100, 10, 40, 0};
  window->scroll_info[types::scroll_bar_type::vertical] = types::scroll_info{0, 50, 5, 7, 0};
  const types::scroll_info h = window->scroll_info[static_cast<types::scroll_bar_type::type>(7)];
  EXPECT_EQ(h.max, 100);
  EXPECT_EQ(h.pos, 40);
  EXPECT_EQ(h.page, 10);
  const types::scroll_info v = window->scroll_info.get(types::scroll_bar_type::vertical);
  EXPECT_EQ(v.max, 50);
  EXPECT_EQ(v.pos, 7);
  window->scroll_bar_visible[types::scroll_bar_type::vertical] = false;
  EXPECT_FALSE(GetWindowLongPtrA(window.handle(), GWL_STYLE) & WS_VSCROLL);
  window->scroll_bar_enabled[types::scroll_bar_type::horizontal] = false;
  window->scroll_bar_enabled[types::scroll_bar_type::horizontal] = true;
}

TEST_F(orvo_window, capture_with_both_flags_takes_mouse_and_focus) {
  // The flags are bits, and joining them with | gives an integer, hence the cast. Further down the
  // mouse flag is cleared by itself, which releases the capture.
  window->capture[static_cast<types::capture::type>(types::capture::mouse | types::capture::focus)] = true;
  EXPECT_EQ(GetCapture(), window.handle());
  EXPECT_EQ(GetFocus(), window.handle());
  EXPECT_EQ(focus_window.get(), window);
  window->capture[types::capture::mouse] = false;
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(orvo_window, redraw_is_sent_as_wm_setredraw) {
  std::vector<bool> seen;
  add_handler<handle_events::window_top::ev::set_redraw>(
      window, [&seen](const handle_events::window_top::ev::set_redraw& e) { seen.push_back(e.redraw); });
  window->redraw = false;
  window->redraw = true;
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(orvo_window, redraw_of_an_object_whose_window_is_gone_sends_to_no_window) {
  const wnd<window_top> kept = window;  // keeps the object after the registry lets go
  DestroyWindow(window.handle());
  ASSERT_FALSE(kept.alive());
  // Reached through object(), since kept-> would throw before the property's setter could run.
  EXPECT_NO_THROW(kept.object()->redraw = false);
  EXPECT_NO_THROW(kept.object()->redraw = true);
}

TEST_F(orvo_window, the_unbound_side_of_a_property_throws_bad_function_call) {
  // Made without a getter or setter, so either use ends in a call of an empty std::function.
  read_write<int> unbound;
  EXPECT_THROW(unbound.get(), std::bad_function_call);
  EXPECT_THROW(unbound = 3, std::bad_function_call);
}

TEST_F(orvo_window, a_wnd_kept_after_destruction_throws_but_copies_release_cleanly) {
  wnd<window_top> kept = window;
  wnd<window_top> copy = kept;
  DestroyWindow(window.handle());
  EXPECT_FALSE(kept.alive());
  EXPECT_EQ(kept.handle(), nullptr);
  try {
    kept->text.get();
    FAIL() << "access through a detached wnd returned";
  } catch (const orvo::exception& e) {
    EXPECT_STREQ(e.what(), "invalid window");
  }
  wnd<window_top> another = copy;  // copying still works
  copy = wnd<window_top>();
  another = wnd<window_top>();
  // Four wnds shared the object: window, kept, copy and another. Two were emptied, which leaves 2;
  // a reference still held by the registry would make it 3.
  EXPECT_EQ(kept.owner().use_count(), 2);  // kept and the fixture's window: the registry let go
}

TEST(orvo_window_object, a_null_handle_cannot_get_an_object) {
  try {
    // Constructed directly, past new_, with no window behind it. The constructor has to throw, so
    // the object does not come into being.
    window_instance_t<window_base> w(nullptr);
    FAIL() << "a window object was made for a null handle";
  } catch (const orvo::exception& e) {
    EXPECT_STREQ(e.what(), "invalid window creation - it should be created with new_");
  }
}

TEST(orvo_window_object, active_window_is_empty_or_a_window) {
  const wnd<window_top> active = active_window;
  // GetActiveWindow answers for the calling thread and may be null; an empty wnd gives a null
  // handle too, so the comparison holds in both cases.
  EXPECT_EQ(active.handle(), GetActiveWindow());
}
