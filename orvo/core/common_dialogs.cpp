#include "orvo/core/common_dialogs.hpp"

#include <commdlg.h>

namespace orvo {

namespace {

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return std::wstring();
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &result[0], n);
  return result;
}

std::string utf8(const wchar_t* text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return std::string();
  std::string result(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, &result[0], n, nullptr, nullptr);
  result.resize(static_cast<std::size_t>(n) - 1);
  return result;
}

HWND owner_handle(const wnd<window_top>& owner) { return owner.alive() ? owner.handle() : nullptr; }

// "name\0patterns\0...\0\0", as OPENFILENAME takes its filter.
std::wstring filter_text(const std::vector<file_filter>& filters) {
  std::wstring text;
  for (const file_filter& f : filters) {
    text += wide(f.name);
    text.push_back(L'\0');
    text += wide(f.patterns);
    text.push_back(L'\0');
  }
  text.push_back(L'\0');
  return text;
}

// A path may be long (\\?\ paths, deep folders): the buffer takes the longest path Windows has
// (32767 characters and the end).
std::string run_file_dialog(const wnd<window_top>& owner, const file_dialog_options& options, bool save) {
  const std::wstring title = wide(options.title);
  const std::wstring filter = filter_text(options.filters);
  const std::wstring folder = wide(options.folder);
  const std::wstring extension = wide(options.default_extension);
  std::vector<wchar_t> path(32768, L'\0');
  const std::wstring proposed = wide(options.file_name);
  proposed.copy(path.data(), path.size() - 1);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_handle(owner);
  dialog.lpstrFilter = options.filters.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                 (save ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return std::string();
  return utf8(path.data());
}

}  // namespace

int message_box(const wnd<window_top>& owner, const std::string& text, const std::string& caption,
                unsigned style) {
  return MessageBoxW(owner_handle(owner), wide(text).c_str(), wide(caption).c_str(), style);
}

std::string open_file_dialog(const wnd<window_top>& owner, const file_dialog_options& options) {
  return run_file_dialog(owner, options, false);
}

std::string save_file_dialog(const wnd<window_top>& owner, const file_dialog_options& options) {
  return run_file_dialog(owner, options, true);
}

}  // namespace orvo
