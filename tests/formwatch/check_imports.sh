#!/usr/bin/env bash
# check_imports.sh OBJDUMP PROGRAM
# The program imports add_path_to_monitor, and nothing else, from formgen.dll at load time.
set -euo pipefail
objdump=$1 program=$2
imports=$("$objdump" -p "$program" | awk '
  /DLL Name:/ { in_formgen = ($3 == "formgen.dll"); next }
  NF == 0 { in_formgen = 0 }
  in_formgen && NF >= 2 && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ { print $3 }
')
echo "imports from formgen.dll: ${imports:-none}"
[ "$imports" == "add_path_to_monitor" ]
