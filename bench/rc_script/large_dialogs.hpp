#pragma once
// A resource script of few, large dialogs (hundreds of controls each: labels, edits, check
// boxes, combo boxes, list views, buttons), IDD_FORM_0 ... IDD_FORM_<n-1>, with CR LF line
// ends and no header of #defines: the shape of a project whose every dialog is a declared form.
// Used by the monitor benchmark (under Wine) and the generate benchmark (natively).
#include <cstddef>
#include <cstdio>
#include <string>

namespace bench {

// A script in the style Visual Studio writes, `dialogs` dialogs of about `dialog_bytes` each.
inline std::string large_dialog_script(int dialogs, std::size_t dialog_bytes) {
    static const char* const kinds[] = {
        "    LTEXT           \"Label number %d of this dialog\", IDC_STATIC, 7, %d, 120, 8\r\n",
        "    EDITTEXT        IDC_D%d_EDIT_%d, 7, %d, 180, 14, ES_AUTOHSCROLL | WS_TABSTOP\r\n",
        "    CONTROL         \"Option %d\", IDC_D%d_CHECK_%d, \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP, 7, %d, 90, 10\r\n",
        "    COMBOBOX        IDC_D%d_COMBO_%d, 7, %d, 120, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL |\r\n"
        "                    WS_TABSTOP\r\n",
        "    CONTROL         \"\", IDC_D%d_LIST_%d, \"SysListView32\", LVS_REPORT | LVS_SINGLESEL |\r\n"
        "                    LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, %d, 300, 60\r\n",
        "    PUSHBUTTON      \"Button %d\", IDC_D%d_BUTTON_%d, 7, %d, 50, 14\r\n",
    };
    std::string script = "// Microsoft Visual C++ generated resource script.\r\n//\r\n#include \"resource.h\"\r\n\r\n";
    char line[512];
    for (int d = 0; d < dialogs; ++d) {
        const std::size_t start = script.size();
        std::snprintf(line, sizeof line,
                      "IDD_FORM_%d DIALOGEX 0, 0, 400, 300\r\nSTYLE DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | "
                      "WS_POPUP | WS_CAPTION | WS_SYSMENU\r\nCAPTION \"Form %d\"\r\nFONT 8, \"MS Shell Dlg\", 400, 0, "
                      "0x1\r\nBEGIN\r\n",
                      d, d);
        script += line;
        for (int c = 0; script.size() - start < dialog_bytes; ++c) {
            const int y = 7 + (c % 40) * 7;
            switch (c % 6) {
            case 0: std::snprintf(line, sizeof line, kinds[0], c, y); break;
            case 1: std::snprintf(line, sizeof line, kinds[1], d, c, y); break;
            case 2: std::snprintf(line, sizeof line, kinds[2], c, d, c, y); break;
            case 3: std::snprintf(line, sizeof line, kinds[3], d, c, y); break;
            case 4: std::snprintf(line, sizeof line, kinds[4], d, c, y); break;
            default: std::snprintf(line, sizeof line, kinds[5], c, d, c, y); break;
            }
            script += line;
        }
        script += "END\r\n\r\n";
    }
    return script;
}

}  // namespace bench
