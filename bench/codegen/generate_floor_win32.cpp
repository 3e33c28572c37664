// The file work of a generation and nothing else, as a plain Win32 program does it, to run
// under Wine beside formgen-cli.exe (generate_bench --wine-floor). What Wine itself costs for
// that work, the start of a Windows process included, apart from what formgen adds to it.
//
//   generate_floor PACK
//
// PACK holds the script's path, then for each form file its path and the text the Windows
// formgen-cli wrote into it (generate_bench writes it):
//   script path LF, then per file: path LF, size in decimal LF, that many bytes.
// The pack is read first, in one piece. Then, as the native floor does: the script is read;
// each file is read and compared with its text; each that differs gets the text in a new
// temporary beside it (CreateFileA, CREATE_NEW), which MoveFileExA puts in its place.
// Exit 0 when every file holds its text at the end.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

bool read_whole(const std::string& path, std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    bool ok = GetFileSizeEx(file, &size) != 0 && size.QuadPart >= 0 && size.QuadPart < 0x7fffffff;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD got = 0;
        ok = bytes.empty() || (ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr) != 0 &&
                               got == bytes.size());
    }
    CloseHandle(file);
    return ok;
}

struct target {
    std::string path;
    std::string text;
};

bool parse_pack(const std::string& pack, std::string& script, std::vector<target>& targets) {
    std::size_t at = 0;
    const auto line = [&](std::string& out) {
        const std::size_t end = pack.find('\n', at);
        if (end == std::string::npos) return false;
        out.assign(pack, at, end - at);
        at = end + 1;
        return true;
    };
    if (!line(script)) return false;
    std::string size;
    while (at < pack.size()) {
        target each;
        if (!line(each.path) || !line(size)) return false;
        const std::size_t count = std::strtoul(size.c_str(), nullptr, 10);
        if (count > pack.size() - at) return false;
        each.text.assign(pack, at, count);
        at += count;
        targets.push_back(std::move(each));
    }
    return true;
}

bool replace(const target& each, unsigned& counter) {
    const std::size_t slash = each.path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : each.path.substr(0, slash + 1);
    std::string temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    while (file == INVALID_HANDLE_VALUE) {
        char name[32];
        std::snprintf(name, sizeof name, "~fg%06x.tmp", (static_cast<unsigned>(GetCurrentProcessId()) * 40503u + counter++) & 0xffffffu);
        temporary = folder + name;
        file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    DWORD written = 0;
    const bool ok = each.text.empty() || (WriteFile(file, each.text.data(), static_cast<DWORD>(each.text.size()),
                                                    &written, nullptr) != 0 &&
                                          written == each.text.size());
    if (!CloseHandle(file) || !ok) return false;
    return MoveFileExA(temporary.c_str(), each.path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_floor PACK\n");
        return 2;
    }
    std::string pack, script;
    std::vector<target> targets;
    if (!read_whole(argv[1], pack) || !parse_pack(pack, script, targets)) {
        std::fprintf(stderr, "generate_floor: cannot read the pack %s\n", argv[1]);
        return 2;
    }
    std::string bytes;
    if (!read_whole(script, bytes)) return 1;
    unsigned counter = 0;
    for (const target& each : targets) {
        if (read_whole(each.path, bytes) && bytes == each.text) continue;
        if (!replace(each, counter)) return 1;
    }
    return 0;
}
