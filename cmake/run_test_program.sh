#!/usr/bin/env bash
# Runs a Google Test program under Wine for CTest (the test programs' emulator in a cross build):
#
#   run_test_program.sh WINE_LOADER PROGRAM [ARGUMENTS...]
#
# with WINEPREFIX and the rest of Wine's environment set by the caller (scripts/test runs the
# Debug build's test program through it as well). The program's output
# is passed on as it comes; its status is passed on, except as follows.
#
# - The prefix's Wine server is kept running between programs. Debian's wineserver script
#   starts every server with "-p0", so the server ends the moment its last program ends and the
#   next program starts a new one: with several test programs starting and ending at once, that
#   happens many times a run, and every start races the end of the one before. A server started
#   here stays WINE_SERVER_LINGER seconds (default 60) after its last program.
# - A program that never started is started again, up to twice more, and the log says so: it
#   printed nothing at all, on neither stream (a Google Test program prints its list of tests,
#   or the head of its run, before anything else, so it never reached main), and its status is one that Wine gives when
#   it ends a process before running it: 0 (the server dropped the connection while the process
#   was being set up) or 1 (the server could not be started). Any other status, or any output,
#   means that the program ran: it is never run again.
# - A test run (any run but --gtest_list_tests) that printed Google Test's
#   "[  PASSED  ]" and no "[  FAILED  ]" but then ended with another status than 0, or with
#   Wine's "wine: Unhandled ..." line (its debugger ends such a program with the status it was
#   about to exit with, often 0), crashed on its way out, after its tests: it fails with
#   "crashed at exit after all tests passed" and the status, so that it is taken neither for a
#   failing test nor for a flake. A crash during the tests fails the run too, whatever the status.
# - A test run that ended with status 0 without Google Test's result line fails as well: it
#   ended before its tests did.
# - TEST_DEADLINE_SCALE, the factor by which the tests stretch their waits on a slow or loaded
#   machine (scripts/env.sh), is set for the program unless the caller set it.
set -u

self=${0##*/}
if [ $# -lt 2 ]; then
  echo "usage: $self WINE_LOADER PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi
loader=$1
program=$2

source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/scripts/env.sh"
export TEST_DEADLINE_SCALE="${TEST_DEADLINE_SCALE:-$(deadline_scale)}"

# Every run but the listing of the tests (CTest's discovery) runs tests.
test_run=1
for argument in "${@:3}"; do
  [ "$argument" != --gtest_list_tests ] || test_run=0
done

# The wineserver beside the loader (/usr/lib/wine/wineserver for /usr/lib/wine/wine64).
loader_path=$(command -v "$loader" || echo "$loader")
server="$(dirname "$loader_path")/wineserver"
[ -x "$server" ] || server=$(command -v wineserver || echo wineserver)

# Starts the prefix's server unless one runs (a second one sees the lock and ends with 2).
# Its standard streams are not the test's: a server keeps them as long as it runs.
keep_server_running() {
  "$server" "-p${WINE_SERVER_LINGER:-60}" </dev/null >/dev/null 2>&1 || true
}

work=$(mktemp -d "${TMPDIR:-/tmp}/run_test_program.XXXXXX")
child=""
streamers=()
finish() {
  [ -z "$child" ] || kill "$child" 2>/dev/null || true
  local pid
  for pid in "${streamers[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# run_once: runs the program; its status in $status, its output in $work/out and $work/err
# (files, so that what the program wrote is all there when it has ended, even where a process
# it started keeps the stream open), copied to this script's streams as it comes.
run_once() {
  : >"$work/out"
  : >"$work/err"
  # (<&0: an asynchronous command of a script would read /dev/null otherwise.)
  "$loader" "$program" "${@}" <&0 >"$work/out" 2>"$work/err" &
  child=$!
  tail -c +1 -s 0.02 --pid="$child" -f "$work/out" &
  streamers=($!)
  tail -c +1 -s 0.02 --pid="$child" -f "$work/err" >&2 &
  streamers+=($!)
  status=0
  wait "$child" || status=$?
  child=""
  # The tails end by themselves once the program has ended and they have copied the rest.
  wait "${streamers[@]}" 2>/dev/null || true
  streamers=()
}

describe_status() {
  local s=$1
  if [ "$s" -eq 0 ]; then
    echo "status 0"
  elif [ "$s" -gt 128 ]; then
    echo "status $s (killed by signal $((s - 128)), SIG$(kill -l "$((s - 128))" 2>/dev/null || echo '?'))"
  else
    echo "status $s (the low byte of the Windows exit code: 5 for 0xC0000005, an access violation)"
  fi
}

never_ran() {
  [ ! -s "$work/out" ] && [ ! -s "$work/err" ] && { [ "$status" -eq 0 ] || [ "$status" -eq 1 ]; }
}

attempts=3
for attempt in $(seq 1 "$attempts"); do
  keep_server_running
  run_once "${@:3}"
  never_ran || break
  if [ "$attempt" -lt "$attempts" ]; then
    echo "$self: ${program##*/} did not start: no output and $(describe_status "$status"), which" \
         "Wine gives when it ends a process before running it; starting it again (attempt" \
         "$((attempt + 1)) of $attempts)" >&2
  fi
done

if never_ran; then
  echo "$self: ${program##*/} did not start in $attempts attempts: no output and" \
       "$(describe_status "$status")" >&2
  exit $(( status == 0 ? 1 : status ))
fi

# Silent with a status of its own: not started again, but the status is in the log.
if [ ! -s "$work/out" ] && [ ! -s "$work/err" ] && [ "$status" -ne 0 ]; then
  echo "$self: ${program##*/} printed nothing at all and ended with $(describe_status "$status"):" \
       "it did not reach main" >&2
  exit "$status"
fi

if [ "$test_run" -eq 1 ]; then
  passed=0
  failed=0
  grep -q '^\[  PASSED  \] [0-9]* tests\?\.' "$work/out" && passed=1
  grep -q '^\[  FAILED  \]' "$work/out" && failed=1
  # Wine's own line for an unhandled exception; its debugger may then end the program with
  # the status it had already been given (0 once main has returned).
  crash_line=$(cat "$work/err" "$work/out" | grep -a '^wine: Unhandled ' | head -n1 | tr -d '\r')
  if [ "$passed" -eq 1 ] && [ "$failed" -eq 0 ] && { [ "$status" -ne 0 ] || [ -n "$crash_line" ]; }; then
    echo "$self: ${program##*/} crashed at exit after all tests passed: $(describe_status "$status")${crash_line:+; $crash_line}" >&2
    exit $(( status == 0 ? 1 : status ))
  fi
  if [ -n "$crash_line" ]; then
    echo "$self: ${program##*/} crashed: $(describe_status "$status"); $crash_line" >&2
    exit $(( status == 0 ? 1 : status ))
  fi
  if [ "$status" -eq 0 ] && [ "$passed" -eq 0 ] && [ "$failed" -eq 0 ]; then
    echo "$self: ${program##*/} ended with status 0 before Google Test printed its result:" \
         "its tests did not all run" >&2
    exit 1
  fi
fi
exit "$status"
