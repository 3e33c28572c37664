#!/usr/bin/env bash
# What formgen.dll costs while nothing changes, measured from Linux in nanoseconds of CPU
# (/proc/PID/task/*/schedstat of the Wine process), beside a peer program that runs at the
# same time and does nothing but what an idle monitor cannot avoid: ten threads sleeping
# 350 ms in a loop. One active project, then ten. Also the Wine server's CPU over the same
# time (it serves both programs). Prints figures; judges nothing.
#
#   bench/monitor/idle_cost.sh [SECONDS]       (default 60 per case; after a Windows build of
#                                               monitor_bench and formgen: see the README)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/env.sh"
build=${WINDOWS_BUILD:-$BUILD/windows}
bench="$build/bench-bin/monitor_bench.exe"
# FORMGEN_DLL_DIR: the folder of the formgen.dll to measure (an older build for a pairing).
export WINEPATH="Z:${FORMGEN_DLL_DIR:-$build/bin}"
seconds=${1:-60}
settle=${SETTLE:-10}

[ -f "$bench" ] || { echo "idle_cost: build monitor_bench first (cmake --build --preset windows --target monitor_bench formgen)" >&2; exit 1; }

# Nanoseconds on the CPU of every thread of a process.
cpu_ns() {
  local total=0 ns
  for f in /proc/"$1"/task/*/schedstat; do
    read -r ns _ < "$f" 2>/dev/null || continue
    total=$((total + ns))
  done
  echo "$total"
}

# Whether a process runs in this script's Wine prefix (other users of the machine run the
# same programs with the same arguments in prefixes of their own).
in_this_prefix() {
  tr '\0' '\n' < /proc/"$1"/environ 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"
}

# The Linux process of a Wine program started with these arguments (a unique tag among them).
pid_of() {
  local tag=$1 pid
  for _ in $(seq 50); do
    for pid in $(pgrep -f -- "$tag" || true); do
      case "$(tr '\0' ' ' < /proc/"$pid"/cmdline 2>/dev/null)" in
        *monitor_bench.exe*"$tag"*) in_this_prefix "$pid" && { echo "$pid"; return 0; } ;;
      esac
    done
    sleep 0.1
  done
  return 1
}

# A server that stays for the whole run (between its programs) and ends 10 s after it.
wineserver -p 10 2>/dev/null || true
# The server of this prefix, not the first one on the machine: it works in a folder named
# server-DEV-INODE (of the prefix folder, in hexadecimal) below the temporary folder.
server_dir="server-$(stat -c '%D' "$WINEPREFIX")-$(printf '%x' "$(stat -c '%i' "$WINEPREFIX")")"
server_pid() {
  local pid
  for pid in $(pgrep 'wineserver' || true); do
    case "$(readlink "/proc/$pid/cwd" 2>/dev/null)" in */"$server_dir") echo "$pid"; return 0 ;; esac
  done
}
# A server just started goes into that folder a moment later.
for _ in $(seq 50); do [ -n "$(server_pid)" ] && break; sleep 0.1; done
[ -n "$(server_pid)" ] || echo "idle_cost: the Wine server of $WINEPREFIX was not found: its figures are left out" >&2

echo "idle_cost: formgen.dll from ${WINEPATH#Z:}; prefix $WINEPREFIX (server $(server_pid)); $seconds s per case; load average $(cut -d' ' -f1-3 /proc/loadavg)"
# LAYOUTS: plain (the example project), include-elsewhere (its script includes res\app.rc2),
# read-only-form (one form file read-only and out of date); each with 1 and 10 projects.
for layout in ${LAYOUTS:-plain include-elsewhere read-only-form}; do
for projects in ${PROJECTS:-1 10}; do
  hold=$((seconds + settle + 2))
  wine "$bench" --hold "$projects" "$hold" --layout "$layout" > /dev/null 2>&1 &
  monitor_job=$!
  wine "$bench" --sleeping-threads "$hold" > /dev/null 2>&1 &
  peer_job=$!
  monitor=$(pid_of "--hold $projects $hold --layout $layout")
  peer=$(pid_of "--sleeping-threads $hold")
  sleep "$settle"   # start-up and the first generation of each slot
  server=$(server_pid)
  m0=$(cpu_ns "$monitor"); p0=$(cpu_ns "$peer"); s0=${server:+$(cpu_ns "$server")}
  t0=$(date +%s%N)
  sleep "$seconds"
  m1=$(cpu_ns "$monitor"); p1=$(cpu_ns "$peer")
  if [ -z "$server" ]; then s0=0; s1=-2; elif [ "$(server_pid)" = "$server" ]; then s1=$(cpu_ns "$server"); else s0=0; s1=-1; fi
  t1=$(date +%s%N)
  wait "$monitor_job" "$peer_job" || true
  awk -v m=$((m1 - m0)) -v p=$((p1 - p0)) -v s=$(( ${s1:-0} - ${s0:-0} )) -v t=$((t1 - t0)) -v n="$projects" -v layout="$layout" 'BEGIN {
    min = t / 6e10
    printf "%-17s %2d active: formgen %.4f s CPU per minute, peer (10 threads sleeping 350 ms) %.4f s per minute, ratio %.2f; ",
           layout, n, m / 1e9 / min, p / 1e9 / min, (p > 0 ? m / p : 0)
    if (s == -2) print "wine server of this prefix not found"; else if (s < 0) print "wine server restarted meanwhile"; else printf "wine server (serves both) %.4f s per minute\n", s / 1e9 / min }'
done
done
echo "targets: one active <= 0.03 s per minute; ten <= 1.2 x the peer; load average $(cut -d' ' -f1-3 /proc/loadavg)"
