#!/usr/bin/env bash
# bench/startup.sh [PAIRS] — start-up time and peak memory of Tolvane and Merrisk against a
# minimal Qt 6 dialog of the same size (empty, and with one line of text), under Xvfb unless a
# display is set.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$root/build/bin"
pairs="${1:-9}"
# Every start as a first one: no calculation left to offer back, and the user's left alone.
export XDG_STATE_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_STATE_HOME"' EXIT
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=:96
    Xvfb "$DISPLAY" -screen 0 1280x800x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; rm -rf "$XDG_STATE_HOME"' EXIT
    sleep 1
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
"$bin/startup-bench" "$pairs" "$bin/minimal-dialog" \
    "$bin/Tolvane" 483 302 \
    "$bin/Merrisk" 443 371
