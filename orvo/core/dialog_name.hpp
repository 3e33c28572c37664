// The name of a dialog template in a module's resources: a number (a script's `101 DIALOG` or
// `IDD_ABOUT DIALOG` with IDD_ABOUT defined) or a string (`ABOUT DIALOG` with no such macro,
// which the resource compiler stores under the upper-case name "ABOUT").
#pragma once

#include <windows.h>

namespace orvo {

class dialog_name {
 public:
  // Both convert implicitly, so a form's constant of either kind names its template.
  dialog_name(int number) : number_(number) {}        // NOLINT(google-explicit-constructor)
  dialog_name(const char* name) : name_(name) {}      // NOLINT(google-explicit-constructor)

  // A number below 1 or a null string names no template.
  bool names_template() const { return name_ != nullptr || number_ >= 1; }
  // What FindResourceA and the dialog functions take: MAKEINTRESOURCEA of a number, or the
  // string itself (which must outlive the call it is given to).
  LPCSTR resource() const { return name_ != nullptr ? name_ : MAKEINTRESOURCEA(number_); }

 private:
  int number_ = 0;
  const char* name_ = nullptr;
};

}  // namespace orvo
