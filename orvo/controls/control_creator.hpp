// The control factory: the registry creator that wraps an existing control window in the
// object of its control class, chosen by its lower-cased window class name (and, for
// buttons, edits and tab controls, by its style). It knows the control classes the program
// links (each enters itself from its own source file, controls/control_kind.hpp): a window of
// any other class is declined and goes on to the next creator (in the end the generic
// window_base wrapper).
#pragma once

#include <windows.h>

namespace orvo {

struct window_top;

namespace ctrl {

window_top* control_creator(HWND window);

// Puts control_creator in front of the registry's creators (the first control class entered
// does); calls after the first do nothing.
void register_control_creator();

}  // namespace ctrl
}  // namespace orvo
