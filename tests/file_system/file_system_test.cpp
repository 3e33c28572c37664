// The file-system module against the real file system: natively, and through the ANSI Win32
// functions under Wine.
#include "formgen/file_system/file_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// The process code page each Windows build of these tests runs in (CMakeLists.txt: UTF-8 with
// the manifest, the system's code page without it). The code-page tests check it first, so a
// build that lost or gained the manifest, or a locale that did not take, fails there.
#ifndef EXPECTED_CODE_PAGE
#error "EXPECTED_CODE_PAGE: the process code page this build of the tests runs in"
#endif
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = formgen::fs;

namespace {

// A fresh, empty folder per test, under the build tree.
class file_system : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::string(PROJECT_BINARY_DIR_TEXT) + "/test-tmp/fs-" + info->name();
#ifdef _WIN32
        // The same tests run in programs of different code pages, perhaps at the same time.
        folder_ += "-" + std::to_string(GetACP());
#endif
        remove_tree(folder_);
        make_folder(std::string(PROJECT_BINARY_DIR_TEXT) + "/test-tmp");
        ASSERT_TRUE(make_folder(folder_)) << folder_;
    }
    void TearDown() override { remove_tree(folder_); }

    std::string path(const std::string& name) const { return folder_ + "/" + name; }

    static bool make_folder(const std::string& folder) {
#ifdef _WIN32
        return CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
#else
        return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
#endif
    }
    static void set_read_only(const std::string& file, bool read_only) {
#ifdef _WIN32
        SetFileAttributesA(file.c_str(), read_only ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
#else
        ::chmod(file.c_str(), read_only ? 0444 : 0644);
#endif
    }
    static void remove_tree(const std::string& folder) {
        std::vector<fs::folder_entry> entries;
        if (!fs::list_folder(folder, entries)) return;
        for (const auto& entry : entries) {
            const std::string child = folder + "/" + entry.name;
            if (entry.is_folder && !entry.is_link) {
                remove_tree(child);
            } else {
                set_read_only(child, false);
                std::remove(child.c_str());
            }
        }
#ifdef _WIN32
        RemoveDirectoryA(folder.c_str());
#else
        ::rmdir(folder.c_str());
#endif
    }
    static void write_raw(const std::string& file, const std::string& bytes) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr) << file;
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    static std::string read_raw(const std::string& file) {
        std::string bytes;
        EXPECT_TRUE(fs::read_file_bytes(file, bytes)) << file;
        return bytes;
    }
    std::vector<std::string> names() const {
        std::vector<fs::folder_entry> entries;
        EXPECT_TRUE(fs::list_folder(folder_, entries));
        std::vector<std::string> result;
        for (const auto& entry : entries) result.push_back(entry.name);
        std::sort(result.begin(), result.end());
        return result;
    }

    std::string folder_;
};

TEST_F(file_system, queries_tell_files_folders_and_absent_paths) {
    write_raw(path("a.rc"), "x");
    ASSERT_TRUE(make_folder(path("sub")));
    EXPECT_TRUE(fs::exists(path("a.rc")));
    EXPECT_FALSE(fs::is_folder(path("a.rc")));
    EXPECT_TRUE(fs::exists(path("sub")));
    EXPECT_TRUE(fs::is_folder(path("sub")));
    EXPECT_FALSE(fs::exists(path("missing")));
    EXPECT_FALSE(fs::is_folder(path("missing")));
    EXPECT_FALSE(fs::exists(""));
    EXPECT_FALSE(fs::is_read_only(path("a.rc")));
    set_read_only(path("a.rc"), true);
    EXPECT_TRUE(fs::is_read_only(path("a.rc")));
    EXPECT_FALSE(fs::is_read_only(path("missing")));
}

TEST_F(file_system, list_folder_gives_names_and_kinds_without_dot_entries) {
    write_raw(path("one.vcproj"), "");
    write_raw(path("two.rc"), "");
    ASSERT_TRUE(make_folder(path("res")));
    std::vector<fs::folder_entry> entries;
    ASSERT_TRUE(fs::list_folder(folder_, entries));
    ASSERT_EQ(entries.size(), 3u);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.is_folder, entry.name == "res") << entry.name;
        EXPECT_FALSE(entry.is_link) << entry.name;
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"one.vcproj", "res", "two.rc"}));
    EXPECT_TRUE(fs::list_folder(folder_ + "/", entries));
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_TRUE(fs::list_folder(path("res"), entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(fs::list_folder(path("missing"), entries));
    EXPECT_FALSE(fs::list_folder(path("one.vcproj"), entries));
}

TEST_F(file_system, absolute_path_resolves_relative_and_dot_components) {
    const std::string absolute = fs::absolute_path(folder_ + "/sub/../a.rc");
    EXPECT_EQ(absolute.find(".."), std::string::npos) << absolute;
    EXPECT_EQ(fs::absolute_path(absolute), absolute);
    const std::string relative = fs::absolute_path("a.rc");
    EXPECT_GT(relative.size(), 4u);
    EXPECT_EQ(relative.substr(relative.size() - 5), (relative[relative.size() - 5] == '\\' ? "\\a.rc" : "/a.rc"));
#ifdef _WIN32
    EXPECT_EQ(relative[1], ':') << relative;
#else
    EXPECT_EQ(relative[0], '/') << relative;
#endif
}

TEST_F(file_system, modification_time_is_a_file_time_and_grows) {
    std::int64_t before = 0;
    EXPECT_FALSE(fs::modification_time(path("a.rc"), before));
    write_raw(path("a.rc"), "x");
    ASSERT_TRUE(fs::modification_time(path("a.rc"), before));
    // 100 ns units since 1601: any file written after 2020 lies beyond this.
    EXPECT_GT(before, 132223104000000000LL);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    write_raw(path("a.rc"), "y");
    std::int64_t after = 0;
    ASSERT_TRUE(fs::modification_time(path("a.rc"), after));
    EXPECT_GT(after, before);
}

TEST_F(file_system, replace_file_bytes_writes_new_and_existing_files_and_leaves_no_temporary) {
    const std::string binary("a\0b\r\nc\n", 7);
    ASSERT_TRUE(fs::replace_file_bytes(path("out.h"), binary));
    EXPECT_EQ(read_raw(path("out.h")), binary);
    ASSERT_TRUE(fs::replace_file_bytes(path("out.h"), "second"));
    EXPECT_EQ(read_raw(path("out.h")), "second");
    ASSERT_TRUE(fs::replace_file_bytes(path("out.h"), ""));
    EXPECT_EQ(read_raw(path("out.h")), "");
    EXPECT_EQ(names(), std::vector<std::string>{"out.h"});
}

TEST_F(file_system, replace_file_bytes_refuses_read_only_targets_folders_and_missing_folders) {
    write_raw(path("locked.h"), "old");
    set_read_only(path("locked.h"), true);
    EXPECT_FALSE(fs::replace_file_bytes(path("locked.h"), "new"));
    EXPECT_EQ(read_raw(path("locked.h")), "old");
    EXPECT_TRUE(fs::is_read_only(path("locked.h")));
    ASSERT_TRUE(make_folder(path("sub")));
    EXPECT_FALSE(fs::replace_file_bytes(path("sub"), "new"));
    EXPECT_FALSE(fs::replace_file_bytes(path("missing/x.h"), "new"));
    EXPECT_EQ(names(), (std::vector<std::string>{"locked.h", "sub"}));
}

TEST_F(file_system, read_file_bytes_fails_on_missing_files_and_folders) {
    std::string bytes = "kept?";
    EXPECT_FALSE(fs::read_file_bytes(path("missing"), bytes));
    EXPECT_FALSE(fs::read_file_bytes(folder_, bytes));
    EXPECT_FALSE(fs::read_file_bytes("", bytes));
}

TEST_F(file_system, read_file_bytes_reads_files_of_every_size_whole) {
    // Around the size of the first piece read, and well beyond it.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                                   std::size_t{65537}, std::size_t{300001}}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
        write_raw(path("f.bin"), bytes);
        std::string read = "old content";
        ASSERT_TRUE(fs::read_file_bytes(path("f.bin"), read)) << size;
        EXPECT_TRUE(read == bytes) << size;
    }
#ifndef _WIN32
    // A file longer than the size it reports (as one that grows while it is read): the rest is
    // read on to its end.
    std::string status;
    ASSERT_TRUE(fs::read_file_bytes("/proc/self/status", status));
    EXPECT_EQ(status.compare(0, 5, "Name:"), 0);
    EXPECT_NE(status.find("\nPid:"), std::string::npos);
#endif
}

struct text_case {
    const char* what;
    std::string bytes;
    std::string text;
};

TEST_F(file_system, read_text_skips_marks_converts_utf16_and_line_ends) {
    using namespace std::string_literals;
    const text_case cases[] = {
        {"plain", "a\nb", "a\nb"},
        {"CR LF", "a\r\nb\r\n", "a\nb\n"},
        {"lone CR stays", "a\rb", "a\rb"},
        {"CR before CR LF", "a\r\r\nb", "a\r\nb"},
        {"CR LF first, CR last", "\r\nx\r\ny\r", "\nx\ny\r"},
        {"UTF-8 mark", "\xEF\xBB\xBF" "DIALOG\r\n", "DIALOG\n"},
        {"UTF-8 mark only", "\xEF\xBB\xBF", ""},
        {"UTF-16 LE", "\xFF\xFE" "A\0\r\0\n\0{\0"s, "A\n{"},
        {"UTF-16 BE", "\xFE\xFF" "\0A\0\r\0\n\0}"s, "A\n}"},
        {"UTF-16 odd last byte", "\xFF\xFE" "A\0B"s, "A"},
        {"UTF-16 mark only", "\xFF\xFE", ""},
#ifndef _WIN32
        {"UTF-16 LE to UTF-8", "\xFF\xFE" "\xE9\0\x3D\xD8\x00\xDE"s, "\xC3\xA9\xF0\x9F\x98\x80"},
        {"unpaired surrogate", "\xFE\xFF" "\xD8\x3D\0A"s, "\xEF\xBF\xBD" "A"},
        // Read as text, the file is longer than its bytes: a size check alone must not find it different.
        {"UTF-16 grows to UTF-8", "\xFF\xFE" "\x2D\x4E\x2D\x4E\x2D\x4E\x2D\x4E\x2D\x4E\x2D\x4E"s,
         "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD"},
#endif
        {"empty", "", ""},
    };
    // text_equals reads in pieces of 32 KiB: a CR LF or a lone CR on either side of a piece's end.
    const std::string run(32 * 1024 - 1, 'x');
    const text_case piece_cases[] = {
        {"CR LF across pieces", run + "\r\nend", run + "\nend"},
        {"CR LF after a piece", run + "x\r\nend", run + "x\nend"},
        {"lone CR ends a piece", run + "\rend", run + "\rend"},
        {"lone CR last of a piece and file", run + "\r", run + "\r"},
        {"CR CR LF across pieces", run + "\r\r\n", run + "\r\n"},
        {"CR LF throughout", [] { std::string t; for (int i = 0; i < 40000; ++i) t += "ab\r\n"; return t; }(),
         [] { std::string t; for (int i = 0; i < 40000; ++i) t += "ab\n"; return t; }()},
    };
    std::vector<text_case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(piece_cases), std::end(piece_cases));
    {
        for (const auto& c : all) {
            write_raw(path("t.rc"), c.bytes);
            std::string text;
            ASSERT_TRUE(fs::read_text(path("t.rc"), text)) << c.what;
            EXPECT_EQ(text, c.text) << c.what;
            // The file compared with a text: equal to what read_text gives, and to nothing else.
            EXPECT_TRUE(fs::text_equals(path("t.rc"), c.text)) << c.what;
            EXPECT_FALSE(fs::text_equals(path("t.rc"), c.text + "\n")) << c.what;
            // A text far longer than the file (told by its size alone).
            EXPECT_FALSE(fs::text_equals(path("t.rc"), c.text + std::string(c.bytes.size() * 2 + 1, 'x'))) << c.what;
            if (!c.text.empty()) {
                EXPECT_FALSE(fs::text_equals(path("t.rc"), c.text.substr(0, c.text.size() - 1))) << c.what;
                std::string changed = c.text;
                changed[changed.size() / 2] ^= 1;
                EXPECT_FALSE(fs::text_equals(path("t.rc"), changed)) << c.what;
            }
            // The same comparisons on the bytes already read.
            EXPECT_TRUE(fs::bytes_hold_text(c.bytes, c.text)) << c.what;
            EXPECT_FALSE(fs::bytes_hold_text(c.bytes, c.text + "\n")) << c.what;
            EXPECT_FALSE(fs::bytes_hold_text(c.bytes, c.text + std::string(c.bytes.size() * 2 + 1, 'x'))) << c.what;
            if (!c.text.empty()) {
                EXPECT_FALSE(fs::bytes_hold_text(c.bytes, c.text.substr(0, c.text.size() - 1))) << c.what;
                std::string changed = c.text;
                changed[changed.size() / 2] ^= 1;
                EXPECT_FALSE(fs::bytes_hold_text(c.bytes, changed)) << c.what;
            }
        }
    }
    std::string text;
    EXPECT_FALSE(fs::read_text(path("missing.rc"), text));
    EXPECT_FALSE(fs::text_equals(path("missing.rc"), ""));
    EXPECT_FALSE(fs::text_equals(folder_, ""));
}

TEST_F(file_system, write_text_writes_text_mode_line_ends) {
    ASSERT_TRUE(fs::write_text(path("f.h"), "a\nb\n"));
#ifdef _WIN32
    EXPECT_EQ(read_raw(path("f.h")), "a\r\nb\r\n");
#else
    EXPECT_EQ(read_raw(path("f.h")), "a\nb\n");
#endif
    std::string text;
    ASSERT_TRUE(fs::read_text(path("f.h"), text));
    EXPECT_EQ(text, "a\nb\n");
    // Texts longer than the buffer the line ends are converted through, with a line feed at
    // either side of its end and runs longer than it.
    for (const std::size_t before : {32 * 1024 - 2, 32 * 1024 - 1, 32 * 1024, 100 * 1000}) {
        const std::string long_text = std::string(before, 'x') + "\n\n" + std::string(70000, 'y') + "\nz";
        ASSERT_TRUE(fs::write_text(path("long.h"), long_text));
#ifdef _WIN32
        EXPECT_EQ(read_raw(path("long.h")),
                  std::string(before, 'x') + "\r\n\r\n" + std::string(70000, 'y') + "\r\nz") << before;
#else
        EXPECT_EQ(read_raw(path("long.h")), long_text) << before;
#endif
        EXPECT_TRUE(fs::text_equals(path("long.h"), long_text)) << before;
    }
}

TEST_F(file_system, append_text_creates_appends_in_text_mode_and_refuses_read_only_files) {
    ASSERT_TRUE(fs::append_text(path("log.txt"), "one\n"));
    ASSERT_TRUE(fs::append_text(path("log.txt"), "two\n"));
#ifdef _WIN32
    EXPECT_EQ(read_raw(path("log.txt")), "one\r\ntwo\r\n");
#else
    EXPECT_EQ(read_raw(path("log.txt")), "one\ntwo\n");
#endif
    set_read_only(path("log.txt"), true);
    EXPECT_FALSE(fs::append_text(path("log.txt"), "three\n"));
    set_read_only(path("log.txt"), false);
    ASSERT_TRUE(make_folder(path("sub")));
    EXPECT_FALSE(fs::append_text(path("sub"), "x\n"));
    EXPECT_FALSE(fs::append_text(path("missing/log.txt"), "x\n"));
#ifdef _WIN32
    // Another program reading and writing the log does not stop an append.
    HANDLE reader = CreateFileA(path("log.txt").c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(fs::append_text(path("log.txt"), "four\n"));
    CloseHandle(reader);
    EXPECT_EQ(read_raw(path("log.txt")), "one\r\ntwo\r\nfour\r\n");
#endif
}

#ifdef _WIN32
// UTF-16 and UTF-8 with a byte-order mark become the process code page (a file without a mark
// is read as it is): every character with UTF-8; with 1252 or 932 each character the code
// page lacks becomes '?' (one per UTF-16 unit), never a look-alike: the fullwidth quote and
// backslash would otherwise become a real '"' and '\', which mean something in a script.
TEST_F(file_system, read_text_converts_utf16_to_the_process_code_page) {
    using namespace std::string_literals;
    const std::string sample_utf16 = "\xFF\xFE" "M\0\xDC\0l\0l\0e\0r\0"s;
    // "Ü Ω П 王 😀 ＂ ＼" as UTF-8; as UTF-16 below.
    const std::string wide_utf8 = u8"\u00DC \u03A9 \u041F \u738B \U0001F600 \uFF02 \uFF3C";
    const std::wstring wide = L"\u00DC \u03A9 \u041F \u738B \U0001F600 \uFF02 \uFF3C";
    struct code_page_case {
        UINT code_page;
        std::string text;   // of sample_utf16
        std::string wide;   // of wide, from UTF-16 and from UTF-8 with a byte-order mark
    };
    const code_page_case cases[] = {
        {1252, "M\xDC" "ller", "\xDC ? ? ? ?? ? ?"},
        {65001, "M\xC3\x9C" "ller", wide_utf8},
        {932, "M?ller", "? \x83\xB6 \x84\x50 \x89\xA4 ?? \xFA\x57 \x81\x5F"},
    };
    ASSERT_EQ(GetACP(), static_cast<UINT>(EXPECTED_CODE_PAGE)) << "the process code page of this build";
    const auto known = std::find_if(std::begin(cases), std::end(cases),
                                    [](const code_page_case& c) { return c.code_page == GetACP(); });
    ASSERT_NE(known, std::end(cases)) << "no expectation for code page " << GetACP();
    write_raw(path("w.rc"), sample_utf16);
    std::string text;
    ASSERT_TRUE(fs::read_text(path("w.rc"), text));
    EXPECT_EQ(text, known->text) << "code page " << GetACP();

    std::string utf16 = "\xFF\xFE";
    for (wchar_t unit : wide) {
        utf16 += static_cast<char>(unit & 0xFF);
        utf16 += static_cast<char>(unit >> 8);
    }
    const std::pair<const char*, std::string> files[] = {{"UTF-16", utf16}, {"UTF-8", "\xEF\xBB\xBF" + wide_utf8}};
    for (const auto& file : files) {
        write_raw(path("w.rc"), file.second);
        ASSERT_TRUE(fs::read_text(path("w.rc"), text)) << file.first;
        EXPECT_EQ(text, known->wide) << file.first << ", code page " << GetACP();
    }
    // Without a mark the text is taken as it is, in the process code page: a UTF-8 host reads
    // a UTF-8 script as UTF-8, and no host changes its bytes.
    write_raw(path("w.rc"), wide_utf8 + "\r\n");
    ASSERT_TRUE(fs::read_text(path("w.rc"), text));
    EXPECT_EQ(text, wide_utf8 + "\n") << "UTF-8 without a mark, code page " << GetACP();
}

// A folder named in the process code page is a folder of those characters (the wide functions
// find it by its Unicode name), and every function of the module works inside it: accented
// Latin with 1252; Cyrillic, CJK and an emoji with UTF-8; Japanese with 932, where the second
// byte of 表 (0x95 0x5C) and of 能 (0x94 0x5C) is the backslash.
TEST_F(file_system, works_in_folders_named_in_the_process_code_page) {
    struct name_case {
        UINT code_page;
        std::string name;
        std::wstring wide;
    };
    const name_case cases[] = {
        {1252, "Projekt_M\xFCller", L"Projekt_M\u00FCller"},
        {1252, "Caf\xE9 \xC5ngstr\xF6m", L"Caf\u00E9 \u00C5ngstr\u00F6m"},
        {65001, u8"Projekt_M\u00FCller", L"Projekt_M\u00FCller"},
        {65001, u8"\u041F\u043E\u043B\u044C\u0437\u043E\u0432\u0430\u0442\u0435\u043B\u0438/\u738B/\u043F\u0440\u043E\u0435\u043A\u0442",
         L"\u041F\u043E\u043B\u044C\u0437\u043E\u0432\u0430\u0442\u0435\u043B\u0438/\u738B/\u043F\u0440\u043E\u0435\u043A\u0442"},
        {65001, u8"emoji \U0001F600", L"emoji \U0001F600"},
        {932, "\x95\x5C\x8E\xA6", L"\u8868\u793A"},
        {932, "\x94\x5C\x97\xCD/\x95\x5C", L"\u80FD\u529B/\u8868"},
    };
    ASSERT_EQ(GetACP(), static_cast<UINT>(EXPECTED_CODE_PAGE)) << "the process code page of this build";
    std::wstring wide_folder(folder_.begin(), folder_.end());  // the build tree's path is ASCII
    int tried = 0;
    for (const auto& c : cases) {
        if (c.code_page != GetACP()) continue;
        ++tried;
        std::string folder = folder_;
        std::size_t start = 0;
        for (;;) {  // each level of the name
            const std::size_t slash = c.name.find('/', start);
            folder = folder_ + "/" + c.name.substr(0, slash);
            ASSERT_TRUE(make_folder(folder)) << folder;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        const std::string last = c.name.substr(c.name.rfind('/') + 1);
        EXPECT_NE(GetFileAttributesW((wide_folder + L"/" + c.wide).c_str()), INVALID_FILE_ATTRIBUTES) << c.name;
        EXPECT_TRUE(fs::is_folder(folder)) << c.name;
        const std::string parent = folder.substr(0, folder.size() - last.size() - 1);
        std::vector<fs::folder_entry> entries;
        ASSERT_TRUE(fs::list_folder(parent, entries)) << c.name;
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                [&](const fs::folder_entry& e) { return e.name == last && e.is_folder; }))
            << c.name;
        const std::string absolute = fs::absolute_path(folder + "/sub/../a.rc");
        EXPECT_EQ(absolute.substr(absolute.size() - last.size() - 5), last + "\\a.rc") << absolute;

        const std::string file = folder + "/a.rc";
        ASSERT_TRUE(fs::write_text(file, "DIALOG\n")) << c.name;
        EXPECT_NE(GetFileAttributesW((wide_folder + L"/" + c.wide + L"/a.rc").c_str()), INVALID_FILE_ATTRIBUTES)
            << c.name;
        std::string text;
        EXPECT_TRUE(fs::read_text(file, text)) << c.name;
        EXPECT_EQ(text, "DIALOG\n");
        std::int64_t time = 0;
        EXPECT_TRUE(fs::modification_time(file, time)) << c.name;
        EXPECT_TRUE(fs::append_text(folder + "/log.txt", "one\n")) << c.name;
        EXPECT_TRUE(fs::exists(folder + "/log.txt")) << c.name;
    }
    EXPECT_GT(tried, 0) << "no folder names for code page " << GetACP();
}

// An editor holding the target open without sharing makes MoveFileExA fail for a moment;
// the replacement waits for it.
TEST_F(file_system, replace_file_bytes_waits_out_a_short_sharing_violation) {
    write_raw(path("busy.h"), "old");
    HANDLE held = CreateFileA(path("busy.h").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread releaser([held] {
        Sleep(300);
        CloseHandle(held);
    });
    const bool replaced = fs::replace_file_bytes(path("busy.h"), "new");
    releaser.join();
    EXPECT_TRUE(replaced);
    EXPECT_EQ(read_raw(path("busy.h")), "new");
    EXPECT_EQ(names(), std::vector<std::string>{"busy.h"});
}

TEST_F(file_system, replace_file_bytes_gives_up_on_a_lasting_sharing_violation) {
    write_raw(path("busy.h"), "old");
    HANDLE held = CreateFileA(path("busy.h").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(fs::replace_file_bytes(path("busy.h"), "new"));
    CloseHandle(held);
    EXPECT_EQ(read_raw(path("busy.h")), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"busy.h"});
}

// A symbolic link to a folder, made on the Linux side before the test (see CMakeLists.txt),
// is a folder with the reparse-point attribute: a walk must not follow it.
TEST(file_system_links, list_folder_marks_a_linked_folder) {
    const std::string folder = std::string(PROJECT_BINARY_DIR_TEXT) + "/test-tmp/fs-linked";
    std::vector<fs::folder_entry> entries;
    ASSERT_TRUE(fs::list_folder(folder, entries));
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& entry : entries) {
        EXPECT_TRUE(entry.is_folder) << entry.name;
        EXPECT_EQ(entry.is_link, entry.name == "link") << entry.name;
    }
}
#else
TEST_F(file_system, list_folder_marks_symbolic_links) {
    ASSERT_TRUE(make_folder(path("real")));
    ASSERT_EQ(::symlink("real", path("link").c_str()), 0);
    std::vector<fs::folder_entry> entries;
    ASSERT_TRUE(fs::list_folder(folder_, entries));
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& entry : entries) EXPECT_EQ(entry.is_link, entry.name == "link") << entry.name;
}

// Sets or clears the immutable attribute (chattr +i); false where the file system or the user
// cannot. Not even root may replace an immutable file, yet its permission bits allow writing.
bool set_immutable(const std::string& file, bool immutable) {
    const int handle = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return false;
    int flags = 0;
    bool done = ::ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(handle);
    return done;
}

// The pair check passes (both files are writable by their bits), the form file is replaced,
// and then the rename over its immutable companion fails: the form file gets its old file back.
TEST_F(file_system, replace_files_puts_the_first_file_back_when_the_second_cannot_be_replaced) {
    const std::string form = path("main_form_resource.h"), impl = path("main_form_resource.h.hpp");
    static const char form_bytes[] = "// IDD_MAIN\r\n\x95\x5C\0x\n";
    const std::string old_form(form_bytes, sizeof form_bytes - 1), old_impl = "// impl\r\n";
    write_raw(form, old_form);
    write_raw(impl, old_impl);
    std::int64_t form_time = 0;
    ASSERT_TRUE(fs::modification_time(form, form_time));
    if (!set_immutable(impl, true)) GTEST_SKIP() << "cannot make a file immutable here (needs root on ext4 or alike)";
    fs::replace_failure failure;
    const bool replaced = fs::replace_files({{form, "new form"}, {impl, "new impl"}}, failure);
    ASSERT_TRUE(set_immutable(impl, false));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(failure.path, impl);
    EXPECT_EQ(failure.error, fs::replace_error::cannot_write);
    EXPECT_TRUE(failure.kept.empty());
    EXPECT_EQ(read_raw(form), old_form);
    EXPECT_EQ(read_raw(impl), old_impl);
    std::int64_t time_after = 0;
    EXPECT_TRUE(fs::modification_time(form, time_after));
    EXPECT_EQ(time_after, form_time);
    EXPECT_EQ(names(), (std::vector<std::string>{"main_form_resource.h", "main_form_resource.h.hpp"}));
}
#endif

#ifdef _WIN32
// Under Wine a name one character longer than a folder entry can hold (256) reads as absent,
// so the pair check passes a companion that cannot be made: the form file (252 characters,
// at the root of drive C: to stay within MAX_PATH) is replaced, the companion's replacement
// fails, and the form file's old bytes are written back over it. (Windows refuses the name at
// the check.)
TEST(file_system_pairs, a_form_file_replaced_before_its_companion_failed_gets_its_old_bytes_back) {
    std::string name = "C:/pair" + std::to_string(GetCurrentProcessId()) + "_";
    const std::string suffix = "_form_resource.h";
    name += std::string(3 + 252 - name.size() - suffix.size(), 'n') + suffix;
    const std::string form = name, impl = name + ".hpp";
    static const char form_bytes[] = "// IDD_MAIN\r\nold\nline\r\n\x95\x5C\0x";
    const std::string old_form(form_bytes, sizeof form_bytes - 1);
    HANDLE file = CreateFileA(form.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, old_form.data(), static_cast<DWORD>(old_form.size()), &written, nullptr);
    CloseHandle(file);
    struct remove_form {
        std::string path;
        ~remove_form() { DeleteFileA(path.c_str()); }
    } cleanup{form};
    if (fs::replaceable(impl) != fs::replace_error::none)
        GTEST_SKIP() << "the companion's name is refused at the check here (as on Windows)";

    fs::replace_failure failure;
    EXPECT_FALSE(fs::replace_files({{form, "new form"}, {impl, "new impl"}}, failure));
    EXPECT_EQ(failure.path, impl);
    EXPECT_TRUE(failure.kept.empty());
    std::string bytes;
    ASSERT_TRUE(fs::read_file_bytes(form, bytes));
    EXPECT_EQ(bytes, old_form);
    EXPECT_FALSE(fs::exists(impl));
    // Nothing of the attempt is left at the root: no temporary of the new texts, none of the put-back.
    // The same test in the programs of the other code pages may run at this moment, with its
    // temporaries there while its attempt lasts: a leftover is one that stays.
    const auto temporaries_at_root = [] {
        std::vector<std::string> found;
        std::vector<fs::folder_entry> entries;
        EXPECT_TRUE(fs::list_folder("C:/", entries));
        for (const fs::folder_entry& entry : entries)
            if (entry.name.rfind("~fg", 0) == 0 && entry.name.size() == 13) found.push_back(entry.name);
        return found;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::vector<std::string> left = temporaries_at_root();
    while (!left.empty() && std::chrono::steady_clock::now() < deadline) {
        Sleep(50);
        left = temporaries_at_root();
    }
    EXPECT_EQ(left, std::vector<std::string>());
}
#endif

// Temporaries that replacements killed before their end left behind go; one that a running
// replacement holds, and files only named like one, stay.
TEST_F(file_system, remove_stale_temporaries_takes_only_temporaries_nobody_holds) {
    for (const char* name : {"~fg00a1b2.tmp", "~fgFFFFFF.tmp", "~fg123456.tmp", "~fg12345.tmp", "~fg1234567.tmp",
                             "~fg12345g.tmp", "~fg123456.tmp.bak", "fg123456.tmp", "form_form_resource.h"})
        write_raw(path(name), "left");
#ifdef _WIN32
    // Held as a running replacement holds its temporary: open, unshared.
    HANDLE held = CreateFileA(path("~fg123456.tmp").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
#else
    const int held = ::open(path("~fg123456.tmp").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
#endif
    EXPECT_EQ(fs::remove_stale_temporaries(folder_), 2);
#ifdef _WIN32
    CloseHandle(held);
#else
    ::close(held);
#endif
    EXPECT_EQ(names(), (std::vector<std::string>{"fg123456.tmp", "form_form_resource.h", "~fg12345.tmp",
                                                 "~fg123456.tmp", "~fg123456.tmp.bak", "~fg1234567.tmp",
                                                 "~fg12345g.tmp"}));
    EXPECT_EQ(fs::remove_stale_temporaries(folder_), 1);
    EXPECT_EQ(fs::remove_stale_temporaries(path("none")), 0);
}

// A form file that is a symbolic link is written through: the file it points to gets the new
// bytes and the link stays a link to it, in the same folder or in another one.
void expect_written_through(const std::string& folder) {
    const std::string real = folder + "/real.h", same = folder + "/link.h", other = folder + "/sub/rel.h";
    fs::replace_failure failure;
    ASSERT_TRUE(fs::replace_files({{same, "through the link"}, {same + ".hpp", "companion"}}, failure))
        << failure.path;
    std::string bytes;
    ASSERT_TRUE(fs::read_file_bytes(real, bytes));
    EXPECT_EQ(bytes, "through the link");
    ASSERT_TRUE(fs::replace_files({{other, "from another folder"}}, failure)) << failure.path;
    ASSERT_TRUE(fs::read_file_bytes(real, bytes));
    EXPECT_EQ(bytes, "from another folder");
    ASSERT_TRUE(fs::read_file_bytes(same, bytes));
    EXPECT_EQ(bytes, "from another folder");
    ASSERT_TRUE(fs::write_text(real, "written again\n"));
    ASSERT_TRUE(fs::read_file_bytes(other, bytes));
    EXPECT_NE(bytes.find("written again"), std::string::npos);
    for (const std::string& listed : {folder, folder + "/sub"}) {
        std::vector<fs::folder_entry> entries;
        ASSERT_TRUE(fs::list_folder(listed, entries));
        for (const fs::folder_entry& entry : entries)
            EXPECT_EQ(entry.name.rfind("~fg", 0), std::string::npos) << listed << "/" << entry.name;
    }
}

#ifdef _WIN32
// The links are made on the Linux side before the test (see CMakeLists.txt), one folder per
// code page the tests run in.
TEST(file_system_links, replace_files_writes_through_a_linked_file) {
    const std::string folder =
        std::string(PROJECT_BINARY_DIR_TEXT) + "/test-tmp/fs-linked-file-" + std::to_string(GetACP());
    ASSERT_TRUE(fs::exists(folder + "/link.h")) << folder;
    expect_written_through(folder);
}
#else
TEST_F(file_system, replace_files_writes_through_a_linked_file) {
    write_raw(path("real.h"), "old");
    ASSERT_TRUE(make_folder(path("sub")));
    ASSERT_EQ(::symlink("real.h", path("link.h").c_str()), 0);
    ASSERT_EQ(::symlink("../real.h", path("sub/rel.h").c_str()), 0);
    expect_written_through(folder_);
    struct stat link;
    ASSERT_EQ(::lstat(path("link.h").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    ASSERT_EQ(::lstat(path("sub/rel.h").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    // A link to nothing is refused, not replaced.
    ASSERT_EQ(::symlink("gone.h", path("dangling.h").c_str()), 0);
    fs::replace_failure failure;
    EXPECT_FALSE(fs::replace_files({{path("dangling.h"), "x"}}, failure));
    EXPECT_EQ(failure.path, path("dangling.h"));
    EXPECT_EQ(failure.error, fs::replace_error::not_a_file);
    ASSERT_EQ(::lstat(path("dangling.h").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
}
#endif

}  // namespace
