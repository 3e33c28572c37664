#include "orvo/core/form.hpp"

#include <exception>
#include <vector>

#include "orvo/core/creation_records.hpp"
#include "orvo/core/layout.hpp"
#include "orvo/core/window_proc.hpp"

namespace orvo {

form::form() {
  // The children exist already (the dialog manager made them before WM_INITDIALOG): wrap
  // them now, so every control has its object before the form is registered.
  std::vector<HWND> children;
  for (HWND child = GetWindow(handle, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  for (HWND child : children) window_from_handle(child);

  add_handler<ev::base>(catch_all_list(), [this](const ev::base& e) { on_form_event(e); });
  add_handler<ev::base>(catch_all_list(), [this](const ev::base& e) { call_notifications(e); });
}

form::~form() = default;

void form::apply_init() {
  // A resizable form is not made smaller than its template.
  if ((style.get() & WS_THICKFRAME) != 0) {
    RECT made{};
    GetWindowRect(handle, &made);
    types::size minimum;
    minimum.width = made.right - made.left;
    minimum.height = made.bottom - made.top;
    set_minimum_size(wnd_of(this), minimum);
  }
  if (init.has_rect) rect.set(init.rect);
  visible.set((init.window_style() & WS_VISIBLE) != 0);
  if (init.has_style) style.set(requested_style());
}

// The style asked for with has_style, as it can apply to this window. new_ adds the bits of a
// child form to every form's style, and bit 31 of the wnd_init style means "modal", so these
// follow the window as its template made it: whether it is a child (WS_CHILD, DS_CONTROL) or
// a popup (WS_POPUP), and on a top-level window WS_TABSTOP, which there is WS_MAXIMIZEBOX.
// The extended style asked for is added to the window's own.
std::uint64_t form::requested_style() const {
  const std::uint64_t current = style.get();
  const std::uint32_t current_style = static_cast<std::uint32_t>(current);
  std::uint32_t from_template = WS_CHILD | WS_POPUP | DS_CONTROL;
  if ((current_style & WS_CHILD) == 0) from_template |= WS_TABSTOP;
  const std::uint32_t window_style = (init.window_style() & ~from_template) | (current_style & from_template);
  const std::uint64_t extended = (current >> 32) | init.extended_style();
  return (extended << 32) | window_style;
}

void form::close() {
  if (ending_ || !can_close()) return;
  end_modal(IDCANCEL);
}

void form::accept() {
  if (ending_ || !validate() || !can_close()) return;
  end_modal(IDOK);
}

void form::end_modal(INT_PTR result) {
  ending_ = true;
  if (modal())
    EndDialog(handle, result);
  else
    DestroyWindow(handle);
}

bool form::modal() const {
  return (init.window_style() & WS_POPUP) != 0 && window_registry::instance().is_dialog(handle);
}

wnd<window_top> form::child_by_id(int control_id) const { return orvo::child_by_id(handle, control_id); }

// The generated handler of the control that raised a reflected event, if it has one.
void form::call_notifications(const ev::base& event) {
  if (m_notifications.empty() || event.target.empty() || event.target.object() == this) return;
  auto control = m_notifications.find(event.target);
  if (control == m_notifications.end()) return;
  auto entry = control->second.find(std::type_index(typeid(event)));
  if (entry == control->second.end() || !entry->second) return;
  // Events are made non-const (make_event); handlers see them by const reference only.
  entry->second->call(const_cast<ev::base&>(event));
}

namespace {

// Keeps a record in pending_creations for exactly the duration of the create call.
class pending_record {
 public:
  explicit pending_record(detail::wnd_callback* record) : record_(record) {
    window_registry::instance().add_pending_creation(record_);
  }
  ~pending_record() { window_registry::instance().remove_pending_creation(record_); }
  pending_record(const pending_record&) = delete;
  pending_record& operator=(const pending_record&) = delete;

 private:
  detail::wnd_callback* record_;
};

}  // namespace

namespace {

// The creation failed in the creator, apply_init or on_init: no window is left behind, and
// the caller gets the exception.
HWND finish_creation(const detail::wnd_callback& record, HWND window) {
  if (record.failure == nullptr) return window;
  if (window != nullptr && IsWindow(window)) DestroyWindow(window);
  std::rethrow_exception(record.failure);
}

}  // namespace

HWND create_form_window(const std::string& class_name, const wnd_init& init, dialog_name dialog,
                        create_window_base& creator, INT_PTR* modal_result) {
  window_registry::instance().install_hooks();
  if (!dialog.names_template()) return create_plain_window("STATIC", init, creator);
  detail::form_callback record(init, &creator, class_name, dialog);
  record.modal = (init.window_style() & WS_POPUP) != 0;
  pending_record pending(&record);
  const HMODULE module = find_dialog_module(dialog);
  const LPARAM parameter = reinterpret_cast<LPARAM>(static_cast<detail::wnd_callback*>(&record));
  if (record.modal) {
    // Returns when the dialog has ended: through EndDialog (form::end_modal, form::close) with
    // its result, or when its window was destroyed. The dialog manager disables the owner for
    // the box and enables it again only in EndDialog, so a form ended by destroying its
    // window would leave its owner disabled: enable it here.
    HWND owner = init.parent != nullptr ? GetAncestor(init.parent, GA_ROOT) : nullptr;
    const bool owner_was_enabled = owner != nullptr && IsWindowEnabled(owner);
    const INT_PTR result = DialogBoxParamA(module, dialog.resource(), init.parent, &dlg_proc, parameter);
    if (owner_was_enabled && IsWindow(owner) && !IsWindowEnabled(owner)) EnableWindow(owner, TRUE);
    if (modal_result != nullptr) *modal_result = result;
    return finish_creation(record, nullptr);
  }
  return finish_creation(record, CreateDialogParamA(module, dialog.resource(), init.parent, &dlg_proc, parameter));
}

HWND create_plain_window(const std::string& class_name, const wnd_init& init, create_window_base& creator) {
  window_registry::instance().install_hooks();
  detail::wnd_callback record(init, &creator, class_name);
  pending_record pending(&record);
  const types::rectangle r = init.has_rect ? init.rect : types::rectangle{0, 0, 100, 100};
  const HWND window = CreateWindowExA(init.extended_style(), class_name.c_str(), init.text.c_str(),
                                      init.window_style(), r.x, r.y, r.width, r.height, init.parent, nullptr,
                                      nullptr, static_cast<detail::wnd_callback*>(&record));
  return finish_creation(record, window);
}

HMODULE find_dialog_module(dialog_name dialog) {
  for (HMODULE module : window_registry::instance().resource_module_list())
    if (FindResourceA(module, dialog.resource(), reinterpret_cast<LPCSTR>(RT_DIALOG)) != nullptr)
      return module;
  return GetModuleHandleA(nullptr);
}

}  // namespace orvo
