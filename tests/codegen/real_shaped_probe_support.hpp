// What the probes of the real-shaped forms report (see make_probes.sh): per form, whether
// new_ made the form object, and per control member the window it holds, the identifier it
// was bound by and its control class.
#pragma once

#include <orvo/core/form.hpp>

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace real_shaped {

struct member_probe {
  const char* member;
  HWND window;
  int id;
  const char* control_class;
};

struct form_run {
  HWND form = nullptr;          // null: new_ made no form window
  bool has_object = false;      // the window's object is the probe: the constructor ran through
  std::vector<member_probe> members;
};

// The owner of every form made: property pages (WS_CHILD templates) need a parent.
inline HWND host_window() {
  static const HWND host = CreateWindowExA(0, "STATIC", "real-shaped host", WS_POPUP, 0, 0, 600, 500, nullptr,
                                           nullptr, nullptr, nullptr);
  return host;
}

template <class Probe>
form_run probe_form() {
  form_run run;
  orvo::wnd_init init;
  init.parent = host_window();
  orvo::wnd<orvo::window_top> form = orvo::new_<Probe>(init);
  if (form.empty() || !form.alive()) return run;
  run.form = form.handle();
  const Probe* probe = dynamic_cast<const Probe*>(form.typed());
  run.has_object = probe != nullptr;
  if (probe) run.members = probe->members();
  return run;
}

struct form_probe {
  const char* form_class;
  form_run (*run)();
};

inline void PrintTo(const form_probe& probe, std::ostream* out) { *out << probe.form_class; }

}  // namespace real_shaped
