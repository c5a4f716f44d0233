#!/usr/bin/env bash
# close-to-exit.sh BUILD BOARD [KEY]: starts the viewer on BOARD under the X display of
# $DISPLAY (Xvfb will do), presses KEY in its main window when given (c or a: a find dialog
# stays open; CLOSE_AFTER_KEY seconds later, 1 unless set), then closes the main window as
# a window manager's close box does and prints the time from that close to the process's
# end. Needs xdotool; CLOSE_TO_EXIT_ERR names a file for the viewer's errors, and
# CLOSE_TO_EXIT_TRACE set prints where a viewer that did not end waits.
set -euo pipefail
build=$1 board=$2 key=${3:-}
QT_QPA_PLATFORM=xcb "$build/bin/orvane" "$board" 2>"${CLOSE_TO_EXIT_ERR:-/dev/null}" &
pid=$!
# Its caption becomes the board's path once the board is loaded.
window=
for _ in $(seq 600); do
  window=$(xdotool search --pid "$pid" --onlyvisible --name "$(basename "$board")" 2>/dev/null | tail -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window showing $board"; kill "$pid"; exit 1; }
sleep "${CLOSE_SETTLE:-3}"  # the load goes on after the caption is set
if [ -n "$key" ]; then xdotool key --window "$window" "$key"; sleep "${CLOSE_AFTER_KEY:-1}"; fi
[ -n "${CLOSE_TO_EXIT_TRACE:-}" ] && echo "closing window $window of $(xdotool search --pid "$pid" 2>/dev/null | tr "\n" " ")"
start=$(date +%s%N)
"$build/bin/wm-close" "$window"
for _ in $(seq 500); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
end=$(date +%s%N)
if kill -0 "$pid" 2>/dev/null; then
  echo "still running 5 s after the close"
  [ -n "${CLOSE_TO_EXIT_TRACE:-}" ] && timeout 30 gdb -p "$pid" -batch -ex "bt 40" 2>&1 | grep -E "^#" | head -40
  kill "$pid"
  exit 1
fi
echo "ended $(((end - start) / 1000000)) ms after the close"
