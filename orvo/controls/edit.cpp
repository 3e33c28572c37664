#include "orvo/controls/edit.hpp"

#include "orvo/controls/control_kind.hpp"

namespace orvo {
namespace ctrl {

struct edit::impl {
  explicit impl(edit* o) : owner(o) {}

  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return send_control_message(owner, message, wparam, lparam);
  }

  int get_first_visible_line() const { return static_cast<int>(send(EM_GETFIRSTVISIBLELINE, 0, 0)); }

  // Only the low byte counts: 0x95 goes out sign-extended, ending in FF95, and is cut back to the
  // one byte 0x95 here.
  char get_password_char() const {
    return static_cast<char>(send(EM_GETPASSWORDCHAR, 0, 0) & 0xFF);
  }
  // The character goes out sign-extended, as a char argument of the message would.
  void set_password_char(const char& c) {
    send(EM_SETPASSWORDCHAR, static_cast<WPARAM>(static_cast<int>(static_cast<signed char>(c))), 0);
  }

  // From the style, not a message: the handle comes straight from the object, so a window
  // object without a window reads false.
  bool get_read_only() const {
    const HWND window = owner->id.get().handle;
    return window && (GetWindowLongPtrA(window, GWL_STYLE) & ES_READONLY) != 0;
  }
  // EM_SETREADONLY switches the ES_READONLY style bit, which is why get_read_only can rely on the
  // style.
  void set_read_only(const bool& value) { send(EM_SETREADONLY, value ? 1 : 0, 0); }

  bool get_can_undo() const { return send(EM_CANUNDO, 0, 0) != 0; }

  int get_limit() const { return static_cast<int>(send(EM_GETLIMITTEXT, 0, 0)); }
  // 0 asks the control for its largest limit, so it does not read back as 0.
  void set_limit(const int& characters) { send(EM_LIMITTEXT, static_cast<WPARAM>(characters), 0); }

  selection_type get_selection() const {
    DWORD start = 0, end = 0;
    // The positions are taken from the two 32-bit out values, since the message's result packs
    // them into 16 bits each and cannot hold positions past 65535.
    send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    selection_type result;
    result.start = static_cast<int>(start);
    result.end = static_cast<int>(end);
    return result;
  }
  void set_selection(const selection_type& s) {
    // Start 0 with end -1 selects the whole text, and start -1 removes the selection.
    send(EM_SETSEL, static_cast<WPARAM>(s.start), static_cast<LPARAM>(s.end));
  }

  edit* owner;
};

edit::edit() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* i = impl_ptr.get();
  bind_getter(first_visible_line, i, &impl::get_first_visible_line);
  bind_property(password_char, i, &impl::get_password_char, &impl::set_password_char);
  bind_property(read_only, i, &impl::get_read_only, &impl::set_read_only);
  bind_getter(can_undo, i, &impl::get_can_undo);
  bind_property(limit, i, &impl::get_limit, &impl::set_limit);
  bind_property(selection, i, &impl::get_selection, &impl::set_selection);
}

edit::~edit() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void edit::link_class() {}

namespace {

// The edit's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<edit>();
  b.notifications<he::edit::ev::focus>(k, {EN_SETFOCUS, EN_KILLFOCUS});
  b.notifications<he::edit::ev::change>(k, {EN_CHANGE});
  b.notifications<he::edit::ev::update>(k, {EN_UPDATE});
  b.notifications<he::edit::ev::max_text>(k, {EN_MAXTEXT});
  b.bind<edit, &he::edit::on_focus>(k);
  b.bind<edit, &he::edit::on_change>(k);
  b.bind<edit, &he::edit::on_update>(k);
  b.bind<edit, &he::edit::on_max_text>(k);
}

const orvo::detail::control_registration registration({"edit", nullptr, &orvo::detail::make_control<edit>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::edit::link_class() { ctrl::edit::link_class(); }
}  // namespace orvo
