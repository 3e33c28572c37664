/* Gives the app's two dialogs and their controls their numeric identifiers. */
#define IDD_GREETER      101
#define IDC_NAME_EDIT    1000
#define IDC_GREET_BUTTON 1001
#define IDC_EXTRA_BUTTON 1002
#define IDC_STATIC       -1
#define IDD_ABOUT        102
#define IDC_ABOUT_OK     1010
#define IDC_ABOUT_MORE   1011
