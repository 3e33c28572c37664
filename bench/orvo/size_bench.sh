#!/usr/bin/env bash
# size_bench.sh OBJCOPY MINIMAL EXAMPLE FLOOR
# Prints the sizes of MINIMAL (the smallest program on orvo: one form, one button), EXAMPLE
# (the example application on orvo) and FLOOR (a bare Win32 window), each stripped of its
# debug sections and symbol table as a shipped program is, their ratios to the floor and the
# goals beside them. Nothing is asserted: the figures are for reading.
set -euo pipefail
objcopy=$1 minimal=$2 example=$3 floor=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stripped_size() {
  local copy="$work/$(basename "$1")"
  "$objcopy" --strip-all "$1" "$copy"
  stat -c %s "$copy"
}
minimal_bytes=$(stripped_size "$minimal")
example_bytes=$(stripped_size "$example")
floor_bytes=$(stripped_size "$floor")
row() {  # name bytes goal
  printf '%-44s %10d %9.1f %8.2fx  %s\n' "$1" "$2" "$(echo "$2 / 1024" | bc -l)" \
    "$(echo "$2 / $floor_bytes" | bc -l)" "$3"
}
printf '%-44s %10s %9s %9s  %s\n' "program (stripped)" "bytes" "KiB" "/ bare" "goal"
row "$(basename "$minimal") (one form, one button)" "$minimal_bytes" "under 300 KB: $([ "$minimal_bytes" -lt 300000 ] && echo met || echo not met)"
row "$(basename "$example") (example application)" "$example_bytes" "under 1 MB: $([ "$example_bytes" -lt 1000000 ] && echo met || echo not met)"
row "$(basename "$floor") (bare Win32)" "$floor_bytes" ""
printf 'unstripped: %s %d bytes, %s %d bytes\n' "$(basename "$minimal")" "$(stat -c %s "$minimal")" \
  "$(basename "$example")" "$(stat -c %s "$example")"
