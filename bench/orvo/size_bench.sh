#!/usr/bin/env bash
# size_bench.sh OBJCOPY PROGRAM FLOOR
# Prints the size of PROGRAM (the example application on orvo) and of FLOOR (a bare Win32
# window), each stripped of its debug sections and symbol table as a shipped program is, and
# their ratio. Nothing is asserted: the figures are for reading.
set -euo pipefail
objcopy=$1 program=$2 floor=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stripped_size() {
  local copy="$work/$(basename "$1")"
  "$objcopy" --strip-all "$1" "$copy"
  stat -c %s "$copy"
}
program_bytes=$(stripped_size "$program")
floor_bytes=$(stripped_size "$floor")
printf '%-28s %10s %10s\n' "program (stripped)" "bytes" "KiB"
printf '%-28s %10d %10.1f\n' "$(basename "$program")" "$program_bytes" "$(echo "$program_bytes / 1024" | bc -l)"
printf '%-28s %10d %10.1f\n' "$(basename "$floor") (bare Win32)" "$floor_bytes" "$(echo "$floor_bytes / 1024" | bc -l)"
printf 'ratio: %.2f; unstripped program: %d bytes\n' "$(echo "$program_bytes / $floor_bytes" | bc -l)" "$(stat -c %s "$program")"
