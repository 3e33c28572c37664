#!/bin/bash
# The idle cost of an orvo program beside a plain Win32 dialog program, in one run: each runs
# its dialog for SECONDS under Wine, in a Wine prefix of the benchmark's own, while the Wine
# server's CPU time is read from /proc around it. Prints both figures and the ratio. PREFIX is
# made from BASE_PREFIX (default: the tests' prefix, build/wineprefix) when it is not there.
#
#   idle_bench.sh IDLE_BENCH_EXE PREFIX [SECONDS [BASE_PREFIX]]
set -euo pipefail
exe="$1"
export WINEPREFIX="$2"
seconds="${3:-5}"
source "$(dirname "$0")/../../scripts/env.sh"
export WINEPREFIX="$2"

base_prefix="${4:-$BUILD/wineprefix}"

# The display it started, and the server of its prefix, end with it.
finish() {
  wineserver -k 2>/dev/null || true
  stop_virtual_display
}
trap finish EXIT
[ -n "${DISPLAY:-}" ] || start_virtual_display
make_wine_prefix "$WINEPREFIX" "$base_prefix"
# A server that outlives each program, so both runs talk to the same one.
wineserver -p 60 || true  # already running: fine

# The server of this prefix works in a folder named server-DEV-INODE (of the prefix folder,
# in hexadecimal) below the temporary folder.
server_dir="server-$(stat -c '%D' "$WINEPREFIX")-$(printf '%x' "$(stat -c '%i' "$WINEPREFIX")")"
# A server just started goes into that folder a moment later: look for up to 5 s.
server_pid=""
for attempt in $(seq 1 50); do
  for pid in $(pgrep 'wineserver' || true); do
    case "$(readlink "/proc/$pid/cwd" 2>/dev/null)" in */"$server_dir") server_pid=$pid ;; esac
  done
  [ -z "$server_pid" ] || break
  sleep 0.1
done
ticks_per_second=$(getconf CLK_TCK)
server_ticks() {
  if [ -n "$server_pid" ]; then awk '{print $14 + $15}' "/proc/$server_pid/stat"; else echo 0; fi
}

echo "idle for $seconds s; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A program_percent server_percent
for mode in plain orvo; do
  before=$(server_ticks)
  line=$(wine "$exe" "$mode" "$seconds" | tr -d '\r')
  after=$(server_ticks)
  echo "$line"
  program_percent[$mode]=$(echo "$line" | sed -n 's/.*CPU, \([0-9.]*\)% of a core/\1/p')
  server_percent[$mode]=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
                          'BEGIN { printf "%.2f", 100 * t / hz / (s + 0.5) }')
  echo "  Wine server meanwhile: ${server_percent[$mode]}% of a core"
done
awk -v o="${program_percent[orvo]}" -v p="${program_percent[plain]}" \
    -v so="${server_percent[orvo]}" -v sp="${server_percent[plain]}" 'BEGIN {
  printf "ratio orvo / plain, program:     %s\n", (p > 0 ? sprintf("%.2f", o / p) : "n/a (plain 0)")
  printf "ratio orvo / plain, Wine server: %s\n", (sp > 0 ? sprintf("%.2f", so / sp) : "n/a (plain 0)")
}'
[ -n "$server_pid" ] || echo "(the Wine server of $WINEPREFIX was not found: its figures are 0)"
