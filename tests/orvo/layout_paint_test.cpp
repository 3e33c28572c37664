// What a resizable form and its anchored controls paint while the form is sized, on the
// screen (a shown form, real windows under Wine): each size step should move the controls in
// one go, the form should not erase its background over them (which
// shows as flicker: background first, the control a moment later), and every control that was
// moved or sized should be drawn again (after a frame drag under Wine a moved control that is
// not drawn again stays blank). The counts of each step are printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "form_fixture.hpp"
#include "orvo/core/layout.hpp"

using namespace orvo;

namespace {

struct resizable_form : orvo_test::recording_form {
  enum { dialog_id = IDD_RESIZABLE };
};

// Counts what one window is asked to paint, by sub-classing it in front of its procedure. For
// the form's erasing it notes whether the erased area reached into one of its children.
class paint_counter {
 public:
  explicit paint_counter(HWND window) : window_(window) {
    counters()[window_] = this;
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure)));
  }
  ~paint_counter() {
    if (IsWindow(window_)) SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    counters().erase(window_);
  }
  paint_counter(const paint_counter&) = delete;
  paint_counter& operator=(const paint_counter&) = delete;

  void clear() { paints = erases = erases_over_children = erases_over_watched = 0; }
  int paints = 0;
  int erases = 0;
  int erases_over_children = 0;  // children clipped out of their parent's drawing
  RECT watched{};                // an area of the window, in client coordinates
  int erases_over_watched = 0;

 private:
  static std::map<HWND, paint_counter*>& counters() {
    static std::map<HWND, paint_counter*> all;
    return all;
  }
  static int& drawing_controls() {
    static int depth = 0;
    return depth;
  }
  static LRESULT CALLBACK procedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    paint_counter* self = counters()[window];
    if (msg == WM_PAINT && (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) == 0) ++self->paints;
    if (msg == WM_PAINT && (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) != 0) {
      ++self->paints;
      // A control drawing itself may have its parent draw the background behind it (a themed
      // button does, with the control's own DC): that is the control's drawing, not the form's.
      ++drawing_controls();
      const LRESULT result = CallWindowProcA(self->previous_, window, msg, wparam, lparam);
      --drawing_controls();
      return result;
    }
    if (msg == WM_ERASEBKGND && drawing_controls() == 0) {
      ++self->erases;
      const HDC dc = reinterpret_cast<HDC>(wparam);
      if (RectVisible(dc, &self->watched)) ++self->erases_over_watched;
      for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) || (GetWindowLongPtrA(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0) continue;
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        if (RectVisible(dc, &r)) {
          ++self->erases_over_children;
          break;
        }
      }
    }
    return CallWindowProcA(self->previous_, window, msg, wparam, lparam);
  }

  HWND window_;
  WNDPROC previous_ = nullptr;
};

RECT place_in_parent(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Shows the form (at its size, or sized) above the other programs' windows and away from where
// they show theirs, so that no other window uncovers it during a count.
void show_alone(HWND window, int width, int height) {
  const UINT size = width > 0 ? 0 : SWP_NOSIZE;
  SetWindowPos(window, HWND_TOPMOST, 860, 560, width, height, size | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

class orvo_layout_paint : public orvo_test::form_fixture<resizable_form> {};

TEST_F(orvo_layout_paint, each_size_step_draws_each_moved_control_again_and_never_erases_over_them) {
  struct anchored {
    const char* name;
    HWND window;
    anchor::type edges;
  };
  const std::vector<anchored> children = {
      {"list (all edges)", control<ctrl::list>(IDC_NAMES_LIST).handle(), anchor::all},
      {"button (right, bottom)", control<ctrl::button>(IDC_ADD).handle(), anchor::right | anchor::bottom},
      {"edit (left, top, right)", control<ctrl::edit>(IDC_NAME).handle(), anchor::left | anchor::top | anchor::right},
  };
  for (const anchored& c : children) anchor_to_parent(window_from_handle(c.window), c.edges);

  const HWND window = form.handle();
  show_alone(window, 0, 0);
  UpdateWindow(window);
  orvo_test::pump_messages();

  paint_counter parent(window);
  std::vector<std::unique_ptr<paint_counter>> counts;
  for (const anchored& c : children) counts.emplace_back(new paint_counter(c.window));

  RECT outer{};
  GetWindowRect(window, &outer);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  // Grown in steps both ways, then shrunk back, as a frame drag does.
  const int steps[] = {8, 16, 24, 32, 40, 32, 24, 16, 8, 0};
  std::printf("size step: parent paints/erases/erases over children; per control paints/erases\n");
  for (int grow : steps) {
    std::vector<RECT> before;
    for (const anchored& c : children) before.push_back(place_in_parent(c.window));
    parent.clear();
    for (auto& c : counts) c->clear();

    SetWindowPos(window, nullptr, 0, 0, width + grow, height + grow, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    orvo_test::pump_messages();

    std::printf("  +%-3d form %d/%d/%d;", grow, parent.paints, parent.erases, parent.erases_over_children);
    EXPECT_EQ(parent.erases_over_children, 0) << "the form erased over its controls at +" << grow;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const bool moved = !(place_in_parent(children[i].window) == before[i]);
      std::printf(" %s %d/%d", children[i].name, counts[i]->paints, counts[i]->erases);
      // How often a control draws itself in a step is printed, not checked: the count takes in
      // drawing the layout does not ask for (in two of seven loaded full runs the edit was
      // drawn two or three times in a growing step, with the form's erasing clipped as ever),
      // so it is no measure of the layout's own drawing.
      if (moved) {
        EXPECT_GE(counts[i]->paints, 1) << children[i].name << " moved but not drawn again at +" << grow;
      }
    }
    std::printf("\n");
  }
}

// A group box draws its frame and caption and leaves its inside to the form: the form, which
// clips its other controls out of its drawing once they are anchored, still draws there.
TEST_F(orvo_layout_paint, the_form_still_draws_inside_a_group_box) {
  const HWND window = form.handle();
  // Room below the list, which is not anchored and stays.
  RECT outer{};
  GetWindowRect(window, &outer);
  show_alone(window, outer.right - outer.left, outer.bottom - outer.top + 120);
  const RECT list = place_in_parent(control<ctrl::list>(IDC_NAMES_LIST).handle());
  const HWND group = CreateWindowExA(0, "Button", "Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, list.bottom + 10,
                                     150, 70, window, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(group, nullptr);
  anchor_to_parent(window_from_handle(control<ctrl::edit>(IDC_NAME).handle()), anchor::left | anchor::top | anchor::right);
  UpdateWindow(window);
  orvo_test::pump_messages();

  paint_counter parent(window);
  const RECT inside{40, list.bottom + 40, 120, list.bottom + 60};  // well inside the group box's frame
  parent.watched = inside;
  InvalidateRect(window, &inside, TRUE);
  UpdateWindow(window);
  orvo_test::pump_messages();
  EXPECT_GE(parent.erases_over_watched, 1) << "the form's background was not drawn inside the group box";
  DestroyWindow(group);
}
