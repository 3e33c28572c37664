# The build step of formgen_add_forms (cmake -P): runs formgen-cli generate and checks that
# every declared form was generated.
#   CLI        the command, items separated by |
#   FOLDER SCRIPT TEMPLATES
#   FORMS      the declared form files, separated by |
#   GENERATED  stamp written when every form was generated
#   CHANGED    stamp touched when a form header was rewritten (also when the step fails,
#              so that what was rewritten is compiled once the fault is mended)
string(REPLACE "|" ";" cli "${CLI}")
string(REPLACE "|" ";" forms "${FORMS}")
cmake_path(GET GENERATED PARENT_PATH stamp_dir)
file(MAKE_DIRECTORY "${stamp_dir}")

execute_process(
  COMMAND ${cli} generate "${FOLDER}" --script "${SCRIPT}" --templates "${TEMPLATES}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
string(REPLACE "\r" "" output "${output}")
string(REPLACE "\r" "" errors "${errors}")
string(REGEX REPLACE "\n$" "" output "${output}")
string(REPLACE "\n" ";" lines "${output}")

set(faults "")
set(rewritten FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^written ")
    set(rewritten TRUE)
    message(STATUS "formgen: ${line}")
  elseif(line MATCHES "^skipped ")
    string(APPEND faults "${line}\n")
  endif()
endforeach()
if(rewritten)
  file(TOUCH "${CHANGED}")
endif()

# Every declared form is named in the generator's report (its path ends in the form's name).
foreach(form IN LISTS forms)
  cmake_path(GET form FILENAME name)
  set(found FALSE)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[a-z]+ " "" reported "${line}")
    string(REGEX REPLACE ": .*$" "" reported "${reported}")
    string(REPLACE "\\" "/" reported "${reported}")
    cmake_path(GET reported FILENAME reported_name)
    if(reported_name STREQUAL name)
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    string(APPEND faults "${form}: not a form the generator found in ${FOLDER} "
                         "(a declared form file holds a comment marker and a dialog name, "
                         "beside a companion ${name}.hpp)\n")
  endif()
endforeach()

if(NOT result EQUAL 0 OR faults)
  # The generator's words as it wrote them (an error message would be rewrapped).
  message(NOTICE "formgen-cli generate ${FOLDER} failed (exit ${result}):\n${errors}${faults}")
  message(FATAL_ERROR "the form headers were not generated")
endif()
file(TOUCH "${GENERATED}")
if(NOT EXISTS "${CHANGED}")
  file(TOUCH "${CHANGED}")
endif()
