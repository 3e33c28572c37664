#pragma once
// The whole outside surface of formgen.dll: two functions with C linkage, undecorated names
// and the C calling convention (the caller removes the arguments). Both take NUL-terminated
// 8-bit strings in the process code page, return nothing and never report failure; what they
// did shows in the log file "c:\rc_log.txt" and in the form files they keep up to date.
#ifdef _WIN32
#ifdef FORMGEN_BUILDING_DLL
#define FORMGEN_API __declspec(dllexport)
#else
#define FORMGEN_API __declspec(dllimport)
#endif
#define FORMGEN_CALL __cdecl
#else
#define FORMGEN_API
#define FORMGEN_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The most projects add_path_to_monitor keeps at once. One more is not added, and only the
// log says so: a program that tells its user counts the projects it handed over that the
// library took (formwatch/handed_projects.hpp).
enum { formgen_most_projects = 10 };

// Starts monitoring the Visual C++ project whose ".vcproj" or ".vcxproj" file `path` names (absolute or
// relative to the current folder, backslashes or forward slashes).
FORMGEN_API void FORMGEN_CALL add_path_to_monitor(const char* path);

// Stops monitoring the project stored with exactly this project file and project folder
// (absolute, forward slashes, as add_path_to_monitor stored them).
FORMGEN_API void FORMGEN_CALL del_path_to_monitor(const char* project_file, const char* project_folder);

// Function types for a program that binds the exports with GetProcAddress.
typedef void(FORMGEN_CALL* add_path_to_monitor_function)(const char* path);
typedef void(FORMGEN_CALL* del_path_to_monitor_function)(const char* project_file,
                                                         const char* project_folder);

#ifdef __cplusplus
}
#endif
