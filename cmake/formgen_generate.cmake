# The build step of formgen_add_forms (cmake -P): runs formgen-cli generate on the declared
# forms and checks that every one of them was generated.
#   CLI        the command, items separated by |
#   FOLDER     the project folder
#   SCRIPTS    the resource scripts, separated by |; empty: the project's own
#   TEMPLATES
#   FORMS      the declared form files, separated by |
#   STAMPS     per form, in the same order, a stamp touched when the form's files were
#              rewritten (also when the step fails, so that what was rewritten is compiled once
#              the fault is mended)
#   GENERATED  stamp written when every form was generated
#   DEPFILE    the dependency file formgen-cli writes for GENERATED
cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" cli "${CLI}")
string(REPLACE "|" ";" forms "${FORMS}")
string(REPLACE "|" ";" stamps "${STAMPS}")
string(REPLACE "|" ";" scripts "${SCRIPTS}")
cmake_path(GET GENERATED PARENT_PATH stamp_dir)
file(MAKE_DIRECTORY "${stamp_dir}")

set(script_arguments "")
foreach(script IN LISTS scripts)
  list(APPEND script_arguments --script "${script}")
endforeach()
execute_process(
  COMMAND ${cli} generate "${FOLDER}" ${script_arguments} --templates "${TEMPLATES}"
          --depfile "${DEPFILE}" --depfile-target "${GENERATED}" ${forms}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
string(REPLACE "\r" "" output "${output}")
string(REPLACE "\r" "" errors "${errors}")
string(REGEX REPLACE "\n$" "" output "${output}")
string(REPLACE "\n" ";" lines "${output}")

# The report's paths, lower case (the generator finds names as Windows does), by action.
set(faults "")
set(written_paths "")
set(reported "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^(written|unchanged|skipped) (.*)$")
    continue()
  endif()
  set(action "${CMAKE_MATCH_1}")
  string(REGEX REPLACE ": .*$" "" path "${CMAKE_MATCH_2}")
  string(REPLACE "\\" "/" path "${path}")
  string(TOLOWER "${path}" path)
  list(APPEND reported "${path}")
  if(action STREQUAL "written")
    list(APPEND written_paths "${path}")
    message(STATUS "formgen: ${line}")
  elseif(action STREQUAL "skipped")
    string(APPEND faults "${line}\n")
  endif()
endforeach()

set(index 0)
foreach(form IN LISTS forms)
  list(GET stamps ${index} stamp)
  math(EXPR index "${index} + 1")
  string(TOLOWER "${form}" key)
  # The stamps are outputs of the step: they exist from its first run on.
  if(NOT EXISTS "${stamp}" OR "${key}" IN_LIST written_paths OR "${key}.hpp" IN_LIST written_paths)
    file(TOUCH "${stamp}")
  endif()
  if(NOT "${key}" IN_LIST reported)
    cmake_path(GET form FILENAME name)
    string(APPEND faults "${form}: not generated (a declared form file holds a comment marker and a "
                         "dialog name, beside a companion ${name}.hpp)\n")
  endif()
endforeach()

if(NOT result EQUAL 0 OR faults)
  # The generator's words as it wrote them (an error message would be rewrapped).
  message(NOTICE "formgen-cli generate ${FOLDER} failed (exit ${result}):\n${errors}${faults}")
  message(FATAL_ERROR "the form headers were not generated")
endif()
file(TOUCH "${GENERATED}")
