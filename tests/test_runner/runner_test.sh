#!/usr/bin/env bash
# Tests of cmake/run_test_program.sh, the runner of the Google Test programs under Wine, on a
# real program under the real Wine (runner_probe_main.cpp) and, for a process that Wine ends
# before running it, with fake_loader.sh in front of the real loader.
#
#   runner_test.sh RUNNER WINE_LOADER PROBE_EXE WORK_FOLDER
# with Wine's environment (WINEPREFIX, ...) set by the caller.
set -uo pipefail
runner=$1 wine=$2 probe=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
failures=0

# run NAME LOADER [VAR=VALUE...]: the probe's one test through the runner; sets $status and
# $output (both streams), and $starts (how often the loader was started).
run() {
  local name=$1 loader=$2
  shift 2
  rm -f "$work/$name.count"
  output=$(env "$@" FAKE_LOADER_COUNT="$work/$name.count" FAKE_LOADER_WINE="$wine" \
           bash "$runner" "$loader" "$probe" --gtest_filter=runner_probe.behaves_as_asked 2>&1)
  status=$?
  starts=$(cat "$work/$name.count" 2>/dev/null || echo 0)
  echo "--- $name: status $status, loader started $starts time(s)"
  printf '%s\n' "$output" | sed 's/^/    /'
}

check() {
  if eval "$2"; then
    echo "ok: $1"
  else
    echo "FAILED: $1 ($2)"
    failures=$((failures + 1))
  fi
}
has() { grep -qF -- "$1" <<<"$output"; }

fake="$here/fake_loader.sh"

run passes "$fake"
check "a passing program passes" '[ $status -eq 0 ]'
check "its output is passed on" 'has "[  PASSED  ] 1 test."'
check "it is started once" '[ $starts -eq 1 ]'

run crash_at_exit "$fake" PROBE_CRASH_AT_EXIT=1
check "a crash after the passed tests fails the run" '[ $status -ne 0 ]'
check "and is named a crash at exit, with what Wine saw" 'has "crashed at exit after all tests passed: status" && has "; wine: Unhandled page fault"'
check "the crashed program is not started again" '[ $starts -eq 1 ]'

run failing_and_crashing "$fake" PROBE_FAIL=1 PROBE_CRASH_AT_EXIT=1
check "a failing test fails the run" '[ $status -ne 0 ]'
check "and is not called a crash at exit" '! has "crashed at exit"'
check "the failed program is not started again" '[ $starts -eq 1 ]'

run crash_in_test "$fake" PROBE_CRASH_IN_TEST=1
check "a crash in a test fails the run" '[ $status -ne 0 ]'
check "and is named a crash, not one at exit" 'has "crashed: status" && ! has "crashed at exit"'

run ends_in_test "$fake" PROBE_EXIT_IN_TEST=1
check "status 0 from the middle of a test fails the run" '[ $status -ne 0 ]'
check "and says that the result was never printed" 'has "ended with status 0 before Google Test printed its result"'

run silent_twice "$fake" FAKE_LOADER_SILENT=2 FAKE_LOADER_STATUS=0
check "a program that Wine ended twice before running it passes at the third start" '[ $status -eq 0 ] && [ $starts -eq 3 ]'
check "each new start is logged" 'has "did not start: no output and status 0" && has "(attempt 2 of 3)" && has "(attempt 3 of 3)"'

run silent_always "$fake" FAKE_LOADER_SILENT=9 FAKE_LOADER_STATUS=1
check "three starts at most, then the run fails" '[ $status -ne 0 ] && [ $starts -eq 3 ]'
check "saying that it did not start" 'has "did not start in 3 attempts: no output and status 1"'

run silent_with_its_own_status "$fake" FAKE_LOADER_SILENT=9 FAKE_LOADER_STATUS=5
check "a silent end with a status of the program's own is not started again" '[ $status -eq 5 ] && [ $starts -eq 1 ]'
check "nor said to be a start failure" '! has "did not start"'
check "but its status is in the log" 'has "printed nothing at all and ended with status 5"'

# Threads started as the test's last act are still starting when main returns: the programs'
# main waits for them, or Wine may end the process while one is being set up, and the process
# dies of SIGSEGV. That happens now and then, more often with many Wine processes at once: the
# runs go eight at a time (without that wait they catch it only sometimes).
late_runs=${RUNNER_TEST_LATE_THREAD_RUNS:-16}
late="$work/late_threads"
rm -rf "$late"
mkdir -p "$late"
for i in $(seq 1 "$late_runs"); do
  ( PROBE_LATE_THREADS=4 bash "$runner" "$wine" "$probe" --gtest_filter=runner_probe.behaves_as_asked \
      >"$late/$i.out" 2>&1
    echo $? >"$late/$i.status" ) &
  [ $((i % 8)) -ne 0 ] || wait
done
wait
late_failures=0
for i in $(seq 1 "$late_runs"); do
  status=$(cat "$late/$i.status" 2>/dev/null || echo 1)
  output=$(cat "$late/$i.out" 2>/dev/null)
  if [ "$status" -ne 0 ] || has "crashed" || has "wine: Unhandled" || has "had not started"; then
    echo "--- late_threads $i: status $status"
    printf '%s\n' "$output" | sed 's/^/    /'
    late_failures=$((late_failures + 1))
  fi
done
check "a program whose last test starts threads ends cleanly, $late_runs runs of $late_runs" '[ $late_failures -eq 0 ]'

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
