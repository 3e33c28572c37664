# orvo_add_manifest(<target> [NO_COMMON_CONTROLS] [LEGACY_CODE_PAGE]
#                   [DPI_AWARE PER_MONITOR_V2|SYSTEM|UNAWARE])
#
# Gives a Windows program an application manifest. It comes with find_package(formgen) and
# with add_subdirectory / FetchContent of the sources:
#
#   (no option)          UTF-8 as the process code page and the common controls 6. What a
#                        program on orvo wants.
#   NO_COMMON_CONTROLS   UTF-8 only, for a program without windows.
#   LEGACY_CODE_PAGE     the common controls 6 only; the process keeps the system's ANSI code
#                        page (1252 on a Western system).
#   DPI_AWARE MODE       how the program meets screens of more than 96 dpi:
#                        PER_MONITOR_V2  it scales itself, per monitor (WM_DPICHANGED; Windows
#                                        10 1703 and later, "true/pm" before that)
#                        SYSTEM          it scales itself to the dpi of the primary screen at
#                                        its start
#                        UNAWARE         Windows scales its windows as bitmaps
#                        Without the option the manifest says nothing, which Windows takes as
#                        UNAWARE.
#
# The manifest is written to <target>.manifest in the target's build folder; the fixed ones in
# manifests/ beside this file (cmake/manifests/ in the sources, lib/cmake/formgen/manifests/ in
# the installed package) are the same texts without dpi settings, for a resource script by hand.
#
# With UTF-8 as the process code page every 8-bit text of the program (window texts, paths,
# command-line arguments, everything the "A" functions take or give) is UTF-8, so no
# character is lost. Windows 10 1903 and later honour it, and so does Wine 8; older Windows
# ignore it, and the program runs in the system's ANSI code page as before.
#
# Programs only: the code page belongs to the process, and a DLL follows the program that
# loads it. With MinGW the manifest becomes resource 1 of type RT_MANIFEST (24) through a
# small generated resource script, so the RC language must be enabled
# (project(... LANGUAGES CXX RC)); with MSVC the manifest goes to the linker. A target gets one
# manifest: a second call fails, and so does (when the target's folder has been read) a
# target that brings a manifest of its own, a .manifest source or a resource script with a
# "1 24" (CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST) statement; the linker would keep one
# of the two and silently drop the other's settings. Elsewhere than Windows the call does
# nothing.
include_guard(GLOBAL)

set_property(GLOBAL PROPERTY ORVO_MANIFEST_DIR "${CMAKE_CURRENT_LIST_DIR}/manifests")

function(orvo_add_manifest target)
  cmake_parse_arguments(ARG "NO_COMMON_CONTROLS;LEGACY_CODE_PAGE" "DPI_AWARE" "" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "orvo_add_manifest(${target}): unknown arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "orvo_add_manifest(${target}): no such target")
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    message(FATAL_ERROR "orvo_add_manifest(${target}): not a program (${type}); the code page "
                        "belongs to the process, and a library follows the program that loads it")
  endif()
  if(ARG_NO_COMMON_CONTROLS AND ARG_LEGACY_CODE_PAGE)
    message(FATAL_ERROR "orvo_add_manifest(${target}): NO_COMMON_CONTROLS and LEGACY_CODE_PAGE "
                        "together leave nothing to put in a manifest")
  endif()
  set(dpi_aware "")
  set(dpi_awareness "")
  if(DEFINED ARG_DPI_AWARE OR "DPI_AWARE" IN_LIST ARG_KEYWORDS_MISSING_VALUES)
    if(ARG_DPI_AWARE STREQUAL "PER_MONITOR_V2")
      set(dpi_aware "true/pm")
      set(dpi_awareness "PerMonitorV2, PerMonitor")
    elseif(ARG_DPI_AWARE STREQUAL "SYSTEM")
      set(dpi_aware "true")
      set(dpi_awareness "System")
    elseif(ARG_DPI_AWARE STREQUAL "UNAWARE")
      set(dpi_aware "false")
      set(dpi_awareness "Unaware")
    else()
      message(FATAL_ERROR "orvo_add_manifest(${target}): DPI_AWARE takes PER_MONITOR_V2, SYSTEM "
                          "or UNAWARE, not '${ARG_DPI_AWARE}'")
    endif()
  endif()
  if(NOT WIN32)
    return()
  endif()
  get_target_property(existing ${target} ORVO_MANIFEST)
  if(existing)
    message(FATAL_ERROR "orvo_add_manifest(${target}): the program has a manifest already (${existing})")
  endif()

  # The manifest's text, from its parts.
  set(dependency "")
  if(NOT ARG_NO_COMMON_CONTROLS)
    string(APPEND dependency
      "  <dependency>\n"
      "    <dependentAssembly>\n"
      "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"\n"
      "                        processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>\n"
      "    </dependentAssembly>\n"
      "  </dependency>\n")
  endif()
  set(settings "")
  if(NOT ARG_LEGACY_CODE_PAGE)
    string(APPEND settings
      "      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>\n")
  endif()
  if(dpi_aware)
    string(APPEND settings
      "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">${dpi_aware}</dpiAware>\n"
      "      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">${dpi_awareness}</dpiAwareness>\n")
  endif()
  set(application "")
  if(settings)
    set(application "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n    <windowsSettings>\n${settings}    </windowsSettings>\n  </application>\n")
  endif()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(manifest "${binary_dir}/${target}.manifest")
  file(CONFIGURE OUTPUT "${manifest}" CONTENT
       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<!-- Generated by orvo_add_manifest: the application manifest of ${target}. -->\n<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n${dependency}${application}</assembly>\n")
  set_property(TARGET ${target} PROPERTY ORVO_MANIFEST "${manifest}")

  if(MSVC)
    target_sources(${target} PRIVATE "${manifest}")
  else()
    get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
    if(NOT "RC" IN_LIST languages)
      message(FATAL_ERROR "orvo_add_manifest(${target}): the manifest is a resource, and the RC "
                          "language is not enabled (project(... LANGUAGES CXX RC))")
    endif()
    set(script "${binary_dir}/${target}_manifest.rc")
    file(CONFIGURE OUTPUT "${script}"
         CONTENT "// Generated by orvo_add_manifest: the application manifest of ${target}.\n1 24 \"${manifest}\"\n")
    # The resource compiler does not report the manifest as a dependency of the script.
    set_source_files_properties("${script}" TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${manifest}")
    target_sources(${target} PRIVATE "${script}")
    set_property(TARGET ${target} PROPERTY ORVO_MANIFEST_SCRIPT "${script}")
  endif()
  # Sources may still be added after this call: the target is checked once its folder is read.
  # (A deferred call reads its variables when it runs: the name goes in as text.)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _orvo_check_one_manifest [==[${target}]==])")
endfunction()

# Fails the configuration when the target brings a manifest besides orvo_add_manifest's.
function(_orvo_check_one_manifest target)
  get_target_property(ours ${target} ORVO_MANIFEST)
  get_target_property(our_script ${target} ORVO_MANIFEST_SCRIPT)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()   # a generator expression: nothing to read at configure time
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE file)
    if(file STREQUAL ours OR file STREQUAL our_script)
      continue()
    endif()
    if(file MATCHES "\\.manifest$")
      message(FATAL_ERROR "orvo_add_manifest(${target}): the program has a manifest of its own as "
                          "well (${source}); a program carries one manifest, and the other one's "
                          "settings would be lost. Drop one of them.")
    endif()
    if(file MATCHES "\\.[rR][cC]$" AND EXISTS "${file}")
      file(STRINGS "${file}" statements
           REGEX "^[ \t]*(1|CREATEPROCESS_MANIFEST_RESOURCE_ID)[ \t]+(24|RT_MANIFEST)([ \t]|$)")
      if(statements)
        list(GET statements 0 statement)
        string(STRIP "${statement}" statement)
        message(FATAL_ERROR "orvo_add_manifest(${target}): ${source} gives the program a manifest "
                            "of its own (${statement}); a program carries one manifest (resource 1 "
                            "of type RT_MANIFEST), and with two the linker keeps one and the other "
                            "one's settings (UTF-8 code page, common controls 6) are lost. Remove "
                            "the statement, or leave out orvo_add_manifest.")
      endif()
    endif()
  endforeach()
endfunction()
