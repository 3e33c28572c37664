# Runs a libFuzzer target for SECONDS on a fresh copy of CORPUS inside WORK. Fails on a crash,
# a leak, an input slower than 1 s, or memory beyond 2 GB; the reproducer is left in WORK.
#
# An input reported slower than 1 s is run again alone, three times: only when it is slow again
# is it a slow input. On a loaded machine a process can be kept from running for a second, and
# the fuzzer's clock, which is the wall's, then blames whatever input it was on; such a stall is
# said, the reproducer kept, and the fuzzing goes on for the rest of its time (three stalls fail).
#
# The target's own scratch files (script_files writes a small project for every input, under
# TMPDIR) go to a folder of memory (/dev/shm) where the machine has one. On a disk, a write can
# wait a second or more behind another program's writeback (a build, a large copy), and the
# 1 s limit would take that wait for a slow input: an input of a few milliseconds was reported
# as a timeout that way.
cmake_minimum_required(VERSION 3.16)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
file(GLOB seeds "${CORPUS}/*")
file(COPY ${seeds} DESTINATION "${WORK}/corpus")
set(scratch "${WORK}/scratch")
if(IS_DIRECTORY "/dev/shm")
  string(MD5 tag "${WORK}")
  set(in_memory "/dev/shm/formgen-fuzz-${tag}")
  # (Made by a command, whose failure is an answer: file(MAKE_DIRECTORY) would end the script
  # where the folder cannot be made, a read-only /dev/shm say.)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E rm -rf "${in_memory}" RESULT_VARIABLE ignored)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${in_memory}" RESULT_VARIABLE made)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E touch "${in_memory}/probe" RESULT_VARIABLE writable)
  if(made EQUAL 0 AND writable EQUAL 0)
    set(scratch "${in_memory}")
  endif()
endif()
file(MAKE_DIRECTORY "${scratch}")

string(TIMESTAMP started "%s" UTC)
set(stalls 0)
while(TRUE)
  string(TIMESTAMP now "%s" UTC)
  math(EXPR left "${SECONDS} - (${now} - ${started})")
  if(left LESS 1)
    break()
  endif()
  file(GLOB before "${WORK}/timeout-*")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${scratch}"
            "${FUZZER}" -max_total_time=${left} -timeout=1 -rss_limit_mb=2048 -print_final_stats=1
            "-artifact_prefix=${WORK}/" "${WORK}/corpus"
    RESULT_VARIABLE exit_code)
  if(exit_code EQUAL 0)
    break()
  endif()
  file(GLOB after "${WORK}/timeout-*")
  if(before)
    list(REMOVE_ITEM after ${before})
  endif()
  file(GLOB others "${WORK}/crash-*" "${WORK}/leak-*" "${WORK}/oom-*" "${WORK}/slow-unit-*")
  list(LENGTH after timeouts)
  if(NOT timeouts EQUAL 1 OR others)
    break()
  endif()
  set(slow_again FALSE)
  foreach(attempt 1 2 3)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${scratch}" "${FUZZER}" -timeout=1 -rss_limit_mb=2048 ${after}
      RESULT_VARIABLE again OUTPUT_QUIET ERROR_QUIET)
    if(NOT again EQUAL 0)
      set(slow_again TRUE)
      break()
    endif()
  endforeach()
  math(EXPR stalls "${stalls} + 1")
  if(slow_again OR stalls GREATER 2)
    break()
  endif()
  message(STATUS "an input was reported slower than 1 s, yet ran in time alone three times: a stall of "
                 "the machine, not a slow input (kept: ${after}); fuzzing on")
  set(exit_code 0)
endwhile()
file(REMOVE_RECURSE "${scratch}")
if(NOT exit_code EQUAL 0)
  file(GLOB artifacts "${WORK}/crash-*" "${WORK}/leak-*" "${WORK}/timeout-*" "${WORK}/oom-*" "${WORK}/slow-unit-*")
  message(FATAL_ERROR "fuzzer exited with ${exit_code}; reproducers: ${artifacts}")
endif()
