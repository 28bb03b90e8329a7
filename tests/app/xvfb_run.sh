#!/bin/sh
# Runs one window test on an X server of its own.
#   xvfb_run.sh WIDTHxHEIGHT DPI COMMAND [ARGS...]
# Starts Xvfb on a free display with one screen of that size, sets Xft.dpi
# to DPI with xrdb unless DPI is "-", starts openbox with its own default
# settings when APROX_WINDOW_MANAGER=openbox, runs the command on the xcb
# platform and stops both; the command's exit status is the script's.
set -eu
size=$1
dpi=$2
shift 2

dir=$(mktemp -d)
server=""
manager=""
cleanup() {
  for pid in $manager $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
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
if [ "${APROX_WINDOW_MANAGER:-}" = openbox ]; then
  # Its settings and cache in the test's own folder; it says it is ready by
  # running its start-up command.
  XDG_CONFIG_HOME="$dir" XDG_CACHE_HOME="$dir" openbox --startup "touch $dir/wm-ready" >"$dir/wm.log" 2>&1 &
  manager=$!
  tries=0
  until [ -e "$dir/wm-ready" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$manager" 2>/dev/null; then
      echo "openbox did not start:" >&2
      cat "$dir/wm.log" >&2
      exit 1
    fi
    sleep 0.05
  done
fi
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir/runtime" "$@"
