#include "orvo/core/form.hpp"

#include <vector>

#include "orvo/core/creation_records.hpp"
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
  if (init.has_rect) rect.set(init.rect);
  visible.set((init.window_style() & WS_VISIBLE) != 0);
  if (init.has_style) style.set(init.window_style() & 0x7FFFFFFFu);
}

void form::close() {
  if (!can_close()) return;
  if (modal())
    EndDialog(handle, IDCANCEL);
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

HWND create_form_window(const std::string& class_name, const wnd_init& init, dialog_name dialog,
                        create_window_base& creator) {
  window_registry::instance().install_hooks();
  if (!dialog.names_template()) return create_plain_window("STATIC", init, creator);
  detail::form_callback record(init, &creator, class_name, dialog);
  pending_record pending(&record);
  const HMODULE module = find_dialog_module(dialog);
  const LPARAM parameter = reinterpret_cast<LPARAM>(static_cast<detail::wnd_callback*>(&record));
  if (init.window_style() & WS_POPUP) {
    // Returns when the dialog window is gone; the library never calls EndDialog. The dialog
    // manager disables the owner for the box and enables it again only in EndDialog, so a
    // form ended by destroying its window would leave its owner disabled: enable it here.
    HWND owner = init.parent != nullptr ? GetAncestor(init.parent, GA_ROOT) : nullptr;
    const bool owner_was_enabled = owner != nullptr && IsWindowEnabled(owner);
    DialogBoxParamA(module, dialog.resource(), init.parent, &dlg_proc, parameter);
    if (owner_was_enabled && IsWindow(owner) && !IsWindowEnabled(owner)) EnableWindow(owner, TRUE);
    return nullptr;
  }
  return CreateDialogParamA(module, dialog.resource(), init.parent, &dlg_proc, parameter);
}

HWND create_plain_window(const std::string& class_name, const wnd_init& init, create_window_base& creator) {
  window_registry::instance().install_hooks();
  detail::wnd_callback record(init, &creator, class_name);
  pending_record pending(&record);
  const types::rectangle r = init.has_rect ? init.rect : types::rectangle{0, 0, 100, 100};
  return CreateWindowExA(init.extended_style(), class_name.c_str(), init.text.c_str(), init.window_style(), r.x,
                         r.y, r.width, r.height, init.parent, nullptr, nullptr,
                         static_cast<detail::wnd_callback*>(&record));
}

HMODULE find_dialog_module(dialog_name dialog) {
  for (HMODULE module : window_registry::instance().resource_module_list())
    if (FindResourceA(module, dialog.resource(), reinterpret_cast<LPCSTR>(RT_DIALOG)) != nullptr)
      return module;
  return GetModuleHandleA(nullptr);
}

}  // namespace orvo
