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
#       which ENVIRONMENT cannot carry through the test discovery. Under Wine the programs run
#       through cmake/run_test_program.sh (see there).
#   ship_stripped(TARGET)
#       the deliverable in bin/ stripped (no debug sections, no symbol table); the debug
#       information goes to
#       <build>/debug/<file>.debug, which the binary names (gdb finds it there).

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
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  project_warnings(${name})
  if(NOT WIN32 AND FORMGEN_BUILD_TESTS)
    add_library(${name}_san STATIC ${ARG_SOURCES})
    target_include_directories(${name}_san PUBLIC ${PROJECT_SOURCE_DIR})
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
  # Under Wine, through cmake/run_test_program.sh (ORVO_TEST_EMULATOR), discovery run included.
  if(ORVO_TEST_EMULATOR)
    set(emulator ${ORVO_TEST_EMULATOR})
    if(ARG_WINE_ENVIRONMENT)
      set(emulator env ${ARG_WINE_ENVIRONMENT} ${emulator})
    endif()
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
  elseif(ARG_WINE_ENVIRONMENT AND CMAKE_CROSSCOMPILING_EMULATOR)
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR "env;${ARG_WINE_ENVIRONMENT};${CMAKE_CROSSCOMPILING_EMULATOR}")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} project_gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  project_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/test-bin")
  if(NOT WIN32)
    target_compile_options(${name} PRIVATE ${PROJECT_SANITIZER_FLAGS})
    target_link_options(${name} PRIVATE ${PROJECT_SANITIZER_FLAGS})
  endif()
  # Folders of the build as the test program sees them (drive Z: is the Linux root under Wine).
  set(drive "${ORVO_TARGET_DRIVE}")
  target_compile_definitions(${name} PRIVATE
    PROJECT_SOURCE_DIR_TEXT="${drive}${PROJECT_SOURCE_DIR}"
    PROJECT_BINARY_DIR_TEXT="${drive}${PROJECT_BINARY_DIR}"
    PROJECT_OUTPUT_DIR_TEXT="${drive}${ORVO_OUTPUT_DIR}")
  # Only properties with a value: an empty one would take the next property's name as its value.
  set(properties ${ARG_PROPERTIES})
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${ARG_TEST_PREFIX}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

function(ship_stripped target)
  if(MSVC OR NOT CMAKE_OBJCOPY)
    return()   # MSVC keeps its debug information in .pdb files anyway
  endif()
  set(debug_file "${PROJECT_BINARY_DIR}/debug/$<TARGET_FILE_NAME:${target}>.debug")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/debug"
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug "$<TARGET_FILE:${target}>" "${debug_file}"
    COMMAND ${CMAKE_OBJCOPY} --strip-all "--add-gnu-debuglink=${debug_file}" "$<TARGET_FILE:${target}>"
    VERBATIM)
endfunction()
