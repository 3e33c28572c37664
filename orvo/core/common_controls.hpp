// Start-up of the Windows common controls: InitCommonControlsEx registers their window
// classes, DllGetVersion tells the comctl32 version. Both entry points are bound at run
// time; a missing library or entry point is tolerated silently.
#pragma once

#include <windows.h>

namespace orvo {

// cbSize 20, major, minor, build, platform; all zero when the version could not be read.
struct common_controls_version_info {
  DWORD size;
  DWORD major;
  DWORD minor;
  DWORD build;
  DWORD platform;
};

extern common_controls_version_info common_controls_version;

// Registers every common-control class group except the extended combo box (dwICC 0xDFF).
// Run once, by the window registry's construction.
void init_common_controls();
// Fills common_controls_version; run once at start-up.
void query_common_controls_version();
// True from version 5.80 on: the up-down control then takes the 32-bit position messages.
bool uses_32bit_up_down_messages();
bool uses_32bit_up_down_messages(const common_controls_version_info& version);

}  // namespace orvo
