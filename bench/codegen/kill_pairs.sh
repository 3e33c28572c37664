#!/usr/bin/env bash
# What kill -9 in the middle of "formgen-cli generate" leaves: a project of 200 forms whose
# script alternates between two versions (the second has one control more in every dialog), so
# that every run replaces every pair. Each round starts a run, kills it after a random delay
# within the time a whole run takes, and counts the temporaries (~fg*.tmp) left and the pairs
# whose two files come from different versions; then a second run completes, and its leftovers
# are counted again. It prints figures; nothing asserts.
#
#   bench/codegen/kill_pairs.sh [--rounds N] [--wine] CLI TEMPLATES
#
# CLI is a formgen-cli (with --wine, a formgen-cli.exe run under Wine with the environment of
# scripts/env.sh); TEMPLATES the orvo_templates folder.
set -euo pipefail
rounds=20
wine=0
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --wine) wine=1; shift ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || { echo "usage: $0 [--rounds N] [--wine] CLI TEMPLATES" >&2; exit 2; }
cli=$1
templates=$2
work=$(mktemp -d /tmp/kill_pairs.XXXXXX)
trap 'rm -rf "$work"' EXIT
project=$work/project
mkdir -p "$project"
if [ $wine -eq 1 ]; then
  source "$(dirname "$0")/../../scripts/env.sh"
  win_project=$(winepath -w "$project")
  win_templates=$(winepath -w "$templates")
  run() { exec wine "$cli" generate "$win_project" --templates "$win_templates" --quiet; }
else
  run() { exec "$cli" generate "$project" --templates "$templates" --quiet; }
fi

forms=200
write_script() {   # $1: 0 or 1 (the second version has IDC_EXTRA in every dialog)
  {
    echo '#include "resource.h"'
    for i in $(seq 1 $forms); do
      echo "IDD_F$i DIALOGEX 0, 0, 200, 100"
      echo "BEGIN"
      echo "    EDITTEXT IDC_NAME,7,7,100,14"
      echo "    DEFPUSHBUTTON \"OK\",IDOK,7,30,50,14"
      [ "$1" = 1 ] && echo "    PUSHBUTTON \"Extra\",IDC_EXTRA,7,50,50,14"
      echo "END"
    done
  } > "$project/p.rc.new"
  mv "$project/p.rc.new" "$project/p.rc"
}
{
  echo "#define IDC_NAME 1000"
  echo "#define IDC_EXTRA 1001"
  for i in $(seq 1 $forms); do echo "#define IDD_F$i $((100 + i))"; done
} > "$project/resource.h"
: > "$project/p.vcproj"
for i in $(seq 1 $forms); do
  echo "// IDD_F$i" > "$project/f${i}_form_resource.h"
  : > "$project/f${i}_form_resource.h.hpp"
done

temporaries() { find "$project" -maxdepth 1 -name '~fg*.tmp' | wc -l; }
mixed_pairs() {
  local mixed=0
  for i in $(seq 1 $forms); do
    local h=0 c=0
    grep -q extra "$project/f${i}_form_resource.h" && h=1
    grep -q extra "$project/f${i}_form_resource.h.hpp" && c=1
    [ $h -ne $c ] && mixed=$((mixed + 1))
  done
  echo $mixed
}

version=0
write_script $version
( run ) >/dev/null 2>&1 || true
# The time of one whole run that replaces every pair, in milliseconds.
version=1
write_script $version
start=$(date +%s%N)
( run ) >/dev/null 2>&1 || true
whole_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "whole run: $whole_ms ms for $forms pairs"

rounds_with_temporaries=0 rounds_mixed=0 left_after_rerun=0 mixed_after_rerun=0 total_mixed=0
for round in $(seq 1 "$rounds"); do
  version=$((1 - version))
  write_script $version
  delay_ms=$(( RANDOM % (whole_ms > 0 ? whole_ms : 1) ))
  ( run ) >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ $wine -eq 1 ] && { wineserver -w 2>/dev/null & sleep 0.2; } || true
  t=$(temporaries)
  m=$(mixed_pairs)
  [ "$t" -gt 0 ] && rounds_with_temporaries=$((rounds_with_temporaries + 1))
  [ "$m" -gt 0 ] && rounds_mixed=$((rounds_mixed + 1))
  total_mixed=$((total_mixed + m))
  ( run ) >/dev/null 2>&1 || true
  t2=$(temporaries)
  m2=$(mixed_pairs)
  left_after_rerun=$((left_after_rerun + t2))
  mixed_after_rerun=$((mixed_after_rerun + m2))
  echo "round $round: killed after $delay_ms ms: $t temporaries, $m mixed pairs; after the next run: $t2 temporaries, $m2 mixed pairs"
done
echo "kills that left temporaries: $rounds_with_temporaries of $rounds"
echo "kills that left a mixed pair: $rounds_mixed of $rounds ($total_mixed pairs in all)"
echo "after the next run: $left_after_rerun temporaries, $mixed_after_rerun mixed pairs in all"
