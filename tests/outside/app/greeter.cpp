// The greeter: its form class "greeter" is generated from the dialog IDD_GREETER.
#include "greeter_form_resource.h"

#include <orvo/core/message_loop.hpp>
#include <orvo/core/registered_messages.hpp>

#include <windows.h>

#include <string>

namespace {

class greeter_window : public greeter {
public:
    // The override is matched by its parameter types alone, so neither argument needs a name.
    void on_clicked(orvo::ctrl::button::ev::clicked&, greet_button_) override {
        const std::string name = name_edit->text;
        // With "Ann" in name_edit the button reads "Hello Ann".
        greet_button->text = "Hello " + name;
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Declared for Windows 10 (_WIN32_WINNT 0x0A00); the manifest has set it already.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    try {
        orvo::wnd<orvo::window_top> window = orvo::new_<greeter_window>(orvo::wnd_init());
        const orvo::ev::destroy until_destroyed;
        orvo::run_until(window, until_destroyed);
    } catch (...) {
    }
    return 0;
}
