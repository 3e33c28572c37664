// The control factory: the registry creator that wraps an existing control window in the
// object of its control class, chosen by its lower-cased window class name (and, for
// buttons, edits and tab controls, by its style). Unknown classes are declined and go on to
// the next creator (in the end the generic window_base wrapper).
#pragma once

#include <windows.h>

namespace orvo {

struct window_top;

namespace ctrl {

window_top* control_creator(HWND window);

// Puts control_creator in front of the registry's creators; calls after the first do nothing.
void register_control_creator();

}  // namespace ctrl
}  // namespace orvo
