// formgen.dll follows the code page of the program that loads it. This program is built twice:
// with the UTF-8 manifest (a Cyrillic and CJK project) and without it (a legacy host in code
// page 1252: an accented Latin project). In both, a project below such folders, with a UTF-16
// script and a form file of such a name, is monitored: the two log lines carry the path
// unchanged, the headers are generated and generated again after an edit of the script.
// Each build names the code page it must run in (EXPECTED_CODE_PAGE, from CMakeLists.txt), so
// a build that lost or gained the manifest fails instead of running another host's case.
#include "formgen/monitor/exports.hpp"
#include "monitor/monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef EXPECTED_CODE_PAGE
#error "EXPECTED_CODE_PAGE: the process code page this build of the test runs in"
#endif

using namespace monitor_test;

namespace {

struct code_page_project {
    UINT code_page;
    std::string folders;   // below the scratch folder, in the process code page
    std::string form;      // the form file is <form>_form_resource.h, in the process code page
    std::string form_class;  // the class generated for it (the form name is no identifier)
    std::wstring caption;  // the dialog's caption and its label's text, in the UTF-16 script
};

const code_page_project projects[] = {
    {65001, u8"Пользователи/王/проект", u8"窗口", "form_", L"Привет, Пётр — 王 😀 ＂ ＼"},
    // Characters 1252 lacks become '?' for this host; the fullwidth quote and backslash must not
    // become a real quote and backslash, which would end the caption early.
    {1252, "Projekt_M\xFCller/Caf\xE9", "Fen\xEAtre", "Fen_tre", L"Zoë Ωmega Пётр ＂ ＼"},
};

// A UTF-16 LE script with a byte-order mark and CR LF, as the resource editor saves it: one
// dialog with a caption, a label and the given buttons.
std::string utf16_script(const std::wstring& caption, const std::vector<std::wstring>& buttons) {
    std::wstring text = L"// Saved as UTF-16 by the resource editor.\r\n#include \"resource.h\"\r\n\r\n"
                        L"IDD_MAIN DIALOGEX 0, 0, 200, 100\r\n"
                        L"STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                        L"CAPTION \"" + caption + L"\"\r\n"
                        L"FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\r\nBEGIN\r\n"
                        L"    LTEXT           \"" + caption + L"\", IDC_STATIC, 7, 7, 180, 8\r\n";
    for (const std::wstring& button : buttons) {
        text += L"    PUSHBUTTON      \"" + caption + L"\", " + button + L", 7, 20, 50, 14\r\n";
    }
    text += L"END\r\n";
    std::string bytes = "\xFF\xFE";
    for (wchar_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>((unit >> 8) & 0xFF);
    }
    return bytes;
}

}  // namespace

TEST(monitor_code_page, a_project_below_folders_named_in_the_process_code_page) {
    ASSERT_EQ(GetACP(), static_cast<UINT>(EXPECTED_CODE_PAGE)) << "the process code page of this build";
    const code_page_project* project = nullptr;
    for (const auto& p : projects) {
        if (p.code_page == GetACP()) project = &p;
    }
    ASSERT_NE(project, nullptr) << "no project for code page " << GetACP();

    const std::string folder = fresh_scratch_folder("code_page_" + std::to_string(GetACP())) + "/" + project->folders;
    make_folders(folder);
    write_file(folder + "/app.vcproj", "<?xml version=\"1.0\"?>\r\n<VisualStudioProject Name=\"app\">\r\n</VisualStudioProject>\r\n");
    write_file(folder + "/resource.h", "#define IDC_STATIC -1\r\n");
    write_file(folder + "/app.rc", utf16_script(project->caption, {L"IDC_GO"}));
    const dialog_spec dialog{"IDD_MAIN", project->form, {"IDC_GO"}};
    write_file(form_file(folder, dialog), form_declaration(dialog));
    write_file(form_file(folder, dialog) + ".hpp", "");
    const std::size_t offset = log_size();

    add_path_to_monitor((folder + "/app.vcproj").c_str());

    EXPECT_EQ(log_lines_since(offset),
              (std::vector<std::string>{"add monitor " + folder + "/app.vcproj",
                                        "add monitor " + folder + " / " + folder + "/app.vcproj",
                                        "project " + folder + "/app.vcproj uses " + folder + "/app.rc"}));
    EXPECT_TRUE(wait_until([&] { return form_declares(folder, dialog); })) << form_file(folder, dialog);
    // The form name reaches the generated code whole: in the include of the companion file and
    // in the header comment that tells why the class is named otherwise.
    const std::string header = read_file(form_file(folder, dialog));
    EXPECT_NE(header.find("#include \"" + project->form + "_form_resource.h.hpp\""), std::string::npos);
    EXPECT_NE(header.find("// The class is named " + project->form_class + ": the form name \"" + project->form + "\""),
              std::string::npos)
        << header.substr(0, 300);

    // An edit of the script: a second button, a later modification time.
    write_file(folder + "/app.rc", utf16_script(project->caption, {L"IDC_GO", L"IDC_STOP"}),
               modification_time(folder + "/app.rc") + 2 * file_time_second);
    const dialog_spec edited{"IDD_MAIN", project->form, {"IDC_GO", "IDC_STOP"}};
    EXPECT_TRUE(wait_until([&] { return form_declares(folder, edited); })) << form_file(folder, edited);
}
