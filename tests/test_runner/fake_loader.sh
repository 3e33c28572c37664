#!/usr/bin/env bash
# Stands in for the Wine loader in the test runner's tests, for what Wine cannot be made to do
# on demand: ending a process before running it. FAKE_LOADER_COUNT names a file that counts
# the starts; the first FAKE_LOADER_SILENT starts end at once with status FAKE_LOADER_STATUS
# and no output, the others run the program with the real loader FAKE_LOADER_WINE.
#
#   fake_loader.sh PROGRAM [ARGUMENTS...]
count=$(( $(cat "$FAKE_LOADER_COUNT" 2>/dev/null || echo 0) + 1 ))
echo "$count" >"$FAKE_LOADER_COUNT"
if [ "$count" -le "${FAKE_LOADER_SILENT:-0}" ]; then
  exit "${FAKE_LOADER_STATUS:-0}"
fi
exec "$FAKE_LOADER_WINE" "$@"
