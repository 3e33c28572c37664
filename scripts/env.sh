# Sourced by the other scripts: the project's folders and the Wine environment.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
export WINEPREFIX="${WINEPREFIX:-$BUILD/wineprefix}"
# The 64-bit build's tests run with wine64, in the same prefix unless WINEPREFIX64 says
# otherwise: a 64-bit (WoW64) prefix runs 32- and 64-bit programs, and each prefix is 1.3 GB.
export WINEPREFIX64="${WINEPREFIX64:-$WINEPREFIX}"
WINE64=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEDEBUG="${WINEDEBUG:--all}"
# Wine should look for neither Mono nor Gecko.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# deadline_scale: the whole factor by which tests stretch the deadlines of their waits (for a
# window, a file, a server): 1 on an idle machine of four cores or more, one more for each
# core's worth of load (the last minute's load average over the cores this process may use),
# one more on two cores or fewer; at most 4. TEST_DEADLINE_SCALE, when set, is taken as it is.
deadline_scale() {
  if [[ "${TEST_DEADLINE_SCALE:-}" =~ ^[1-9][0-9]*$ ]]; then
    echo "$TEST_DEADLINE_SCALE"
    return
  fi
  local cores load
  cores=$(nproc 2>/dev/null || echo 1)
  load=$(cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo 0)
  awk -v c="$cores" -v l="$load" 'BEGIN {
    if (c < 1) c = 1
    s = 1 + int(l / c)
    if (c <= 2) s += 1
    if (s > 4) s = 4
    print s
  }'
}

# start_virtual_display: starts Xvfb on a free display number and exports DISPLAY.
# stop_virtual_display: stops it again (safe to call when none was started).
# With -noreset: an X server resets itself whenever its last client disconnects, and a client
# that connects during the reset may be turned away. A test polls the display with short-lived clients
# (xdotool) while a program starts, so without it Wine's X11 driver now and then cannot open the
# display: the program then has no window driver and ends without a window (Wine's explorer
# fails as well), and under WINEDEBUG=-all it says nothing.
XVFB_PID=""
start_virtual_display() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$fd_file" 2>/dev/null &
  XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
  done
  if [ ! -s "$fd_file" ]; then
    echo "Xvfb did not start" >&2
    rm -f "$fd_file"
    return 1
  fi
  export DISPLAY=":$(head -n1 "$fd_file")"
  rm -f "$fd_file"
}
stop_virtual_display() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}

# make_wine_prefix PREFIX [BASE]: makes the Wine prefix PREFIX unless it is there. From the
# prefix BASE where one is given and made: Wine's DLL folders (about 1.2 GB, which Wine only
# reads) hard-linked, everything else (registry, settings, about 30 MB) copied, so that what
# runs in PREFIX writes to PREFIX alone. Otherwise (no BASE, or another file system) with
# wineboot, which takes some seconds. Returns when the prefix's Wine server has ended.
WINE_SHARED_FOLDERS=(drive_c/windows/system32 drive_c/windows/syswow64 drive_c/windows/winsxs)
make_wine_prefix() {
  local prefix=$1 base=${2:-}
  [ -f "$prefix/system.reg" ] && return 0
  rm -rf "$prefix"
  if [ -n "$base" ] && [ -f "$base/system.reg" ] && copy_wine_prefix "$base" "$prefix"; then
    return 0
  fi
  mkdir -p "$prefix"
  WINEPREFIX="$prefix" DISPLAY= wineboot -i >/dev/null 2>&1 || true
  WINEPREFIX="$prefix" wineserver -w
  [ -f "$prefix/system.reg" ] || { echo "wineboot did not make the Wine prefix $prefix" >&2; return 1; }
}

# copy_wine_prefix BASE PREFIX: the copy make_wine_prefix makes; fails, leaving nothing, where
# the two are on different file systems.
copy_wine_prefix() {
  local base=$1 prefix=$2 folder excludes=()
  for folder in "${WINE_SHARED_FOLDERS[@]}"; do
    excludes+=("--exclude=./$folder")
  done
  mkdir -p "$prefix"
  # BASE may be in use: files that come and go while it is read are not the prefix's own.
  tar -C "$base" "${excludes[@]}" --warning=no-file-changed --warning=no-file-removed \
      --ignore-failed-read -cf - . | tar -C "$prefix" -xf - || true
  for folder in "${WINE_SHARED_FOLDERS[@]}"; do
    if [ -d "$base/$folder" ] && ! cp -al "$base/$folder" "$prefix/$(dirname "$folder")/" 2>/dev/null; then
      rm -rf "$prefix"
      return 1
    fi
  done
  [ -f "$prefix/system.reg" ] || { rm -rf "$prefix"; return 1; }
}
