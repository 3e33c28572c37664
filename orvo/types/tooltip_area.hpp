#pragma once
// The key of a tooltip's per-tool properties: a tool is named by the window it belongs to and
// the id the application gave it (TTTOOLINFO hwnd and uId).

#include <windows.h>

namespace orvo {
namespace types {

struct tooltip_area {
  HWND window = nullptr;
  UINT_PTR tool_id = 0;
};

}  // namespace types
}  // namespace orvo
