// formwatch (".rc Monitor"): hands Visual C++ projects to formgen.dll, which keeps their form
// headers in step with their resource scripts. The command line is not used.
#include "formwatch/monitor_form.hpp"

#include "orvo/core/form.hpp"
#include "orvo/core/message_loop.hpp"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        orvo::wnd<orvo::window_top> form = orvo::new_<formwatch::monitor>(orvo::wnd_init());
        const orvo::ev::destroy until_destroyed;
        orvo::run_until(form, until_destroyed);
    } catch (...) {
        // Nothing is shown and nothing is logged; the program just ends.
    }
    return 0;
}
