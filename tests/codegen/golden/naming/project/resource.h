// Identifiers of naming.rc (those that are names).
#define IDD_NAMING      100
#define IDC_OK          1000
#define IDC_DELETE      1001
// No underscore follows the prefix letters, so only "ID" goes; "new" is a keyword and the member
// becomes new_.
#define IDNEW           1002
#define IDC_3STATE      1003
#define ID_ADD          1004
#define IDC_BUTTON      1005
#define IDC_A           1006
#define IDC_RICH        1007
#define IDC_CHECK       1008
#define IDC_RADIO       1009
#define IDC_NOTES       1010
#define IDC_STATIC      (-1)
