/*
 * Looks up two comctl32 entry points by name at run time, one to register window classes and one
 * to read the version. The version is kept in a global that decides which up-down position
 * messages are used; until query_common_controls_version has run it is all zero, which selects the
 * 16-bit ones.
 */
#include "orvo/core/common_controls.hpp"

#include <commctrl.h>

namespace orvo {

common_controls_version_info common_controls_version = {0, 0, 0, 0, 0};

namespace {

// The DLLVERSIONINFO layout DllGetVersion fills.
struct dll_version_info {
  DWORD cbSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformID;
};

using dll_get_version_function = HRESULT(CALLBACK*)(dll_version_info*);
using init_common_controls_ex_function = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

// The library stays loaded for the life of the process: neither caller frees it.
FARPROC comctl32_entry(const char* name) {
  HMODULE comctl32 = LoadLibraryW(L"comctl32.dll");
  if (comctl32 == nullptr) return nullptr;
  return GetProcAddress(comctl32, name);
}

}  // namespace

void init_common_controls() {
  FARPROC entry = comctl32_entry("InitCommonControlsEx");
  if (entry == nullptr) return;
  INITCOMMONCONTROLSEX init{};
  // InitCommonControlsEx checks this size, so it has to be set before the call.
  init.dwSize = sizeof(init);
  init.dwICC = 0xDFF;  // all groups but ICC_USEREX_CLASSES (0x200)
  reinterpret_cast<init_common_controls_ex_function>(reinterpret_cast<void*>(entry))(&init);
}

void query_common_controls_version() {
  // Cleared first, so a failed lookup leaves zeros rather than an earlier answer.
  common_controls_version = common_controls_version_info{0, 0, 0, 0, 0};
  FARPROC entry = comctl32_entry("DllGetVersion");
  if (entry == nullptr) return;
  dll_version_info info{};
  info.cbSize = sizeof(info);
  reinterpret_cast<dll_get_version_function>(reinterpret_cast<void*>(entry))(&info);
  common_controls_version = common_controls_version_info{info.cbSize, info.dwMajorVersion, info.dwMinorVersion,
                                                         info.dwBuildNumber, info.dwPlatformID};
}

bool uses_32bit_up_down_messages(const common_controls_version_info& version) {
  // The minor number counts only when major is 5: 5.80 and 6.0 pass, 5.79 and 4.90 do not.
  return version.major > 5 || (version.major == 5 && version.minor >= 80);
}

bool uses_32bit_up_down_messages() { return uses_32bit_up_down_messages(common_controls_version); }

}  // namespace orvo
