// The ".rc Monitor" dialog as the resource compiler built it: the extended dialog template 129
// read back from this program's own resources (it links formwatch/monitor.rc) and compared,
// field by field, with the form's layout.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Predefined window classes are stored in a dialog template as ordinals.
const std::string button_class = "#0x80";
const std::string edit_class = "#0x81";
const std::string static_class = "#0x82";

struct expected_item {
    int id;
    std::string window_class;
    std::string text;
    int x, y, cx, cy;
    DWORD style;
};

const expected_item monitor_items[] = {
    {1, button_class, "Close", 215, 113, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {1000, edit_class, "", 83, 7, 184, 13, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {-1, static_class, "Add path to .vcproj", 7, 9, 66, 8, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {1001, "SysListView32", "", 84, 27, 181, 83,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_ALIGNLEFT},
    {-1, static_class, "Now monitoring:", 7, 29, 53, 8, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {1002, button_class, "Add", 268, 7, 30, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
};

// Reads the fields of a DLGTEMPLATEEX: WORD-aligned UTF-16 strings or 0xFFFF ordinals,
// items aligned on DWORD boundaries from the start of the template.
class template_reader {
public:
    explicit template_reader(const unsigned char* data) : start_(data), at_(data) {}

    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }
    std::uint32_t dword() { return word() | (static_cast<std::uint32_t>(word()) << 16); }
    std::int16_t short_value() { return static_cast<std::int16_t>(word()); }
    unsigned byte() { return *at_++; }

    std::string text() {
        std::string result;
        for (std::uint16_t c = word(); c != 0; c = word()) result += static_cast<char>(c);
        return result;
    }
    std::string text_or_ordinal() {
        if (peek_word() == 0xFFFF) {
            word();
            char buffer[16];
            snprintf(buffer, sizeof buffer, "#0x%x", word());
            return buffer;
        }
        return text();
    }
    void align_to_dword() {
        while ((at_ - start_) % 4 != 0) ++at_;
    }
    void skip(std::size_t count) { at_ += count; }

private:
    std::uint16_t peek_word() const { return static_cast<std::uint16_t>(at_[0] | (at_[1] << 8)); }
    const unsigned char* start_;
    const unsigned char* at_;
};

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const unsigned char* monitor_template() {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(129), MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    if (!found) return nullptr;
    return static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
}

TEST(monitor_dialog_resource, header_is_the_monitor_form) {
    const unsigned char* data = monitor_template();
    ASSERT_NE(data, nullptr) << "dialog 129 missing";
    template_reader r(data);
    EXPECT_EQ(r.word(), 1);       // dlgVer
    EXPECT_EQ(r.word(), 0xFFFF);  // signature of an extended template
    r.dword();                    // help id
    EXPECT_EQ(r.dword(), 0u) << "extended style";
    EXPECT_EQ(r.dword(),
              static_cast<std::uint32_t>(WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS));
    EXPECT_EQ(r.word(), std::size(monitor_items));
    EXPECT_EQ(r.short_value(), 0);
    EXPECT_EQ(r.short_value(), 0);
    EXPECT_EQ(r.short_value(), 305);
    EXPECT_EQ(r.short_value(), 134);
    EXPECT_EQ(r.text_or_ordinal(), "") << "menu";
    EXPECT_EQ(r.text_or_ordinal(), "") << "window class";
    EXPECT_EQ(r.text(), ".rc Monitor");
    EXPECT_EQ(r.word(), 8) << "point size";
    EXPECT_EQ(r.word(), 400) << "weight";
    EXPECT_EQ(r.byte(), 0u) << "italic";
    EXPECT_EQ(r.byte(), 1u) << "character set";
    EXPECT_EQ(r.text(), "MS Shell Dlg");
}

TEST(monitor_dialog_resource, controls_in_template_order) {
    const unsigned char* data = monitor_template();
    ASSERT_NE(data, nullptr) << "dialog 129 missing";
    template_reader r(data);
    r.skip(2 + 2 + 4 + 4 + 4);
    const unsigned count = r.word();
    ASSERT_EQ(count, std::size(monitor_items));
    r.skip(4 * 2);
    r.text_or_ordinal();
    r.text_or_ordinal();
    r.text();
    r.skip(2 + 2 + 1 + 1);
    r.text();
    for (const expected_item& want : monitor_items) {
        SCOPED_TRACE("control " + std::to_string(want.id) + " \"" + want.text + "\"");
        r.align_to_dword();
        r.dword();  // help id
        EXPECT_EQ(r.dword(), 0u) << "extended style";
        EXPECT_EQ(r.dword(), want.style);
        EXPECT_EQ(r.short_value(), want.x);
        EXPECT_EQ(r.short_value(), want.y);
        EXPECT_EQ(r.short_value(), want.cx);
        EXPECT_EQ(r.short_value(), want.cy);
        EXPECT_EQ(static_cast<std::int32_t>(r.dword()), want.id);
        // windres stores a class name in capitals ("SYSLISTVIEW32"); Windows compares window
        // class names without regard to case, so the control is the same.
        EXPECT_EQ(lower(r.text_or_ordinal()), lower(want.window_class));
        EXPECT_EQ(r.text_or_ordinal(), want.text);
        r.skip(r.word());  // creation data
    }
}

}  // namespace
