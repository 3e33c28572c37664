#include "formgen/monitor/project_paths.hpp"

#include "formgen/project/project_tree.hpp"
#include "formgen/file_system/file_system.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace formgen {

namespace {

std::wstring wide(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &result[0], size);
    return result;
}

}  // namespace

bool same_path(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const std::wstring wide_a = wide(a), wide_b = wide(b);
    return CompareStringOrdinal(wide_a.data(), static_cast<int>(wide_a.size()), wide_b.data(),
                                static_cast<int>(wide_b.size()), TRUE) == CSTR_EQUAL;
}

std::string absolute_generic_path(const std::string& path) {
    return fs::generic_path(fs::absolute_path(fs::generic_path(path)));
}

std::string extension_of(const std::string& path) {
    const std::size_t name_start = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (name_start != std::string::npos && dot < name_start)) {
        return std::string();
    }
    return path.substr(dot);
}

std::string parent_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return path;
    if (slash + 1 == path.size()) return path;  // "C:/" or "/": the top
    std::string parent = path.substr(0, slash);
    // Keep the slash of a root: the parent of "C:/x" is "C:/", of "/x" is "/".
    if (parent.empty() || parent.back() == ':') parent += '/';
    return parent;
}

std::string join_path(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

project_location resolve_project_path(const std::string& path) {
    if (!fs::exists(path)) return {std::string(), path};
    const std::string full = absolute_generic_path(path);
    if (full.empty() || !is_project_file_name(full)) {
        return {std::string(), path};
    }
    return {parent_of(full), full};
}

}  // namespace formgen
