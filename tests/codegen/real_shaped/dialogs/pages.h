// Identifiers of the property pages (pages.rc, more.dlg).
#define IDD_PAGE1                       201
#define IDD_PAGE2                       202
#define IDC_PAGE_TITLE                  2001
#define IDC_PAGE_TREE                   2002
#define IDC_PAGE_OK                     2003
