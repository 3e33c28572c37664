#pragma once
// Resource numbers of the ".rc Monitor" form; shared by the resource script and the program.
// Plain #defines, because the resource compiler reads this file too.

#define IDD_MONITOR 129
#define IDC_CLOSE 1       // the dialog's default button (IDOK)
#define IDC_PATH 1000     // edit box "Add path to .vcproj"
#define IDC_MONITORED 1001  // list view "Now monitoring:"
#define IDC_ADD 1002      // push button "Add"
