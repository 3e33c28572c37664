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

# start_virtual_display: starts Xvfb on a free display number and exports DISPLAY.
# stop_virtual_display: stops it again (safe to call when none was started).
XVFB_PID=""
start_virtual_display() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$fd_file" 2>/dev/null &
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
