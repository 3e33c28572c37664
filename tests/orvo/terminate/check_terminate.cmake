# Runs terminate_probe in each of its ways and checks how it ends: its exit status and what it
# wrote to stderr. Also checks that the program links no demangler (the library's default
# terminate handler takes the place of libstdc++'s, which links one).
#   cmake -DPROBE=<exe> -DEMULATOR=<command, ';' written as '|'> -DNM=<nm> -P check_terminate.cmake
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(failures "")

# way | expected status ("nonzero" or a number) | texts stderr must hold, separated by '&' |
# a text it must not hold
set(cases
  "uncaught|nonzero|terminate called after throwing an instance of 'N4orvo9exceptionE'&  what():  the probe's window is gone|terminate called recursively"
  "not_std|nonzero|terminate called after throwing an instance of 'i'|what()"
  "no_exception|nonzero|terminate called without an active exception|throwing an instance"
  "own_handler|5|the program's own terminate handler ran|terminate called"
  "restored|nonzero|terminate called after throwing an instance of 'N4orvo9exceptionE'|own terminate handler")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" fields "${c}")
  list(GET fields 0 way)
  list(GET fields 1 status)
  list(GET fields 2 wanted)
  list(GET fields 3 unwanted)
  execute_process(COMMAND ${emulator} "${PROBE}" ${way}
                  RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 180)
  string(REPLACE "\r" "" err "${err}")
  if(status STREQUAL "nonzero")
    if(NOT result MATCHES "^[0-9]+$" OR result EQUAL 0)
      string(APPEND failures "${way}: status '${result}', expected a failure status\n")
    endif()
  elseif(NOT result STREQUAL status)
    string(APPEND failures "${way}: status '${result}', expected ${status}\n")
  endif()
  string(REPLACE "&" ";" wanted_texts "${wanted}")
  foreach(text IN LISTS wanted_texts)
    string(FIND "${err}" "${text}" at)
    if(at EQUAL -1)
      string(APPEND failures "${way}: stderr lacks \"${text}\"; it was:\n${err}\n")
    endif()
  endforeach()
  string(FIND "${err}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    string(APPEND failures "${way}: stderr holds \"${unwanted}\"; it was:\n${err}\n")
  endif()
endforeach()

execute_process(COMMAND "${NM}" "${PROBE}" OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  string(APPEND failures "${NM} failed on ${PROBE}\n")
elseif(symbols MATCHES "__cxa_demangle")
  string(APPEND failures "the probe links libstdc++'s demangler\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "all ways end as expected")
