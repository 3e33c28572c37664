#include "formwatch/monitor_form.hpp"

#include "formwatch/project_file.hpp"

#include "formgen/monitor/exports.hpp"

#include "orvo/controls/button.hpp"
#include "orvo/controls/list.hpp"
#include "orvo/types/list_column.hpp"
#include "orvo/types/list_item.hpp"

#include <windows.h>

#include <string>

namespace formwatch {
namespace {

// A button's click whose target is the form's child control_id.
bool is_click_on(const orvo::ev::base& event, const orvo::form& form, int control_id) {
    if (!dynamic_cast<const orvo::handle_events::button::ev::clicked*>(&event)) return false;
    return event.target.alive() && event.target == form.child_by_id(control_id);
}

}  // namespace

void monitor::on_init() {
    auto list = orvo::wnd_cast<orvo::ctrl::list>(child_by_id(IDC_MONITORED));
    orvo::types::list_column column;
    column.width = 200;
    column.text = "Paths to vcproj";
    column.add_to(*list);

    const std::string folder = current_folder();
    const std::string project_file = find_project_file(folder);
    if (!project_file.empty()) add_to_monitoring(folder, project_file);
}

void monitor::on_event(const orvo::ev::base& event) {
    if (is_click_on(event, *this, IDC_ADD)) {
        // The text as typed: neither trimmed nor made absolute.
        const std::string folder = child_by_id(IDC_PATH)->text.get();
        const std::string project_file = find_project_file(folder);
        if (!project_file.empty()) add_to_monitoring(folder, project_file);
    } else if (is_click_on(event, *this, IDC_CLOSE)) {
        // The same way as the close box: the library's close check destroys the window when
        // can_close allows it, and the program's message loop then ends. Posted, so that the
        // window outlives the click that is still being dispatched.
        PostMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void monitor::add_to_monitoring(const std::string& folder, const std::string& project_file) {
    if (!handed_.admit(project_file)) {
        // Texts in the process code page, as the folder text is: the "A" function.
        const std::string text = "The project in \"" + folder + "\" was not added: " +
                                 std::to_string(static_cast<int>(formgen_most_projects)) +
                                 " projects are monitored already, the most there can be.";
        MessageBoxA(handle, text.c_str(), "Project not added", MB_OK | MB_ICONWARNING);
        return;
    }
    add_path_to_monitor(project_file.c_str());
    auto list = orvo::wnd_cast<orvo::ctrl::list>(child_by_id(IDC_MONITORED));
    orvo::types::list_item item;
    item.text = folder;
    item.add_to(*list);
}

}  // namespace formwatch
