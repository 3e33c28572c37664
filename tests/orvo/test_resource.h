// Identifiers of the test program's dialog resources (test_dialogs.rc).
#pragma once

// The resource script and the tests both take these numbers from here, so a template's number must
// be unique among the dialogs.
#define IDD_ALL_CONTROLS 101
#define IDD_SMALL 102
#define IDD_POPUP_TEMPLATE 103
#define IDD_KEYBOARD 104
#define IDD_NAMES 105
#define IDD_RESIZABLE 106
#define IDD_EDITOR 107
#define IDR_EDITOR_MENU 201
#define IDR_EDITOR_KEYS 202
#define IDD_MISSING 999

// Tests find a control by its id, as in child_by_id(form, IDC_LIST), so an id may occur only once
// within one dialog.
#define IDC_BUTTON 1001
#define IDC_CHECK_BOX 1002
#define IDC_RADIO_BUTTON 1003
#define IDC_GROUP_BOX 1004
#define IDC_EDIT 1005
#define IDC_MULTI_EDIT 1006
#define IDC_LABEL 1007
#define IDC_LIST 1008
#define IDC_LIST_BOX 1009
#define IDC_COMBO_BOX 1010
#define IDC_HEADER 1011
#define IDC_TAB 1012
#define IDC_TAB_FORM 1013
#define IDC_TREE 1014
#define IDC_PROGRESS 1015
#define IDC_SLIDER 1016
#define IDC_SPIN 1017
#define IDC_SCROLL_BAR 1018
#define IDC_DATE_TIME 1019
#define IDC_MONTH_CAL 1020
#define IDC_ANIMATE 1021
#define IDC_STATUS_BAR 1022
#define IDC_TOOLBAR 1023
#define IDC_REBAR 1024
#define IDC_AUTO_CHECK_BOX 1025
#define IDC_AUTO_RADIO_BUTTON 1026
#define IDC_DEFAULT_BUTTON 1027
#define IDC_SECOND_BUTTON 1028
#define IDC_SECOND_EDIT 1029
#define IDC_NAME 1030
#define IDC_ADD 1031
#define IDC_NAMES_LIST 1032
#define IDC_RESIZABLE_STATUS 1033

// Commands of the editor's menu and accelerators.
#define ID_SAVE 40001
// WM_COMMAND carries the id in the low word of its wParam, so a command must stay below 65536.
#define ID_REFRESH 40002
#define ID_WRAP 40003
