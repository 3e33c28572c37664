//{{NO_DEPENDENCIES}}
// Microsoft Visual C++ generated include file.
// Used by address_book.rc
//
#define IDS_APP_TITLE                   103
#define IDD_ABOUTBOX                    104
#define IDS_READY                       105
#define IDS_CONFIRM_REMOVE              106
#define IDR_MAINMENU                    109
#define IDR_ACCELERATORS                110
#define IDD_MAIN                        129
#define IDD_CONTACT                     130
#define IDC_NAME_EDIT                   1000
#define IDC_GROUP_COMBO                 1001
#define IDC_FAVOURITE_CHECK             1002
#define IDC_ADD_BUTTON                  1003
#define IDC_REMOVE_BUTTON               1004
#define IDC_CONTACT_LIST                1005
#define IDC_STATUS_LABEL                1006
#define IDC_STATUS                      1007
#define IDC_CHECK_PROGRESS              1008
#define IDC_CONTACT_NAME                1009
#define IDC_CONTACT_GROUP               1010
#define IDC_CONTACT_FAVOURITE           1011
#define IDC_CONTACT_ERROR               1012
#define IDC_CONTACT_PHONE               1013
#define IDM_FILE_NEW                    32771
#define IDM_FILE_EXIT                   32772
#define IDM_EDIT_ADD                    32773
#define IDM_EDIT_REMOVE                 32774
#define IDM_HELP_ABOUT                  32775
#define IDM_TOOLS_CHECK                 32778
#define IDC_STATIC                      -1

// Next default values for new objects
//
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NO_MFC                     1
#define _APS_NEXT_RESOURCE_VALUE        131
#define _APS_NEXT_COMMAND_VALUE         32779
#define _APS_NEXT_CONTROL_VALUE         1014
#define _APS_NEXT_SYMED_VALUE           110
#endif
#endif
