#!/usr/bin/env bash
# tests/real-window/run.sh DISPLAY PROGRAM SCENARIO... — runs scenarios on the real program
# window under Xvfb with a window manager (openbox), reading it back through the accessibility
# bus: the real window must show what the scenario driver printed. DISPLAY "auto" takes a free
# one. The program comes from build/bin, or from REAL_WINDOW_BIN. Needs xvfb, xdotool, openbox,
# dbus, at-spi2-core and python3-pyatspi.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
display="$1"
shift
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
unset QT_QPA_PLATFORM
if [ "$display" = auto ]; then
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$number" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$number" ] && break; sleep 0.1; done
    display=":$(head -1 "$number")"
    rm -f "$number"
else
    Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb=$!
fi
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY="$display"
sleep 1
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
    openbox >/dev/null 2>&1 & wm=$!
    sleep 1.5
    /usr/bin/python3 "$0" "$@"
    status=$?
    kill $wm $bus 2>/dev/null
    exit $status' "$here/real-window.py" "$@" 2> >(grep -v -e "fd limit" -e "SpiRegistry" -e "Activat" >&2)
