/*
 * Maps the properties of a list box onto LB_ messages. The constructor creates an impl that points
 * back to its control and binds the impl's functions to the properties, so that reading or writing
 * a property runs the function, which sends its message through send. Nothing is cached: a read
 * asks the control itself, and an LB_ERR (-1) answer reaches the caller unchanged where the
 * property is an int.
 */
#include "orvo/controls/list_box.hpp"

namespace orvo {
namespace ctrl {

struct list_box::impl {
  explicit impl(list_box* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  int get_count() const { return static_cast<int>(send(LB_GETCOUNT, 0, 0)); }
  void set_count(const int& count) { send(LB_SETCOUNT, static_cast<WPARAM>(count), 0); }

  int get_selection() const { return static_cast<int>(send(LB_GETCURSEL, 0, 0)); }
  void set_selection(const int& index) { send(LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

  int get_top_index() const { return static_cast<int>(send(LB_GETTOPINDEX, 0, 0)); }
  void set_top_index(const int& index) { send(LB_SETTOPINDEX, static_cast<WPARAM>(index), 0); }

  int get_horizontal_extent() const {
    return static_cast<int>(send(LB_GETHORIZONTALEXTENT, 0, 0));
  }
  void set_horizontal_extent(const int& width) {
    send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width), 0);
  }

  // LB_GETSEL answers LB_ERR (-1) for an unknown index.
  bool get_selected(int index) const { return send(LB_GETSEL, static_cast<WPARAM>(index), 0) > 0; }
  // LB_SETSEL takes its arguments the other way round from LB_GETSEL: the flag in wParam, the
  // index in lParam. Index -1 applies the flag to all items.
  void set_selected(int index, const bool& value) { send(LB_SETSEL, value ? 1 : 0, index); }

  // A single-selection list box answers LB_ERR here, so -1 is read.
  int get_selected_count() const { return static_cast<int>(send(LB_GETSELCOUNT, 0, 0)); }

  int get_caret_index() const { return static_cast<int>(send(LB_GETCARETINDEX, 0, 0)); }
  void set_caret_index(const int& index) {
    // The 1 lets the control stop scrolling once the item is partly visible; 0 would scroll until
    // it shows fully.
    send(LB_SETCARETINDEX, static_cast<WPARAM>(index), 1);
  }

  list_box* owner;
};

list_box::list_box() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* p = impl_ptr.get();
  bind_property(count, p, &impl::get_count, &impl::set_count);
  bind_property(selection, p, &impl::get_selection, &impl::set_selection);
  bind_property(top_index, p, &impl::get_top_index, &impl::set_top_index);
  bind_property(horizontal_extent, p, &impl::get_horizontal_extent,
                &impl::set_horizontal_extent);
  bind_property(selected, p, &impl::get_selected, &impl::set_selected);
  bind_getter(selected_count, p, &impl::get_selected_count);
  bind_property(caret_index, p, &impl::get_caret_index, &impl::set_caret_index);
}

list_box::~list_box() = default;

}  // namespace ctrl
}  // namespace orvo
