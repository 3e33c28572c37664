// Layout of a resizable form as it is sized for real (SetWindowPos, so the form gets its
// WM_SIZE from the system): ev::size carries the new client size, anchored controls follow
// the edges they are anchored to, the status bar keeps to the bottom edge, and the template's
// size is the smallest the form can be dragged to (WM_GETMINMAXINFO, as the system's sizing
// loop asks it).
#include <gtest/gtest.h>

#include "form_fixture.hpp"
#include "orvo/core/layout.hpp"

using namespace orvo;

namespace {

struct resizable_form : orvo_test::recording_form {
  enum { dialog_id = IDD_RESIZABLE };
};

RECT place_in_parent(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

RECT client_of(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return r;
}

void resize(HWND window, int width, int height) {
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  orvo_test::pump_messages();
}

}  // namespace

class orvo_layout : public orvo_test::form_fixture<resizable_form> {};

TEST_F(orvo_layout, the_size_event_carries_the_new_client_size) {
  std::vector<std::pair<int, int>> sizes;
  add_handler<handle_events::window_top::ev::size>(
      form, [&sizes](const handle_events::window_top::ev::size& e) { sizes.emplace_back(e.width, e.height); });
  RECT outer{};
  GetWindowRect(form.handle(), &outer);
  resize(form.handle(), outer.right - outer.left + 90, outer.bottom - outer.top + 60);
  ASSERT_FALSE(sizes.empty());
  const RECT client = client_of(form.handle());
  EXPECT_EQ(sizes.back(), std::make_pair(static_cast<int>(client.right), static_cast<int>(client.bottom)));
}

TEST_F(orvo_layout, anchored_controls_keep_their_distances_to_the_edges_they_are_anchored_to) {
  const HWND list = control<ctrl::list>(IDC_NAMES_LIST).handle();
  const HWND add = control<ctrl::button>(IDC_ADD).handle();
  const HWND name = control<ctrl::edit>(IDC_NAME).handle();
  anchor_to_parent(window_from_handle(list), anchor::all);
  anchor_to_parent(window_from_handle(add), anchor::right | anchor::bottom);
  anchor_to_parent(window_from_handle(name), anchor::left | anchor::top | anchor::right);
  const RECT client0 = client_of(form.handle());
  const RECT list0 = place_in_parent(list), add0 = place_in_parent(add), name0 = place_in_parent(name);

  RECT outer{};
  GetWindowRect(form.handle(), &outer);
  resize(form.handle(), outer.right - outer.left + 120, outer.bottom - outer.top + 80);
  const RECT client1 = client_of(form.handle());
  const int dx = client1.right - client0.right, dy = client1.bottom - client0.bottom;
  ASSERT_GT(dx, 0);
  ASSERT_GT(dy, 0);

  const RECT list1 = place_in_parent(list), add1 = place_in_parent(add), name1 = place_in_parent(name);
  // Stretched both ways.
  EXPECT_EQ(list1.left, list0.left);
  EXPECT_EQ(list1.top, list0.top);
  EXPECT_EQ(list1.right, list0.right + dx);
  EXPECT_EQ(list1.bottom, list0.bottom + dy);
  // Moved with the bottom-right corner, its size kept.
  EXPECT_EQ(add1.left, add0.left + dx);
  EXPECT_EQ(add1.top, add0.top + dy);
  EXPECT_EQ(add1.right - add1.left, add0.right - add0.left);
  EXPECT_EQ(add1.bottom - add1.top, add0.bottom - add0.top);
  // Stretched across, staying at the top.
  EXPECT_EQ(name1.top, name0.top);
  EXPECT_EQ(name1.bottom, name0.bottom);
  EXPECT_EQ(name1.right, name0.right + dx);

  // And back again when the form shrinks.
  resize(form.handle(), outer.right - outer.left, outer.bottom - outer.top);
  const RECT list2 = place_in_parent(list);
  EXPECT_EQ(list2.right, list0.right);
  EXPECT_EQ(list2.bottom, list0.bottom);
}

TEST_F(orvo_layout, the_status_bar_keeps_to_the_bottom_edge) {
  const HWND status = control<ctrl::status_bar>(IDC_RESIZABLE_STATUS).handle();
  RECT outer{};
  GetWindowRect(form.handle(), &outer);
  for (int grow : {100, 40, 160}) {
    resize(form.handle(), outer.right - outer.left + grow, outer.bottom - outer.top + grow);
    const RECT client = client_of(form.handle());
    const RECT bar = place_in_parent(status);
    EXPECT_EQ(bar.bottom, client.bottom) << "grown by " << grow;
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.right, client.right) << "grown by " << grow;
  }
}

TEST_F(orvo_layout, a_resizable_form_cannot_be_dragged_smaller_than_its_template) {
  RECT made{};
  GetWindowRect(form.handle(), &made);
  const types::size minimum = orvo::minimum_size(form);
  EXPECT_EQ(minimum.width, made.right - made.left);
  EXPECT_EQ(minimum.height, made.bottom - made.top);

  MINMAXINFO limits{};
  limits.ptMinTrackSize.x = 10;
  limits.ptMinTrackSize.y = 10;
  SendMessageA(form.handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, made.right - made.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, made.bottom - made.top);

  // A minimum of the program's own takes its place.
  types::size larger;
  larger.width = minimum.width + 50;
  larger.height = minimum.height + 30;
  set_minimum_size(form, larger);
  limits.ptMinTrackSize.x = limits.ptMinTrackSize.y = 10;
  SendMessageA(form.handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, larger.width);
  EXPECT_EQ(limits.ptMinTrackSize.y, larger.height);
}

TEST(orvo_layout_without_frame, a_form_without_a_sizing_frame_has_no_minimum) {
  wnd<> small = new_<orvo_test::small_form>(wnd_init());
  EXPECT_EQ(orvo::minimum_size(small).width, 0);
  DestroyWindow(small.handle());
  orvo_test::pump_messages();
}
