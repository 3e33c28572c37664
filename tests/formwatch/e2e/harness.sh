# End-to-end harness, sourced by the test scripts: Wine programs on a virtual display of the
# test's own, driven with real X input and observed from outside.
#
# Each test gets
#   - its own Xvfb display (so no other test's windows or pointer moves get in the way),
#   - the end-to-end Wine prefix E2E_PREFIX, shared by the end-to-end tests only and never by
#     two of them at once (CTest resource lock), so "c:\rc_log.txt" is the test's own (made
#     from the tests' prefix E2E_BASE_PREFIX, e2e_prepare_prefix),
#   - a fresh work folder E2E_WORK/<test name> and a screenshot kept in E2E_SHOTS.
#
# Under Xvfb there is no window manager. The prefix is set to let Wine draw window frames and
# captions itself (X11 driver "Managed" = N); xdotool mousemove/click/type then reach the
# windows, windowactivate would not.
#
# Environment (set by CTest): E2E_ROOT (source folder), E2E_BIN (the deliverables' folder),
# E2E_PROBE (window_probe.exe), E2E_WORK, E2E_SHOTS, E2E_PREFIX, E2E_BASE_PREFIX.

set -euo pipefail

source "$E2E_ROOT/scripts/env.sh"
export WINEPREFIX="$E2E_PREFIX"

E2E_STARTED_PIDS=()
E2E_TEST=""
E2E_FAILURES=0
# Every deadline below is stretched by this factor on a machine with few cores or a high load
# (deadline_scale, scripts/env.sh); printed at the start of each test.
E2E_SCALE=$(deadline_scale)

# --- set-up and tear-down -------------------------------------------------------------------

# Creates the end-to-end prefix once, with Wine-drawn frames: from the tests' prefix
# E2E_BASE_PREFIX where there is one (a full prefix would add 1.3 GB to the build), otherwise
# with wineboot (make_wine_prefix).
e2e_prepare_prefix() {
  make_wine_prefix "$WINEPREFIX" "${E2E_BASE_PREFIX:-}"
  DISPLAY= wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "e2e: wineboot did not create $WINEPREFIX" >&2; return 1; }
}

# e2e_begin NAME: display, prefix, fresh work folder E2E_DIR, empty log.
e2e_begin() {
  E2E_TEST="$1"
  E2E_DIR="$E2E_WORK/$E2E_TEST"
  rm -rf "$E2E_DIR"
  mkdir -p "$E2E_DIR" "$E2E_SHOTS"
  rm -f "$E2E_SHOTS/${E2E_TEST}_fatal.png"  # from an earlier failed run
  trap e2e_cleanup EXIT
  start_virtual_display
  rm -f "$WINEPREFIX/drive_c/rc_log.txt"
  echo "e2e $E2E_TEST: display $DISPLAY, work folder $E2E_DIR, deadlines x$E2E_SCALE" \
       "($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
}

# Ends what the test started, by process id, then the prefix's wineserver and the display.
e2e_cleanup() {
  local pid
  for pid in "${E2E_STARTED_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wineserver -k 2>/dev/null || true
  stop_virtual_display
}

# Final verdict; the exit status of the test.
e2e_end() {
  if [ "$E2E_FAILURES" -ne 0 ]; then
    echo "e2e $E2E_TEST: $E2E_FAILURES check(s) failed"
    exit 1
  fi
  echo "e2e $E2E_TEST: passed"
}

# --- checks ---------------------------------------------------------------------------------

fail() {
  echo "FAILED: $*" >&2
  E2E_FAILURES=$((E2E_FAILURES + 1))
}

# expect_eq WHAT EXPECTED ACTUAL
expect_eq() {
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    fail "$1"
    printf '  expected: %s\n  actual:   %s\n' "$(printf '%q' "$2")" "$(printf '%q' "$3")" >&2
  fi
}

# expect_soon WHAT EXPECTED COMMAND...: like expect_eq on the output of COMMAND, which is
# polled for up to 10 s (times E2E_SCALE), because Wine handles the X input it was sent in its
# own time. A failure shows the last output seen.
expect_soon() {
  local what=$1 expected=$2
  shift 2
  local deadline=$(( $(date +%s%N) + 10 * E2E_SCALE * 1000000000 )) actual status
  while :; do
    # A command that fails (a probe Wine could not start, a window not there yet) is tried
    # again until the deadline; under set -e its status would end the test without a word.
    status=0
    actual=$("$@") || status=$?
    [ "$status" -eq 0 ] && [ "$actual" == "$expected" ] && break
    [ "$(date +%s%N)" -lt "$deadline" ] || break
    sleep 0.05
  done
  if [ "$status" -ne 0 ]; then
    fail "$what: '$*' still ended with status $status"
    printf '  expected: %s\n  output:   %s\n' "$(printf '%q' "$expected")" "$(printf '%q' "$actual")" >&2
  else
    expect_eq "$what" "$expected" "$actual"
  fi
}

# Stops the test at once (a precondition failed and later checks would only repeat it).
fatal() {
  fail "$*"
  screenshot "${E2E_TEST}_fatal"
  exit 1
}

# wait_until SECONDS COMMAND...: polls every 50 ms; status 0 when COMMAND succeeded within
# SECONDS times E2E_SCALE. When it did not, it says what it waited for and for how long (the
# caller says what was seen).
wait_until() {
  local limit=$(( $1 * E2E_SCALE ))
  shift
  local deadline=$(( $(date +%s%N) + limit * 1000000000 ))
  until "$@"; do
    if [ "$(date +%s%N)" -ge "$deadline" ]; then
      echo "waited ${limit} s for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

# settle SECONDS: the time given to something that must NOT happen (no new row, no log line),
# times E2E_SCALE: such a check has nothing to wait for, only a time to watch.
settle() {
  sleep "$(awk -v s="$1" -v f="$E2E_SCALE" 'BEGIN { print s * f }')"
}

# later_than FILE...: true once the clock is 50 ms past the modification time of each FILE, so
# that a file written now gets a later one (the file system takes its times from a clock that
# may lag the one read here by a few milliseconds).
later_than() {
  local file now
  now=$(date +%s%N)
  for file in "$@"; do
    [ "$now" -gt $(( $(stat -c '%.9Y' "$file" | tr -d '.') + 50000000 )) ] || return 1
  done
}

# Milliseconds since some fixed moment, for printed figures.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# --- programs and windows -------------------------------------------------------------------

# start_program FOLDER EXE [ARGS...]: starts a Windows program under Wine in FOLDER;
# E2E_PID is its process id (the Wine loader keeps the id of the process it starts). What it
# prints goes to a file of its own, E2E_OUTPUT (NUMBER_EXE.txt in the work folder; the probes
# write to wine_output.txt), so that a failure can say whether it printed anything.
E2E_EXIT=""
start_program() {
  local folder=$1
  shift
  E2E_PROGRAM=$(basename "$1")
  E2E_OUTPUT="$E2E_DIR/$(( ${#E2E_STARTED_PIDS[@]} + 1 ))_$E2E_PROGRAM.txt"
  (cd "$folder" && exec wine "$@" >"$E2E_OUTPUT" 2>&1) &
  E2E_PID=$!
  E2E_STARTED_PIDS+=("$E2E_PID")
  E2E_EXIT=""
}

# True when the process E2E_PID has ended; its exit status is then in E2E_EXIT.
program_ended() {
  [ -z "$E2E_EXIT" ] || return 0
  if kill -0 "$E2E_PID" 2>/dev/null; then return 1; fi
  E2E_EXIT=0
  wait "$E2E_PID" || E2E_EXIT=$?
  return 0
}

# For a failure's message: whether the program last started still runs or with which status
# it ended, and what it printed. (Called in the test's shell, which alone can wait for it.)
report_program() {
  if program_ended; then
    echo "  $E2E_PROGRAM (process $E2E_PID) has ended with status $E2E_EXIT" >&2
  else
    echo "  $E2E_PROGRAM (process $E2E_PID) still runs" >&2
  fi
  if [ -s "$E2E_OUTPUT" ]; then
    echo "  its output ends with:" >&2
    tail -n 10 "$E2E_OUTPUT" | tr -d '\r' | sed 's/^/    /' >&2
  else
    echo "  it printed nothing" >&2
  fi
}

# X window of a top-level window with exactly the given title (xdotool takes a regular
# expression, so the title is escaped and anchored).
x_window_of() {
  local pattern
  pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
  xdotool search --name "$pattern" 2>/dev/null | head -n1
}

window_shown() { [ -n "$(x_window_of "$1")" ]; }

# The titles of the shown top-level X windows, one per line, for a failure's message.
shown_windows() {
  local xid
  for xid in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    printf '  X window %s: "%s"\n' "$xid" "$(xdotool getwindowname "$xid" 2>/dev/null)"
  done
}

# True when the window TITLE is shown or the program last started has ended (and will not
# show it).
shown_or_ended() { window_shown "$1" || program_ended; }

# wait_for_window TITLE: waits until it is mapped; prints its geometry. When it is not, says
# which windows there were and whether the program still runs or with which status it ended.
wait_for_window() {
  wait_until 30 shown_or_ended "$1" || true
  if ! window_shown "$1"; then
    echo "windows shown:" >&2
    shown_windows >&2
    report_program
    fatal "window \"$1\" did not appear"
  fi
  local xid
  xid=$(x_window_of "$1")
  echo "window \"$1\": X window $xid, $(xdotool getwindowgeometry "$xid" | tr -s ' \n' ' ')"
}

window_gone() { ! window_shown "$1" && ! probe exists "$1"; }

# probe COMMAND TITLE [ID]: window_probe.exe under Wine (see window_probe.cpp). Wine writes
# its console output with CR LF; the carriage returns are dropped here.
probe() { wine "$E2E_PROBE" "$@" 2>>"$E2E_DIR/wine_output.txt" | tr -d '\r'; }

# click_control TITLE ID: a real left click in the middle of control ID. What the click does
# is for the caller to wait for.
click_control() {
  local xy
  xy=$(probe center "$1" "$2")
  [ -n "$xy" ] || fatal "no control $2 in \"$1\""
  # shellcheck disable=SC2086
  xdotool mousemove $xy click 1
}

focused() { probe focused "$1" "$2" >/dev/null; }
in_menu() { probe in_menu "$1" >/dev/null; }
text_is() { [ "$(probe text "$1" "$2")" == "$3" ]; }

# click_into TITLE ID: clicks control ID and waits until it has the keyboard focus.
click_into() {
  click_control "$1" "$2"
  wait_until 10 focused "$1" "$2" || fatal "control $2 of \"$1\" did not get the focus from a click"
}

# type_into TITLE ID TEXT: clicks into the edit control ID, replaces its text by typing and
# waits until the control shows it.
type_into() {
  click_into "$1" "$2"
  xdotool key --clearmodifiers End shift+Home BackSpace
  xdotool type --delay 15 --clearmodifiers "$3"
  if ! wait_until 10 text_is "$1" "$2" "$3"; then
    fatal "typed \"$3\" into control $2 of \"$1\", which shows \"$(probe text "$1" "$2")\""
  fi
}

screenshot() {
  local file="$E2E_SHOTS/$1.png"
  import -window root "$file" && echo "screenshot: $file"
}

# --- project folders ------------------------------------------------------------------------

# Windows form of a Linux path, as a program started there sees its current folder.
windows_path() { echo "Z:$1"; }

# copy_project SOURCE TARGET: a copy of a project folder whose form files are declarations
# again (first line only, empty companion), so that a generation is plain to see.
copy_project() {
  rm -rf "$2"
  cp -r "$1" "$2"
  local form
  while IFS= read -r -d '' form; do
    head -n1 "$form" >"$form.tmp" && mv "$form.tmp" "$form"
    : >"$form.hpp"
  done < <(find "$2" -name '*_form_resource.h' -print0)
}

# The form files of a project, one per line, sorted.
form_files() { find "$1" -name '*_form_resource.h' | sort; }

# True when every form file of the project holds generated text (more than its declaration).
forms_generated() {
  local form
  for form in $(form_files "$1"); do
    [ "$(wc -l <"$form")" -gt 1 ] && [ -s "$form.hpp" ] || return 1
  done
}

# formgen-cli check FOLDER: exit 0 when the form files match the script and the templates.
headers_current() {
  wine "$E2E_BIN/formgen-cli.exe" check "$(windows_path "$1")" >>"$E2E_DIR/wine_output.txt" 2>&1
}

# The log of formgen, "c:\rc_log.txt", without carriage returns.
log_lines() {
  local log="$WINEPREFIX/drive_c/rc_log.txt"
  [ -f "$log" ] && tr -d '\r' <"$log" || true
}
log_line_count() { log_lines | wc -l; }
