# Runs a libFuzzer target for SECONDS on a fresh copy of CORPUS inside WORK. Fails on a crash,
# a leak, an input slower than 1 s, or memory beyond 2 GB; the reproducer is left in WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
file(GLOB seeds "${CORPUS}/*")
file(COPY ${seeds} DESTINATION "${WORK}/corpus")
execute_process(
  COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=1 -rss_limit_mb=2048 -print_final_stats=1
          "-artifact_prefix=${WORK}/" "${WORK}/corpus"
  RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  file(GLOB artifacts "${WORK}/crash-*" "${WORK}/leak-*" "${WORK}/timeout-*" "${WORK}/oom-*" "${WORK}/slow-unit-*")
  message(FATAL_ERROR "fuzzer exited with ${exit_code}; reproducers: ${artifacts}")
endif()
