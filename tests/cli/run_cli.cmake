# Runs formgen-cli once and checks its exit code, its standard output and its standard error.
#
#   -DTOOL=path            the program
#   -DEMULATOR=a|b|c       command that runs it (wine with its environment), "|"-separated; may be empty
#   -DARGUMENTS=a|b        the program's arguments, "|"-separated
#   -DEXPECTED_EXIT=n
#   -DEXPECTED_OUTPUT=file standard output must equal this file; without it (and without
#                          EXPECTED_OUTPUT_REGEX), must be empty
#   -DEXPECTED_OUTPUT_REGEX=regex  standard output must match
#   -DEXPECTED_ERROR=regex standard error must match; without it, must be empty
#
# Windows console programs write CR LF; line ends are compared as LF.
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND ${emulator} "${TOOL}" ${arguments}
                OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE exit_code)
string(REPLACE "\r\n" "\n" output "${output}")
string(REPLACE "\r\n" "\n" error "${error}")

set(failed "")
if(NOT exit_code STREQUAL "${EXPECTED_EXIT}")
  string(APPEND failed "exit code ${exit_code}, expected ${EXPECTED_EXIT}\n")
endif()
if(DEFINED EXPECTED_OUTPUT)
  file(READ "${EXPECTED_OUTPUT}" expected)
  if(NOT output STREQUAL expected)
    string(APPEND failed "standard output differs from ${EXPECTED_OUTPUT}:\n--- got\n${output}--- expected\n${expected}")
  endif()
elseif(DEFINED EXPECTED_OUTPUT_REGEX)
  if(NOT output MATCHES "${EXPECTED_OUTPUT_REGEX}")
    string(APPEND failed "standard output does not match \"${EXPECTED_OUTPUT_REGEX}\":\n${output}")
  endif()
elseif(NOT output STREQUAL "")
  string(APPEND failed "standard output should be empty, got:\n${output}")
endif()
if(DEFINED EXPECTED_ERROR)
  if(NOT error MATCHES "${EXPECTED_ERROR}")
    string(APPEND failed "standard error does not match \"${EXPECTED_ERROR}\":\n${error}")
  endif()
elseif(NOT error STREQUAL "")
  string(APPEND failed "standard error should be empty, got:\n${error}")
endif()
if(failed)
  message(FATAL_ERROR "formgen-cli ${arguments}\n${failed}")
endif()
