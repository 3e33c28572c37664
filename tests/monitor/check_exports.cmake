# formgen.dll exports exactly add_path_to_monitor and del_path_to_monitor, undecorated (no
# leading underscore, no @ with an argument size): what a C caller binds by name.
#   cmake -DOBJDUMP=... -DLIBRARY=.../formgen.dll -P check_exports.cmake
execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${LIBRARY} failed")
endif()
# The export name table: lines such as "	[   0] add_path_to_monitor" after its heading.
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" at)
if(at LESS 0)
  message(FATAL_ERROR "no export name table in ${LIBRARY}")
endif()
string(SUBSTRING "${dump}" ${at} -1 table)
string(REGEX MATCHALL "\n[ \t]+\\[ *[0-9]+\\] [^\n]+" rows "${table}")
set(names "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\n[ \t]+\\[ *[0-9]+\\] " "" name "${row}")
  list(APPEND names "${name}")
endforeach()
set(expected "add_path_to_monitor;del_path_to_monitor")
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "formgen.dll exports [${names}], expected [${expected}]")
endif()
message(STATUS "exports: ${names}")
