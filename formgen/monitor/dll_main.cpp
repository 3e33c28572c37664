// Entry point of formgen.dll: finds the code templates once, when a process loads the library.
#include "formgen/monitor/template_location.hpp"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        try {
            formgen::locate_template_folder(module);
        } catch (...) {
            // No template folder is no reason to refuse loading: generations then find no
            // templates and write nothing.
        }
    }
    return TRUE;
}
