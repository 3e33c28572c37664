// Texts outside any legacy code page through the library's 8-bit properties: with UTF-8 as
// the process code page (the test program's manifest) Cyrillic, Greek, CJK and emoji texts
// reach the controls as those characters and read back byte for byte. Each case checks both
// sides: the UTF-8 text read through the property, and the UTF-16 text the control holds (a
// wide message), since a byte-for-byte round trip alone would also pass in code page 1252,
// where the bytes become other characters on the way in and the same bytes on the way out.
// One case puts every text on screen and keeps a screenshot.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "control_test_window.hpp"
#include "orvo/controls/button.hpp"
#include "orvo/controls/combo_box.hpp"
#include "orvo/controls/edit.hpp"
#include "orvo/controls/label.hpp"
#include "orvo/controls/list.hpp"
#include "orvo/controls/tab.hpp"
#include "test_deadline.hpp"

namespace {

using orvo::wnd;

struct text_case {
  const char* what;
  std::string text;    // UTF-8, as the program holds it
  std::wstring wide;   // the same characters, as the control holds them
};

std::wstring repeated(const std::wstring& piece, int times) {
  std::wstring text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::string utf8_of(const std::wstring& wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &text[0], size, nullptr, nullptr);
  return text;
}

const std::vector<text_case>& texts() {
  static const std::vector<text_case> cases = {
      {"Cyrillic", u8"Привет, Пётр", L"Привет, Пётр"},
      {"Greek", u8"Ωmega αβγ", L"Ωmega αβγ"},
      {"CJK", u8"王 漢字 かな 한글", L"王 漢字 かな 한글"},
      {"emoji (a surrogate pair each)", u8"😀 🎉", L"😀 🎉"},
      {"mixed with Latin-1", u8"Zoë Ωmega Пётр", L"Zoë Ωmega Пётр"},
      // 600 bytes in UTF-8: longer than the first buffers the library reads texts into.
      {"300 Cyrillic letters", utf8_of(repeated(L"Жё", 150)), repeated(L"Жё", 150)},
  };
  return cases;
}

std::wstring window_text_w(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
  return text;
}

std::wstring list_item_text_w(HWND list, int index) {
  std::vector<wchar_t> buffer(4096);
  LVITEMW item{};
  item.iSubItem = 0;
  item.pszText = buffer.data();
  item.cchTextMax = static_cast<int>(buffer.size());
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return std::wstring(buffer.data());
}

std::wstring combo_item_text_w(HWND combo, int index) {
  // The length of an item of an ANSI combo box may count bytes: room enough, then the text.
  const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  return std::wstring(text.c_str());
}

std::wstring tab_text_w(HWND tab, int index) {
  std::vector<wchar_t> buffer(4096);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = buffer.data();
  item.cchTextMax = static_cast<int>(buffer.size());
  SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return std::wstring(item.pszText);
}

class unicode_text : public ::testing::Test {
 protected:
  orvo_test::control_test_window window;
};

TEST_F(unicode_text, the_process_code_page_is_utf8) {
  // Everything below depends on it: the manifest of the test program asks for it.
  EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
}

TEST_F(unicode_text, window_texts_of_top_level_windows_and_controls) {
  auto label = window.add_control<orvo::ctrl::label>("STATIC", SS_LEFT, "");
  auto edit = window.add_control<orvo::ctrl::edit>("EDIT", ES_AUTOHSCROLL | WS_BORDER, "");
  auto button = window.add_control<orvo::ctrl::button>("BUTTON", BS_PUSHBUTTON, "");
  auto top = orvo::window_from_handle(window.handle());
  for (const text_case& c : texts()) {
    label->text = c.text;
    edit->text = c.text;
    button->text = c.text;
    top->text = c.text;
    EXPECT_EQ(label->text.get(), c.text) << c.what;
    EXPECT_EQ(edit->text.get(), c.text) << c.what;
    EXPECT_EQ(button->text.get(), c.text) << c.what;
    EXPECT_EQ(top->text.get(), c.text) << c.what;
    EXPECT_EQ(window_text_w(label.handle()), c.wide) << c.what;
    EXPECT_EQ(window_text_w(edit.handle()), c.wide) << c.what;
    EXPECT_EQ(window_text_w(button.handle()), c.wide) << c.what;
    EXPECT_EQ(window_text_w(window.handle()), c.wide) << c.what;
  }
  // Typed or pasted by a user: the wide text set on the control reads back as UTF-8.
  SetWindowTextW(edit.handle(), L"Ввод пользователя 王");
  EXPECT_EQ(edit->text.get(), u8"Ввод пользователя 王");
}

TEST_F(unicode_text, list_view_items) {
  auto list = window.add_control<orvo::ctrl::list>(WC_LISTVIEWA, LVS_REPORT, "");
  orvo::types::list_column column;
  column.width = 300;
  column.text = u8"Столбец 列";
  column.add_to(*list);
  for (const text_case& c : texts()) {
    orvo::types::list_item item;
    item.text = c.text;
    item.add_to(*list);  // at the top
  }
  const int count = static_cast<int>(texts().size());
  ASSERT_EQ(list->item_count, count);
  for (int i = 0; i < count; ++i) {
    const text_case& c = texts()[static_cast<std::size_t>(count - 1 - i)];
    EXPECT_EQ(orvo::types::list_item(list->item[i]).text, c.text) << c.what;
    EXPECT_EQ(list_item_text_w(list.handle(), i), c.wide) << c.what;
  }
  // An item's text written in place.
  orvo::types::list_item changed = list->item[0];
  changed.text = u8"Изменён 変更";
  list->item[0] = changed;
  EXPECT_EQ(orvo::types::list_item(list->item[0]).text, u8"Изменён 変更");
  EXPECT_EQ(list_item_text_w(list.handle(), 0), L"Изменён 変更");
}

TEST_F(unicode_text, combo_box_items_and_text) {
  auto combo = window.add_control<orvo::ctrl::combo_box>("COMBOBOX", CBS_DROPDOWN | WS_VSCROLL, "",
                                                         RECT{10, 10, 410, 200});
  for (const text_case& c : texts()) {
    SendMessageA(combo.handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.text.c_str()));
  }
  const int count = static_cast<int>(texts().size());
  ASSERT_EQ(combo->count, count);
  for (int i = 0; i < count; ++i) {
    const text_case& c = texts()[static_cast<std::size_t>(i)];
    EXPECT_EQ(combo->item_text[i], c.text) << c.what;
    EXPECT_EQ(combo_item_text_w(combo.handle(), i), c.wide) << c.what;
    combo->selection = i;
    EXPECT_EQ(combo->text.get(), c.text) << c.what << ": the edit field shows the selected item";
  }
}

TEST_F(unicode_text, tab_captions) {
  auto tab = window.add_control<orvo::ctrl::tab>(WC_TABCONTROLA, 0, "", RECT{10, 10, 600, 160});
  for (std::size_t i = 0; i < texts().size(); ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    std::string placeholder = "tab";
    item.pszText = &placeholder[0];
    SendMessageA(tab.handle(), TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  for (std::size_t i = 0; i < texts().size(); ++i) {
    const text_case& c = texts()[i];
    orvo::types::tab_item item;
    item.text = c.text;
    tab->item[static_cast<int>(i)] = item;
  }
  for (std::size_t i = 0; i < texts().size(); ++i) {
    const text_case& c = texts()[i];
    EXPECT_EQ(orvo::types::tab_item(tab->item[static_cast<int>(i)]).text, c.text) << c.what;
    EXPECT_EQ(tab_text_w(tab.handle(), static_cast<int>(i)), c.wide) << c.what;
  }
}

// Every kind of text on screen at once, kept as a screenshot for a person to look at (under
// Wine: imagemagick's import, a Linux program that Wine starts like a Windows one). The fonts
// decide what shows: a character without a glyph in any installed font is drawn as a box.
TEST_F(unicode_text, shown_on_screen) {
  auto top = orvo::window_from_handle(window.handle());
  top->text = u8"Привет — Ωmega — 王 — 😀";
  int y = 10;
  for (const text_case& c : texts()) {
    window.add_control<orvo::ctrl::label>("STATIC", SS_LEFT | SS_LEFTNOWORDWRAP, c.text, RECT{10, y, 300, y + 20});
    y += 24;
  }
  auto list = window.add_control<orvo::ctrl::list>(WC_LISTVIEWA, LVS_REPORT | WS_BORDER, "",
                                                   RECT{310, 10, 620, 160});
  orvo::types::list_column column;
  column.width = 280;
  column.text = u8"Список 列表";
  column.add_to(*list);
  auto combo = window.add_control<orvo::ctrl::combo_box>("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, "",
                                                         RECT{310, 170, 620, 300});
  for (const text_case& c : texts()) {
    orvo::types::list_item item;
    item.text = c.text;
    item.add_to(*list);
    SendMessageA(combo.handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.text.c_str()));
  }
  combo->selection = 0;
  auto tab = window.add_control<orvo::ctrl::tab>(WC_TABCONTROLA, 0, "", RECT{10, 200, 300, 260});
  for (int i = 0; i < 3; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    std::string text = texts()[static_cast<std::size_t>(i)].text;
    item.pszText = &text[0];
    SendMessageA(tab.handle(), TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  EXPECT_EQ(orvo::types::tab_item(tab->item[2]).text, texts()[2].text);

  ShowWindow(window.handle(), SW_SHOWNOACTIVATE);
  UpdateWindow(window.handle());
  MSG message;
  const DWORD until = GetTickCount() + 500;  // Wine maps and paints the window meanwhile
  while (GetTickCount() < until) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(10);
  }

  // Wine starts a Linux program for CreateProcess but does not wait for its end: the picture
  // is taken into a temporary file and renamed when it is complete.
  const std::string shell = "Z:\\bin\\sh";
  if (GetFileAttributesA(shell.c_str()) == INVALID_FILE_ATTRIBUTES ||
      GetFileAttributesA("Z:\\usr\\bin\\import") == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "no imagemagick import here (not under Wine): no screenshot";
  }
  // PROJECT_BINARY_DIR_TEXT is "Z:" and the Linux path of the build tree.
  const std::string folder = std::string(PROJECT_BINARY_DIR_TEXT).substr(2) + "/screenshots";
  CreateDirectoryA(("Z:" + folder).c_str(), nullptr);
  const std::string file = folder + "/orvo_unicode_text.png";
  DeleteFileA(("Z:" + file).c_str());
  std::string command = shell + " -c \"import -window root '" + file + ".tmp.png' && mv '" + file +
                        ".tmp.png' '" + file + "'\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
      << command;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const DWORD deadline = GetTickCount() + test_deadline::ms(20000);
  while (GetFileAttributesA(("Z:" + file).c_str()) == INVALID_FILE_ATTRIBUTES && GetTickCount() < deadline) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(20);
  }
  EXPECT_NE(GetFileAttributesA(("Z:" + file).c_str()), INVALID_FILE_ATTRIBUTES) << command;
  std::printf("screenshot: %s\n", file.c_str());
}

}  // namespace
