#!/usr/bin/env bash
# Save-to-headers latency of formgen.dll under Wine beside its pairings, in one run:
#   1. the native generation of a 5 MB script of 200 large dialogs, every form file written
#      (generate_bench's native formgen-cli, "changed" median: the same script shape and form
#      count as monitor_bench's 5 MB project);
#   2. monitor_bench --latency-only with that figure: one 5 MB project's p99 beside
#      poll + 1.5 x the native generation, then ten such projects saved at once beside one.
# Prints figures; judges nothing.
#
#   bench/monitor/latency.sh [CHANGES [TEN_CHANGES]]   (defaults 60 and 10; after a native build
#                                                       and a Windows build of monitor_bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/env.sh"
build=${WINDOWS_BUILD:-$BUILD/windows}
native=${NATIVE_BUILD:-$BUILD/native}
bench="$build/bench-bin/monitor_bench.exe"
export WINEPATH="Z:${FORMGEN_DLL_DIR:-$build/bin}"
changes=${1:-60}
ten_changes=${2:-10}

[ -f "$bench" ] || { echo "latency: build monitor_bench first (cmake --build --preset windows --target monitor_bench formgen)" >&2; exit 1; }
[ -x "$native/bin/generate_bench" ] || { echo "latency: build the native preset first" >&2; exit 1; }

echo "== native generation (generate_bench, 5 MB, 200 dialogs, 200 forms)"
out=$("$native/bin/generate_bench" --dialogs 200 --forms 200 --size 5.242880 --runs 5)
echo "$out"
native_s=$(awk '/formgen-cli \(native\)/ { print $3; exit }' <<<"$out")
[ -n "$native_s" ] || { echo "latency: no native figure" >&2; exit 1; }
native_ms=$(awk -v s="$native_s" 'BEGIN { printf "%.1f", s * 1000 }')

echo "== monitor_bench under Wine (native generation $native_ms ms)"
# A server that stays while the bench runs, and 60 s after it, not for good (a server left
# running past its display makes later real-input tests in the prefix miss their windows). One
# already running makes this one end at once (status 2); its streams are not the script's,
# which a server keeps as long as it runs.
wineserver -p60 </dev/null >/dev/null 2>&1 || true
# Printed as it comes, and kept for the figures below.
wine_file=$(mktemp)
trap 'rm -f "$wine_file"' EXIT
wine "$bench" --latency-only --changes "$changes" --ten-changes "$ten_changes" \
  --native-generation-ms "$native_ms" 2>&1 | tee "$wine_file"
wine_out=$(cat "$wine_file")

# The machine's load moves the native figure by a factor of three within minutes: it is taken
# again after the Wine runs, and the one project's p99 is set beside the goal of either figure.
echo "== native generation again, after the Wine runs"
after=$("$native/bin/generate_bench" --dialogs 200 --forms 200 --size 5.242880 --runs 5)
echo "$after"
after_s=$(awk '/formgen-cli \(native\)/ { print $3; exit }' <<<"$after")
p99=$(awk '/^-- latency:/ { latency = 1 } latency && /^5 MB, 200 forms/ { print $(NF-5); exit }' <<<"$wine_out")
if [ -n "$after_s" ] && [ -n "$p99" ]; then
  awk -v before="$native_ms" -v after_s="$after_s" -v p99="$p99" 'BEGIN {
    after = after_s * 1000
    printf "one 5 MB project, p99 %.1f ms: %.2f x the goal with the native figure before (%.0f ms), %.2f x with the one after (%.0f ms)\n",
           p99, p99 / (350 + 1.5 * before), 350 + 1.5 * before, p99 / (350 + 1.5 * after), 350 + 1.5 * after }'
fi
