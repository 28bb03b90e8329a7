#!/bin/sh
# Runs one window test on an X server of its own.
#   xvfb_run.sh WIDTHxHEIGHT DPI COMMAND [ARGS...]
# Starts Xvfb on a free display with one screen of that size, sets Xft.dpi
# to DPI with xrdb unless DPI is "-", runs the command on the xcb platform
# and stops the server; the command's exit status is the script's.
set -eu
size=$1
dpi=$2
shift 2

dir=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP INT TERM

# Xvfb writes the number of the display it took, once it accepts clients.
Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
server=$!
tries=0
until grep -q . "$dir/display" 2>/dev/null && [ "$(wc -l <"$dir/display")" -ge 1 ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY

if [ "$dpi" != "-" ]; then
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge -
fi

mkdir -m 700 "$dir/runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir/runtime" "$@"
