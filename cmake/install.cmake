# Install rules and the package files of find_package(formgen).
#
#   bin/                      formgen-cli, and on Windows formgen.dll and formwatch.exe (stripped)
#   bin/orvo_templates/       the templates: formgen.dll and formgen-cli find them beside themselves
#   bin/host/formgen-cli      cross builds: the generator for the build machine (formgen_add_forms)
#   include/orvo/             the library's headers;  lib/liborvo.a, lib/libformgen.dll.a
#                             (liborvo.a without debug sections unless the build is Debug:
#                             the build tree's lib/liborvo.a keeps them)
#   lib/cmake/formgen/        formgen-config.cmake: targets orvo::orvo, formgen::formgen-cli,
#                             formgen::formgen, and the functions formgen_add_forms and
#                             orvo_add_manifest (its manifests in manifests/); toolchains/ the
#                             MinGW toolchain files of this project (cross builds from Linux)
include(CMakePackageConfigHelpers)
set(FORMGEN_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/formgen")

install(TARGETS formgen-cli EXPORT formgen-targets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${PROJECT_SOURCE_DIR}/orvo_templates" DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET formgen)
  install(TARGETS formgen EXPORT formgen-targets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
if(TARGET formwatch)
  install(TARGETS formwatch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET orvo)
  install(TARGETS orvo EXPORT orvo-targets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  # Outside Debug builds the installed library carries no debug information: it went into
  # every program linked with it (a 2.5 MB Release program was 37 MB) and tripled its link
  # time. The library in the build tree keeps it, as the deliverables' debug files do.
  if(CMAKE_OBJCOPY AND NOT MSVC)
    install(CODE "
      if(NOT CMAKE_INSTALL_CONFIG_NAME STREQUAL \"Debug\")
        set(library \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:orvo>\")
        message(STATUS \"Removing the debug sections of \${library}\")
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --strip-debug \"\${library}\" RESULT_VARIABLE failed)
        if(failed)
          message(FATAL_ERROR \"could not strip \${library}\")
        endif()
      endif()")
  endif()
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/orvo/" DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvo
          FILES_MATCHING PATTERN "*.hpp" PATTERN "*.h")
  install(EXPORT orvo-targets NAMESPACE orvo:: DESTINATION ${FORMGEN_PACKAGE_DIR})
endif()
install(EXPORT formgen-targets NAMESPACE formgen:: DESTINATION ${FORMGEN_PACKAGE_DIR})
get_property(host_cli GLOBAL PROPERTY FORMGEN_HOST_CLI)
if(host_cli)
  install(PROGRAMS "${host_cli}" DESTINATION ${CMAKE_INSTALL_BINDIR}/host)
endif()

configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/formgen-config.cmake.in"
  "${PROJECT_BINARY_DIR}/package/formgen-config.cmake"
  INSTALL_DESTINATION ${FORMGEN_PACKAGE_DIR}
  PATH_VARS CMAKE_INSTALL_BINDIR)
write_basic_package_version_file("${PROJECT_BINARY_DIR}/package/formgen-config-version.cmake"
  COMPATIBILITY SameMinorVersion)
install(FILES "${PROJECT_BINARY_DIR}/package/formgen-config.cmake"
              "${PROJECT_BINARY_DIR}/package/formgen-config-version.cmake"
              "${PROJECT_SOURCE_DIR}/cmake/formgen_forms.cmake"
              "${PROJECT_SOURCE_DIR}/cmake/formgen_generate.cmake"
              "${PROJECT_SOURCE_DIR}/cmake/orvo_manifest.cmake"
        DESTINATION ${FORMGEN_PACKAGE_DIR})
install(DIRECTORY "${PROJECT_SOURCE_DIR}/cmake/manifests" DESTINATION ${FORMGEN_PACKAGE_DIR})
# The toolchain files a cross build from Linux takes (-DCMAKE_TOOLCHAIN_FILE=...): the ones
# this package was built with.
install(FILES "${PROJECT_SOURCE_DIR}/cmake/mingw-i686.cmake" "${PROJECT_SOURCE_DIR}/cmake/mingw-x86_64.cmake"
        DESTINATION ${FORMGEN_PACKAGE_DIR}/toolchains)
