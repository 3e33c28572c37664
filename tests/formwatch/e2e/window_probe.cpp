// window_probe: reads the state of another program's dialog for the end-to-end tests.
//
//   window_probe rows    TITLE ID [COLUMN]  one line per item of list view ID: its text in
//                                   COLUMN (0, the item's own, when not given)
//   window_probe columns TITLE ID   one line per column of list view ID: width, tab, text
//   window_probe text    TITLE ID   the window text of child ID
//   window_probe center  TITLE ID   screen x and y of the centre of child ID
//   window_probe rect    TITLE ID   screen x, y, width and height of child ID (0: the window)
//   window_probe position TITLE ID  the position of progress bar ID
//   window_probe exists  TITLE      exit 0 when a top-level window TITLE exists, else 1
//   window_probe in_menu TITLE      exit 0 when the thread of window TITLE is in a menu (one
//                                   opened with the keyboard or the mouse), else 1
//   window_probe active  TITLE      exit 0 when window TITLE is the active window of its thread
//   window_probe focused TITLE ID   exit 0 when child ID has the keyboard focus of its thread,
//                                   else 1
//
// TITLE is the exact window text of a top-level window. Exit 0 on success, 1 when the window
// or control is missing, 2 on bad usage.
//
// A list view answers LVM_GETITEMTEXT and LVM_GETCOLUMN by writing through pointers into its
// own address space, so the request structures and text buffers live in memory allocated in
// the other process (VirtualAllocEx) and are copied across with Write/ReadProcessMemory.
// The wide messages are used: the list view converts an "A" request's text in its own process's
// code page, which need not be the probe's (a legacy host gives code page 1252 bytes); the
// probe writes every text as UTF-8.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int text_capacity = 2048;

// A block of memory inside another process, released with it.
class remote_block {
public:
    remote_block(HANDLE process, SIZE_T size)
        : process_(process),
          address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
    ~remote_block() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }
    remote_block(const remote_block&) = delete;
    remote_block& operator=(const remote_block&) = delete;

    char* address() const { return static_cast<char*>(address_); }
    bool write(SIZE_T offset, const void* data, SIZE_T size) const {
        return WriteProcessMemory(process_, address() + offset, data, size, nullptr) != 0;
    }
    bool read(SIZE_T offset, void* data, SIZE_T size) const {
        return ReadProcessMemory(process_, address() + offset, data, size, nullptr) != 0;
    }

private:
    HANDLE process_;
    void* address_;
};

HANDLE open_owner(HWND window) {
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    return OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id);
}

std::string text_from(const std::vector<char>& buffer) {
    return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

std::string utf8_from(const std::vector<wchar_t>& buffer) {
    const int length = static_cast<int>(wcsnlen(buffer.data(), buffer.size()));
    if (length == 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, buffer.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, buffer.data(), length, &text[0], size, nullptr, nullptr);
    return text;
}

constexpr SIZE_T text_bytes = text_capacity * sizeof(wchar_t);

int print_rows(HWND list, int column) {
    HANDLE process = open_owner(list);
    if (!process) return 1;
    remote_block block(process, sizeof(LVITEMW) + text_bytes);
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = reinterpret_cast<wchar_t*>(block.address() + sizeof(LVITEMW));
        item.cchTextMax = text_capacity;
        block.write(0, &item, sizeof item);
        SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(block.address()));
        std::vector<wchar_t> text(text_capacity, L'\0');
        block.read(sizeof(LVITEMW), text.data(), text_bytes);
        std::printf("%s\n", utf8_from(text).c_str());
    }
    CloseHandle(process);
    return 0;
}

int print_columns(HWND list) {
    HANDLE process = open_owner(list);
    if (!process) return 1;
    remote_block block(process, sizeof(LVCOLUMNW) + text_bytes);
    for (int index = 0;; ++index) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.pszText = reinterpret_cast<wchar_t*>(block.address() + sizeof(LVCOLUMNW));
        column.cchTextMax = text_capacity;
        block.write(0, &column, sizeof column);
        if (!SendMessageW(list, LVM_GETCOLUMNW, index, reinterpret_cast<LPARAM>(block.address())))
            break;
        block.read(0, &column, sizeof column);
        std::vector<wchar_t> text(text_capacity, L'\0');
        block.read(sizeof(LVCOLUMNW), text.data(), text_bytes);
        const char* alignment = (column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_LEFT ? "left" : "other";
        std::printf("%d\t%s\t%s\n", column.cx, alignment, utf8_from(text).c_str());
    }
    CloseHandle(process);
    return 0;
}

int print_text(HWND window) {
    std::vector<char> text(text_capacity, '\0');
    // WM_GETTEXT is marshalled between processes by the system, unlike the list view messages.
    SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    std::printf("%s\n", text_from(text).c_str());
    return 0;
}

// Screen position, width and height of the window, frame included.
int print_rect(HWND window) {
    RECT r{};
    if (!GetWindowRect(window, &r)) return 1;
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
}

int print_center(HWND window) {
    RECT r{};
    if (!GetWindowRect(window, &r)) return 1;
    std::printf("%ld %ld\n", (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return 0;
}

// The focus and menu state of the thread that owns a window (GetFocus reads only the caller's).
bool gui_state_of(HWND window, GUITHREADINFO& info) {
    info = GUITHREADINFO{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) != 0;
}

int usage() {
    std::fprintf(stderr, "usage: window_probe rows|columns|text|center|rect|position|focused TITLE ID | rows TITLE ID COLUMN | exists|in_menu|active TITLE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    HWND top = FindWindowA(nullptr, argv[2]);
    if (command == "exists") return top ? 0 : 1;
    if (command == "in_menu") {
        GUITHREADINFO info;
        return top && gui_state_of(top, info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) ? 0 : 1;
    }
    if (command == "active") {
        GUITHREADINFO info;
        return top && gui_state_of(top, info) && info.hwndActive == top ? 0 : 1;
    }
    if (argc != 4 && !(argc == 5 && command == "rows")) return usage();
    if (!top) {
        std::fprintf(stderr, "window_probe: no window \"%s\"\n", argv[2]);
        return 1;
    }
    // Control 0: the top-level window itself (for rect).
    HWND child = std::atoi(argv[3]) == 0 ? top : GetDlgItem(top, std::atoi(argv[3]));
    if (!child) {
        std::fprintf(stderr, "window_probe: no control %s in \"%s\"\n", argv[3], argv[2]);
        return 1;
    }
    if (command == "rows") return print_rows(child, argc == 5 ? std::atoi(argv[4]) : 0);
    if (command == "position") {
        std::printf("%d\n", static_cast<int>(SendMessageA(child, PBM_GETPOS, 0, 0)));
        return 0;
    }
    if (command == "columns") return print_columns(child);
    if (command == "text") return print_text(child);
    if (command == "center") return print_center(child);
    if (command == "rect") return print_rect(child);
    if (command == "focused") {
        GUITHREADINFO info;
        return gui_state_of(child, info) && info.hwndFocus == child ? 0 : 1;
    }
    return usage();
}
