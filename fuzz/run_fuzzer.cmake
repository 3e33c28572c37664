# Runs a libFuzzer target for SECONDS on a fresh copy of CORPUS inside WORK. Fails on a crash,
# a leak, an input slower than 1 s, or memory beyond 2 GB; the reproducer is left in WORK.
#
# The target's own scratch files (script_files writes a small project for every input, under
# TMPDIR) go to a folder of memory (/dev/shm) where the machine has one. On a disk, a write can
# wait a second or more behind another program's writeback (a build, a large copy), and the
# 1 s limit would take that wait for a slow input: an input of a few milliseconds was reported
# as a timeout that way.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
file(GLOB seeds "${CORPUS}/*")
file(COPY ${seeds} DESTINATION "${WORK}/corpus")
set(scratch "${WORK}/scratch")
if(IS_DIRECTORY "/dev/shm")
  string(MD5 tag "${WORK}")
  set(in_memory "/dev/shm/formgen-fuzz-${tag}")
  file(REMOVE_RECURSE "${in_memory}")
  file(MAKE_DIRECTORY "${in_memory}")
  if(IS_DIRECTORY "${in_memory}")
    set(scratch "${in_memory}")
  endif()
endif()
file(MAKE_DIRECTORY "${scratch}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${scratch}"
          "${FUZZER}" -max_total_time=${SECONDS} -timeout=1 -rss_limit_mb=2048 -print_final_stats=1
          "-artifact_prefix=${WORK}/" "${WORK}/corpus"
  RESULT_VARIABLE exit_code)
file(REMOVE_RECURSE "${scratch}")
if(NOT exit_code EQUAL 0)
  file(GLOB artifacts "${WORK}/crash-*" "${WORK}/leak-*" "${WORK}/timeout-*" "${WORK}/oom-*" "${WORK}/slow-unit-*")
  message(FATAL_ERROR "fuzzer exited with ${exit_code}; reproducers: ${artifacts}")
endif()
