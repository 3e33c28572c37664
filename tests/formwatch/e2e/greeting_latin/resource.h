//{{NO_DEPENDENCIES}}
// Microsoft Visual C++ generated include file.
// Used by greeting.rc
//
#define IDD_GREETING                    101
#define IDD_WINDOW                      102
#define IDC_NAME_EDIT                   1000
#define IDC_GREETING_LABEL              1001
#define IDC_WINDOW_BUTTON               1002
#define IDC_STATIC                      -1
