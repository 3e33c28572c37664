# formgen_add_forms(TARGET [FORMS file_form_resource.h ...] [SCRIPT file.rc] [FOLDER dir]
#                   [TEMPLATES dir])
#
# Regenerates the form headers of TARGET at build time: `formgen-cli generate` rewrites the
# declared form files (and their ".hpp" companions) in place from the dialogs of the resource
# script, before TARGET's sources are compiled, in the same build. A form that cannot be
# generated fails the build step with the generator's message.
#
#   FORMS      the declared form files, relative to the current source folder; default: every
#              *_form_resource.h below FOLDER
#   SCRIPT     the resource script; default: the first .rc file directly in FOLDER
#   FOLDER     the project folder the generator works on; default: the folder of the first
#              form file, else the current source folder
#   TEMPLATES  the templates folder; default: the orvo_templates/ that comes with formgen
#
# The generator runs on the build machine: the formgen-cli target of a native build, or the
# build machine's own formgen-cli in a cross build (set FORMGEN_CLI to a command to choose one).
#
# The form files live in the source tree, so they are not declared as outputs of the step:
# `clean` would delete them, and they hold the form declarations. Two stamp files in the build
# tree are the outputs instead: one the step writes each time it succeeds, and one it touches
# only when a form header changed. TARGET's C and C++ sources depend on the second, so a
# changed header recompiles them in the same build (Ninja and Makefiles alike), and an edit of
# the script that changes no header recompiles nothing.

function(formgen_add_forms target)
  set(step_script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/formgen_generate.cmake")
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SCRIPT;FOLDER;TEMPLATES" "FORMS")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "formgen_add_forms: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "formgen_add_forms: ${target} is not a target")
  endif()

  set(forms "")
  foreach(form IN LISTS ARG_FORMS)
    cmake_path(ABSOLUTE_PATH form BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    list(APPEND forms "${form}")
  endforeach()
  if(ARG_FOLDER)
    cmake_path(ABSOLUTE_PATH ARG_FOLDER BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE
               OUTPUT_VARIABLE folder)
  elseif(forms)
    list(GET forms 0 first_form)
    cmake_path(GET first_form PARENT_PATH folder)
  else()
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  if(NOT forms)
    file(GLOB_RECURSE forms CONFIGURE_DEPENDS "${folder}/*_form_resource.h")
    list(SORT forms)
    if(NOT forms)
      message(FATAL_ERROR "formgen_add_forms: no *_form_resource.h below ${folder}")
    endif()
  endif()
  if(ARG_SCRIPT)
    cmake_path(ABSOLUTE_PATH ARG_SCRIPT BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE
               OUTPUT_VARIABLE script)
  else()
    file(GLOB scripts CONFIGURE_DEPENDS "${folder}/*.rc")
    list(SORT scripts)
    if(NOT scripts)
      message(FATAL_ERROR "formgen_add_forms: no .rc file in ${folder}; name it with SCRIPT")
    endif()
    list(GET scripts 0 script)
  endif()
  if(ARG_TEMPLATES)
    cmake_path(ABSOLUTE_PATH ARG_TEMPLATES BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE
               OUTPUT_VARIABLE templates)
  else()
    # Set by this project (its sources' orvo_templates/) or by its package (the installed one).
    get_property(templates GLOBAL PROPERTY FORMGEN_TEMPLATES_DIR)
  endif()
  if(NOT templates)
    message(FATAL_ERROR "formgen_add_forms: no templates folder known; pass TEMPLATES")
  endif()
  file(GLOB template_files CONFIGURE_DEPENDS "${templates}/*")

  _formgen_cli_command(cli cli_depends)

  set(companions "")
  foreach(form IN LISTS forms)
    list(APPEND companions "${form}.hpp")
  endforeach()
  set(stamp_dir "${CMAKE_CURRENT_BINARY_DIR}/formgen_forms")
  set(generated "${stamp_dir}/${target}.generated")
  set(changed "${stamp_dir}/${target}.changed")
  list(JOIN cli "|" cli_text)
  list(JOIN forms "|" forms_text)
  add_custom_command(
    OUTPUT "${generated}"
    BYPRODUCTS "${changed}"
    COMMAND ${CMAKE_COMMAND} "-DCLI=${cli_text}" "-DFOLDER=${folder}" "-DSCRIPT=${script}"
            "-DTEMPLATES=${templates}" "-DFORMS=${forms_text}" "-DGENERATED=${generated}"
            "-DCHANGED=${changed}" -P "${step_script}"
    DEPENDS "${script}" ${template_files} ${forms} ${companions} ${cli_depends}
            "${step_script}"
    COMMENT "Generating the form headers of ${target} from ${script}"
    VERBATIM)
  target_sources(${target} PRIVATE "${generated}")

  # The sources are known once the folder's CMakeLists.txt has run to its end.
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL _formgen_forms_object_depends [[${target}]] [[${changed}]])")
endfunction()

function(_formgen_forms_object_depends target changed)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(c|cc|cpp|cxx|c\\+\\+)$" AND NOT source MATCHES "\\$<")
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS "${changed}")
    endif()
  endforeach()
endfunction()

# The formgen-cli command that runs on the build machine, and what the step depends on for it.
function(_formgen_cli_command out_command out_depends)
  get_property(host_cli GLOBAL PROPERTY FORMGEN_HOST_CLI)
  if(FORMGEN_CLI)
    set(command ${FORMGEN_CLI})
    set(depends "")
  elseif(TARGET formgen_host_tools)
    # This project as a subproject of a cross build: its formgen-cli built for the build machine.
    set(command "${host_cli}")
    set(depends formgen_host_tools "${host_cli}")
  elseif(TARGET formgen-cli AND NOT CMAKE_CROSSCOMPILING)
    set(command "$<TARGET_FILE:formgen-cli>")
    set(depends formgen-cli)
  elseif(TARGET formgen::formgen-cli AND NOT CMAKE_CROSSCOMPILING)
    set(command "$<TARGET_FILE:formgen::formgen-cli>")
    set(depends formgen::formgen-cli)
  elseif(host_cli AND EXISTS "${host_cli}")
    # An installed package of a cross build: the build machine's formgen-cli it ships.
    set(command "${host_cli}")
    set(depends "${host_cli}")
  else()
    message(FATAL_ERROR "formgen_add_forms: no formgen-cli that runs on this machine; "
                        "set FORMGEN_CLI to one")
  endif()
  set(${out_command} "${command}" PARENT_SCOPE)
  set(${out_depends} "${depends}" PARENT_SCOPE)
endfunction()
