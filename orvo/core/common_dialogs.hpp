// The system's dialogs that nearly every program shows, as one call each:
//
//   int answer = message_box(owner, "Save the changes?", "Tasks", MB_YESNOCANCEL | MB_ICONQUESTION);
//   if (answer == IDYES) ...
//   std::string path = open_file_dialog(owner, {"Open tasks", {{"Task lists", "*.tasks"}}});
//   if (!path.empty()) ...
//
// Each is modal over its owner (an empty wnd: over no window) and returns when the user has
// answered. Texts and paths are UTF-8 whatever the process code page; with orvo_add_manifest's
// UTF-8 code page they are what every "A" function of the program takes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "orvo/core/window_top.hpp"

namespace orvo {

// The button the user chose: IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE (the
// close box and Esc give IDCANCEL where there is a Cancel button). `style` takes the MB_*
// flags: buttons, icon, default button.
int message_box(const wnd<window_top>& owner, const std::string& text, const std::string& caption,
                unsigned style = MB_OK);

struct file_filter {
  std::string name;      // "Task lists"
  std::string patterns;  // "*.tasks", several joined by ';'
};

struct file_dialog_options {
  std::string title;                 // empty: the system's ("Open", "Save As")
  std::vector<file_filter> filters;  // empty: every file
  std::string folder;                // where it opens; empty: the system's choice
  std::string file_name;             // proposed name (save) or first selection (open)
  std::string default_extension;     // "tasks": added to a typed name without one
};

// The path of an existing file the user chose, empty when cancelled.
std::string open_file_dialog(const wnd<window_top>& owner, const file_dialog_options& options = {});
// The path the user chose to save to (asked before replacing a file), empty when cancelled.
std::string save_file_dialog(const wnd<window_top>& owner, const file_dialog_options& options = {});

}  // namespace orvo
