# formgen_add_forms(TARGET [FORMS file_form_resource.h ...] [SCRIPT file.rc ...] [FOLDER dir]
#                   [TEMPLATES dir])
#
# Regenerates the form headers of TARGET at build time: `formgen-cli generate` rewrites the
# declared form files (and their ".hpp" companions) in place from the dialogs of the project's
# resource scripts, before TARGET's sources are compiled, in the same build. It writes the
# FORMS and nothing else; a form that cannot be generated fails the build step with the
# generator's message.
#
#   FORMS      the declared form files, relative to the current source folder; default: every
#              *_form_resource.h with its .hpp companion below FOLDER, except in the build
#              tree, in build folders (a CMakeCache.txt) and in folders that are projects of
#              their own (a CMakeLists.txt or a .vcxproj/.vcproj: a vendored copy of a library
#              with its own fixtures, say)
#   SCRIPT     the resource scripts; default: those of the project in FOLDER as formgen-cli
#              finds them (the scripts its project file lists, else the .rc files that no
#              other one includes), each form taking the one that defines its dialog
#   FOLDER     the project folder; default: the current source folder
#   TEMPLATES  the templates folder; default: the orvo_templates/ that comes with formgen
#
# The generator runs on the build machine: the formgen-cli target of a native build, or the
# build machine's own formgen-cli in a cross build (set FORMGEN_CLI to a command to choose one).
#
# Dependencies: formgen-cli writes a dependency file (DEPFILE, read by Ninja and Makefiles
# alike) naming every file the generation read: the project file, the scripts, every file they
# include (a .rc2, resource.h) and the templates. An edit of any of them runs the step again;
# a build with nothing changed runs nothing.
#
# The form files live in the source tree, so they are not declared as outputs of the step:
# `clean` would delete them, and they hold the form declarations. Stamp files in the build tree
# are the outputs instead: one the step writes each time it succeeds, and one per form that it
# touches only when that form's files were rewritten. Each C or C++ source of TARGET that
# includes a form header (an #include line naming it) depends on that form's stamp, so a
# regenerated form recompiles the sources that include it, and only those.
#
# Two targets given the same forms, in any order, share one step (the first call makes it): the
# generator never runs twice at once on the same files.
#
# Example:
#   add_executable(app WIN32 main.cpp app.rc)
#   formgen_add_forms(app FORMS main_form_resource.h about_form_resource.h)
#   target_link_libraries(app PRIVATE orvo::orvo)

# The declared forms below `folder` (a form file with its companion), not entering `skipped`
# (the build tree), build folders or folders that are projects of their own.
function(_formgen_find_forms folder root skipped out)
  set(found "")
  cmake_path(IS_PREFIX skipped "${folder}" NORMALIZE in_build_tree)
  if(in_build_tree)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  if(NOT folder STREQUAL root)
    file(GLOB projects "${folder}/CMakeLists.txt" "${folder}/CMakeCache.txt" "${folder}/*.vcxproj"
         "${folder}/*.vcproj")
    cmake_path(GET folder FILENAME name)
    if(projects OR name STREQUAL ".vs")
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
  endif()
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
  list(SORT entries)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}")
      if(NOT IS_SYMLINK "${entry}")
        _formgen_find_forms("${entry}" "${root}" "${skipped}" below)
        list(APPEND found ${below})
      endif()
    elseif(entry MATCHES "_form_resource\\.h$" AND EXISTS "${entry}.hpp")
      list(APPEND found "${entry}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(formgen_add_forms target)
  set(step_script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/formgen_generate.cmake")
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER;TEMPLATES" "FORMS;SCRIPT")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "formgen_add_forms: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "formgen_add_forms: ${target} is not a target")
  endif()

  if(ARG_FOLDER)
    cmake_path(ABSOLUTE_PATH ARG_FOLDER BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE
               OUTPUT_VARIABLE folder)
  else()
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(forms "")
  foreach(form IN LISTS ARG_FORMS)
    cmake_path(ABSOLUTE_PATH form BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    list(APPEND forms "${form}")
  endforeach()
  if(NOT forms)
    _formgen_find_forms("${folder}" "${folder}" "${CMAKE_BINARY_DIR}" forms)
    if(NOT forms)
      message(FATAL_ERROR "formgen_add_forms: no declared form (*_form_resource.h beside its .hpp) below ${folder}")
    endif()
  endif()
  list(REMOVE_DUPLICATES forms)
  set(scripts "")
  foreach(script IN LISTS ARG_SCRIPT)
    cmake_path(ABSOLUTE_PATH script BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    list(APPEND scripts "${script}")
  endforeach()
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

  # One step per set of forms: a second target with the same forms (in any order) depends on
  # the first's, and takes its forms in the first's order, which its stamps follow.
  list(JOIN forms "|" forms_text)
  set(sorted_forms ${forms})
  list(SORT sorted_forms)
  list(JOIN sorted_forms "|" sorted_text)
  string(SHA1 forms_key "${sorted_text}")
  get_property(step GLOBAL PROPERTY "FORMGEN_FORMS_STEP_${forms_key}")
  if(NOT step)
    set(step "${target}_formgen_forms")
    _formgen_cli_command(cli cli_depends)
    set(stamp_dir "${CMAKE_CURRENT_BINARY_DIR}/formgen_forms/${target}")
    set(generated "${stamp_dir}/generated.stamp")
    set(depfile "${stamp_dir}/generated.d")
    set(form_stamps "")
    set(index 0)
    foreach(form IN LISTS forms)
      cmake_path(GET form FILENAME name)
      list(APPEND form_stamps "${stamp_dir}/${index}_${name}.stamp")
      math(EXPR index "${index} + 1")
    endforeach()
    set(inputs ${forms})
    foreach(form IN LISTS forms)
      list(APPEND inputs "${form}.hpp")
    endforeach()
    list(JOIN cli "|" cli_text)
    list(JOIN scripts "|" scripts_text)
    list(JOIN form_stamps "|" stamps_text)
    # The dependency file names its paths absolute; relative ones would be taken from the
    # current binary folder under Ninja.
    cmake_policy(PUSH)
    cmake_policy(SET CMP0116 NEW)
    add_custom_command(
      OUTPUT "${generated}"
      BYPRODUCTS ${form_stamps}
      COMMAND ${CMAKE_COMMAND} "-DCLI=${cli_text}" "-DFOLDER=${folder}" "-DSCRIPTS=${scripts_text}"
              "-DTEMPLATES=${templates}" "-DFORMS=${forms_text}" "-DSTAMPS=${stamps_text}"
              "-DGENERATED=${generated}" "-DDEPFILE=${depfile}" -P "${step_script}"
      DEPENDS ${inputs} ${scripts} ${cli_depends} "${step_script}"
      DEPFILE "${depfile}"
      COMMENT "Generating the form headers of ${target}"
      VERBATIM)
    cmake_policy(POP)
    add_custom_target(${step} DEPENDS "${generated}")
    set_property(GLOBAL PROPERTY "FORMGEN_FORMS_STEP_${forms_key}" "${step}")
    set_property(GLOBAL PROPERTY "FORMGEN_FORMS_STAMPS_${forms_key}" "${form_stamps}")
    set_property(GLOBAL PROPERTY "FORMGEN_FORMS_LIST_${forms_key}" "${forms_text}")
  endif()
  get_property(form_stamps GLOBAL PROPERTY "FORMGEN_FORMS_STAMPS_${forms_key}")
  get_property(forms_text GLOBAL PROPERTY "FORMGEN_FORMS_LIST_${forms_key}")
  add_dependencies(${target} ${step})

  # The sources are known once the folder's CMakeLists.txt has run to its end.
  list(JOIN form_stamps "|" stamps_text)
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL _formgen_forms_object_depends [[${target}]] [[${forms_text}]] [[${stamps_text}]])")
endfunction()

# Each C or C++ source of the target that includes a form header depends on that form's stamp.
function(_formgen_forms_object_depends target forms_text stamps_text)
  string(REPLACE "|" ";" forms "${forms_text}")
  string(REPLACE "|" ";" stamps "${stamps_text}")
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(c|cc|cpp|cxx|c\\+\\+)$" OR source MATCHES "\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE path)
    if(NOT EXISTS "${path}")
      continue()
    endif()
    file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    set(index 0)
    foreach(form IN LISTS forms)
      cmake_path(GET form FILENAME name)
      string(REPLACE "." "\\." name_pattern "${name}")
      if(includes MATCHES "[\"</\\\\]${name_pattern}[\">]")
        list(GET stamps ${index} stamp)
        set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS "${stamp}")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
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
