#!/bin/sh
# small_disk.sh mount|unmount FOLDER...: a 512 KB tmpfs at each FOLDER for the tests of a full
# disk, each holding the file "mounted"; or those file systems unmounted again. Mounting needs
# root; without it nothing is mounted and the tests that need one skip, saying why. A mount
# left by a run that was killed is replaced. Exits 0 in every case.
action=$1
shift
for folder in "$@"; do
  if mountpoint -q "$folder" 2>/dev/null; then umount "$folder" 2>/dev/null || true; fi
  [ "$action" = mount ] || continue
  mkdir -p "$folder"
  if mount -t tmpfs -o size=512k,mode=0755 formgen_small_disk "$folder" 2>/dev/null; then
    : >"$folder/mounted"
    echo "small disk: 512 KB at $folder"
  else
    echo "small disk: cannot mount a tmpfs at $folder (needs root): the full-disk tests skip"
  fi
done
exit 0
