//{{NO_DEPENDENCIES}}
// Microsoft Visual C++ generated include file.
// Used by golden.rc
//
#define IDD_EVERY_CONTROL               200
#define IDD_NAMES                       201
// Control IDs run without gaps from 1000 to 1042, then restart at 1100. The form test reaches
// several through members named after the ID, lower-cased without IDC_: IDC_CHECK becomes check,
// IDC_LIST_CONTROL becomes list_control. Renaming an ID here therefore changes the member name
// that test has to use.
#define IDC_AUTO3STATE                  1000
#define IDC_AUTOCHECK                   1001
#define IDC_AUTORADIO                   1002
#define IDC_CHECK                       1003
#define IDC_COMBO                       1004
#define IDC_CENTRED                     1005
// Some members gain a trailing underscore: this one is edit_ in the form test, as are slider_,
// tab_, rebar_ and toolbar_.
#define IDC_EDIT                        1006
#define IDC_GROUP                       1007
#define IDC_APP_ICON                    1008
#define IDC_LIST                        1009
#define IDC_LEFT                        1010
#define IDC_PUSHBOX                     1011
#define IDC_PUSH                        1012
#define IDC_RADIO                       1013
#define IDC_RIGHT                       1014
#define IDC_SCROLL                      1015
#define IDC_3STATE                      1016
#define IDC_BUTTON_CHECK                1017
#define IDC_BUTTON_RADIO                1018
#define IDC_BUTTON_3STATE               1019
#define IDC_BUTTON_PUSH                 1020
#define IDC_MULTI                       1021
#define IDC_SINGLE                      1022
#define IDC_STATIC_CONTROL              1023
#define IDC_DATE                        1024
#define IDC_MONTH                       1025
#define IDC_ANIMATE                     1026
#define IDC_PROGRESS                    1027
#define IDC_SLIDER                      1028
#define IDC_SPIN                        1029
#define IDC_VSCROLL                     1030
#define IDC_TAB                         1031
#define IDC_COMBO_CONTROL               1032
#define IDC_LIST_CONTROL                1033
#define IDC_TREE                        1034
#define IDC_HEADER                      1035
#define IDC_REBAR                       1036
#define IDC_TOOLBAR                     1037
#define IDC_STATUS                      1038
#define IDC_LISTVIEW                    1039
#define IDC_RICH                        1040
#define IDC_CUSTOM                      1041
#define IDC_UNQUOTED                    1042
// From here to IDC_XOR_EQ, the part after IDC_ is a C++ keyword once lower-cased (delete, new,
// xor_eq), so it cannot serve as a member name unchanged.
#define IDC_DELETE                      1100
#define IDC_NEW                         1101
#define IDC_AUTO                        1102
#define IDC_DEFAULT                     1103
#define IDC_THIS                        1104
#define IDC_AND                         1105
#define IDC_CLASS                       1106
#define IDC_INT                         1107
#define IDC_NAMESPACE                   1108
#define IDC_TEMPLATE                    1109
#define IDC_OPERATOR                    1110
#define IDC_XOR_EQ                      1111
#define IDC_OK                          1112
// Starts with ID_ rather than IDC_, so stripping a fixed four-character prefix would not fit it.
#define ID_FILE                         1113
#define IDC_TEXT                        1114
// Nothing is left once the prefix is removed.
#define IDC_                            1115
#define IDC_A                           1116
#define IDC_X                           1117
// Differs from IDC_LIST_1 only by an underscore; the two must stay distinct.
#define IDC_LIST1                       1118
#define IDC_LIST_1                      1119
#define IDC_OK_2                        1120
// Shared by controls that are not looked up individually, since GetDlgItem cannot tell duplicates
// apart.
#define IDC_STATIC                      -1

// Next default values for new objects
//
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        202
#define _APS_NEXT_COMMAND_VALUE         32771
// One past the highest control ID, IDC_OK_2 at 1120; raise it when adding a control by hand.
#define _APS_NEXT_CONTROL_VALUE         1121
#define _APS_NEXT_SYMED_VALUE           101
#endif
#endif
