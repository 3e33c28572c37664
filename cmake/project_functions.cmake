# Shared build helpers.
#
#   project_warnings(TARGET)
#       the project's warning set.
#   portable_library(NAME SOURCES ... [LINKS lib ...])
#       a static library of portable code. Native builds also make NAME_san, the same
#       sources built with AddressSanitizer and UndefinedBehaviorSanitizer, for the tests;
#       LINKS names portable libraries, and NAME_san links their _san variants.
#   project_gtest(NAME SOURCES ... [LINKS lib ...] [ENVIRONMENT VAR=VALUE ...] [LABELS ...]
#                 [PROPERTIES NAME VALUE ...])
#       a GoogleTest program whose test cases CTest runs one by one (through Wine in the
#       Windows build). Natively it is built with the sanitizers: pass the _san libraries.
#       PROPERTIES are further test properties for every case (RESOURCE_LOCK, FIXTURES_...).
#       On Windows the program carries an application manifest (orvo_add_manifest: UTF-8 code
#       page, common controls 6); MANIFEST_OPTIONS are passed on to it (LEGACY_CODE_PAGE: a
#       test program that keeps the system's code page). TEST_PREFIX goes before every case
#       name, for a second build of the same tests. WINE_ENVIRONMENT (VAR=VALUE ...) is set
#       for the program's Wine process, the discovery run included: several variables at once,
#       which ENVIRONMENT cannot carry through the test discovery.

set(PROJECT_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer)

function(project_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  endif()
endfunction()

function(portable_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  project_warnings(${name})
  if(NOT WIN32)
    add_library(${name}_san STATIC ${ARG_SOURCES})
    target_include_directories(${name}_san PUBLIC ${CMAKE_SOURCE_DIR})
    foreach(dep IN LISTS ARG_LINKS)
      target_link_libraries(${name}_san PUBLIC ${dep}_san)
    endforeach()
    target_compile_options(${name}_san PUBLIC ${PROJECT_SANITIZER_FLAGS})
    target_link_options(${name}_san PUBLIC ${PROJECT_SANITIZER_FLAGS})
    project_warnings(${name}_san)
  endif()
endfunction()

function(project_gtest name)
  cmake_parse_arguments(ARG "" "TEST_PREFIX"
                        "SOURCES;LINKS;ENVIRONMENT;LABELS;PROPERTIES;MANIFEST_OPTIONS;WINE_ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  orvo_add_manifest(${name} ${ARG_MANIFEST_OPTIONS})
  if(ARG_WINE_ENVIRONMENT AND CMAKE_CROSSCOMPILING_EMULATOR)
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR "env;${ARG_WINE_ENVIRONMENT};${CMAKE_CROSSCOMPILING_EMULATOR}")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} project_gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  project_warnings(${name})
  if(WIN32)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/test-bin")
  else()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/test-bin")
    target_compile_options(${name} PRIVATE ${PROJECT_SANITIZER_FLAGS})
    target_link_options(${name} PRIVATE ${PROJECT_SANITIZER_FLAGS})
  endif()
  # Folders of the build as the test program sees them (drive Z: is the Linux root under Wine).
  if(WIN32)
    set(drive "Z:")
  else()
    set(drive "")
  endif()
  target_compile_definitions(${name} PRIVATE
    PROJECT_SOURCE_DIR_TEXT="${drive}${CMAKE_SOURCE_DIR}"
    PROJECT_BINARY_DIR_TEXT="${drive}${CMAKE_BINARY_DIR}"
    PROJECT_OUTPUT_DIR_TEXT="${drive}${ORVO_OUTPUT_DIR}")
  gtest_discover_tests(${name}
    TEST_PREFIX "${ARG_TEST_PREFIX}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" LABELS "${ARG_LABELS}" ${ARG_PROPERTIES})
endfunction()
